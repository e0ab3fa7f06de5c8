#pragma once

namespace engine {

// Game time for one world. `time` is scaled and stands still at time scale 0; the fixed tick is
// driven by scaled time so timers pause with the game.
struct GameTime {
    double time = 0;          // scaled seconds since the world started
    double unscaledTime = 0;  // real frame time summed
    float deltaTime = 0;      // scaled frame time of the current frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedAccumulator = 0;
    long long frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace engine

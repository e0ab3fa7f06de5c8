#pragma once

#include <string>

namespace engine {

// Plays decoded clips on voices. `AudioSource` components are the channels the game sees; each
// playing source holds one voice of the backend. Implemented with SDL_mixer for the window and
// by a silent clock-driven backend for headless runs and tests.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Starts `file` (a .wav or .ogg path); returns a voice id, or -1 when it cannot play.
    virtual int play(const std::string& file, bool loop, float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual bool isPlaying(int voice) const = 0;
    // Once per frame with the real frame time.
    virtual void update(float dt) = 0;
    // While the app is in the background every voice holds where it is, and so does a voice
    // started meanwhile; resuming goes on from there.
    virtual void setPaused(bool paused) = 0;
};

// Volumes are 0..1; anything else (NaN included) is brought into that range.
inline float clampVolume(float volume) {
    if (!(volume > 0)) return 0;
    return volume < 1 ? volume : 1;
}

}  // namespace engine

#pragma once

namespace engine {

// The frame time a window loop gives the world: the time since the last frame began, capped so
// a stall (a debugger, a slow disk) advances the game by one long frame at most. After the app
// comes back from the background the clock restarts, so the time away is no frame at all and
// no timer or tween leaps ahead.
class FrameClock {
  public:
    explicit FrameClock(double maxFrameTime = 0.25) : max_(maxFrameTime) {}

    // `now` in seconds of any steady clock.
    float frameTime(double now);
    // The next frameTime() measures from `now`.
    void restart(double now);

  private:
    double max_;
    double last_ = 0;
    bool started_ = false;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/message.h"
#include "game/core/m_task.h"

namespace game {

// Called with the timer's id and the user data given when it was added.
using TimerCallback = std::function<void(std::int32_t timerId, const engine::MessageArg& userdata)>;

// Calls back once after `start` seconds of game clock, or, with an interval above 0, again every
// `interval` seconds after that. The game clock is the world's scaled time.
class Timer : public mTask {
  public:
    Timer(engine::World& world, float start, float interval, TimerCallback callback,
          engine::MessageArg userdata = {});

    void onUpdate() override;

    double dueTime() const { return _next; }
    bool repeating() const { return _interval > 0; }

  private:
    double clock() const;

    float _start;
    float _interval;
    TimerCallback _callback;
    engine::MessageArg _userdata;
    double _next;  // game-clock time of the next expiry
};

}  // namespace game

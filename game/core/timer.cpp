#include "game/core/timer.h"

#include <utility>

#include "engine/scene/world.h"

namespace game {

Timer::Timer(engine::World& world, float start, float interval, TimerCallback callback,
             engine::MessageArg userdata)
    : mTask(world),
      _start(start),
      _interval(interval),
      _callback(std::move(callback)),
      _userdata(std::move(userdata)),
      _next(clock() + double(start)) {}

double Timer::clock() const {
    return world().time().time;
}

void Timer::onUpdate() {
    if (_next > clock()) return;
    if (_callback) _callback(id(), _userdata);
    if (_interval > 0)
        _next += _interval;  // from the due time, so a stalled timer catches up one tick at a time
    else
        stop();
}

}  // namespace game

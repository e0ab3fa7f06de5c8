#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/message.h"
#include "game/core/timer.h"

namespace engine {
class World;
}

namespace game {

// The game's timer service: owns the fixed tick that runs every task, lives for the whole run on
// a persistent object "timerManager", and hands out timer ids (0 is never one).
class timerManager : public engine::Component {
  public:
    // Creates the object and the manager when there is no live one.
    static timerManager& GetInstance(engine::World& world);

    // One-shot.
    std::int32_t addTimer(float start, TimerCallback function);
    std::int32_t addTimer(float start, TimerCallback function, engine::MessageArg userdata);
    // Repeating: first after `start`, then every `interval` seconds.
    std::int32_t addTimer(float start, float interval, TimerCallback function,
                          engine::MessageArg userdata);
    std::int32_t addTimer(float start, float interval, TimerCallback function);
    // Drops the timer without onStop; unknown or finished ids are ignored.
    void cancelTimer(std::int32_t timerID);

    void fixedUpdate() override;

  private:
    struct ClassState {
        engine::Ref<timerManager> instance;
    };
};

}  // namespace game

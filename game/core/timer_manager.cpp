/*
 * Creates timers and drives them from one component's fixed update. The addTimer overloads all end
 * in the four-argument one, which builds a Timer task, starts it and returns the id that
 * cancelTimer takes.
 */
#include "game/core/timer_manager.h"

#include <memory>
#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace game {

timerManager& timerManager::GetInstance(engine::World& world) {
    auto& state = world.classState<ClassState>();
    if (timerManager* live = state.instance.get()) return *live;
    engine::Node* node = world.createNode("timerManager");
    auto* manager = node->add<timerManager>();
    state.instance = engine::Ref<timerManager>(manager);
    // Kept across scene loads, so that pending timers go on being ticked after a scene change.
    world.dontDestroyOnLoad(node);
    return *manager;
}

std::int32_t timerManager::addTimer(float start, TimerCallback function) {
    // An interval of 0 makes the timer stop after its first call.
    return addTimer(start, 0, std::move(function), {});
}

std::int32_t timerManager::addTimer(float start, TimerCallback function,
                                    engine::MessageArg userdata) {
    return addTimer(start, 0, std::move(function), std::move(userdata));
}

std::int32_t timerManager::addTimer(float start, float interval, TimerCallback function) {
    return addTimer(start, interval, std::move(function), {});
}

std::int32_t timerManager::addTimer(float start, float interval, TimerCallback function,
                                    engine::MessageArg userdata) {
    auto timer =
        std::make_shared<Timer>(world(), start, interval, std::move(function), std::move(userdata));
    return timer->start();
}

void timerManager::cancelTimer(std::int32_t timerID) {
    mTask::remove(world(), timerID);
}

void timerManager::fixedUpdate() {
    // Runs the world's tasks, not just timers added here; expiries are therefore noticed only on
    // fixed steps.
    mTask::updateAll(world());
}

}  // namespace game

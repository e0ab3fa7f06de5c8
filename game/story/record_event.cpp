/*
 * Marks eventName as done through GameManager when the component awakes; an empty name is logged
 * and records nothing.
 */
#include "game/story/record_event.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/game_manager.h"

namespace game {

void recordEvent::describe(engine::Fields& f) {
    f("eventName", eventName);
}

void recordEvent::awake() {
    if (eventName.empty()) {
        log().warn("recordEvent ", node().path(), " names no event");
        return;
    }
    GameManager::GetInstance(world()).setEventIsOk(eventName);
}

}  // namespace game

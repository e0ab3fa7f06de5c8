#include "game/core/start_case_button.h"

#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"

namespace game {

startCaseButton::startCaseButton() {
    onMessage("onClick", [this](const engine::MessageArg&) {
        playButtonSound(world());
        GameManager::loadLevel(world(), level);
    });
}

void startCaseButton::awake() {
    GameManager::GetInstance(world());  // the home screen brings the game core up
    addClickMessage(node(), node(), "onClick");
}

}  // namespace game

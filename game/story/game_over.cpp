/*
 * Runs the end of the game in two steps. gameOver marks the game as passed, opens a first prefab
 * under the UI root and starts a timer that opens the ending screen two seconds later.
 * gameOverShow then fades in one picture for each complete evidence page and connects the home
 * button.
 */
#include "game/story/game_over.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"
#include "game/level/new_event_interface.h"
#include "game/story/show_xiong_shou.h"

namespace game {

namespace {
constexpr const char* kUiRoot = "Canvas_ui/Root";
constexpr float kShowDelaySeconds = 2.0f;
constexpr float kCulpritFadeSeconds = 6.0f;

void loadUnderUi(engine::World& world, const char* path) {
    // The parent is looked up at each call, so the delayed step works with the UI root present at
    // that time; without one, nothing is opened and a warning is logged.
    engine::Node* parent = world.find(kUiRoot);
    if (!parent) {
        world.log().warn("no ", kUiRoot, " to open ", path, " under");
        return;
    }
    PanelManager::GetInstance(world).LoadOther(path, parent);
}
}  // namespace

void gameOver::awake() {
    GameManager::SetIsPassOver(world());
    loadUnderUi(world(), "Prefabs/public/heiping");
    // The ending follows even if this object is gone by then.
    engine::World* w = &world();
    startGameTimer(*this, kShowDelaySeconds, 0,
                   [w](int) { loadUnderUi(*w, "Prefabs/public/gameOverShow"); });
}

void gameOverShow::awake() {
    playSoundEffect(world(), sound::kEnding);
    root = node().find("player");
    if (!root) {
        // Only the pictures depend on this node; the home button below is connected either way.
        log().warn("gameOverShow ", node().path(), " has no player");
    } else {
        for (int page = 1; page <= showXiongShou::kPages; ++page) {
            // A picture whose page is incomplete is left in the state the template gave it.
            if (!showXiongShou::pageIsOK(world(), page)) continue;
            engine::Node* picture = root->findChild(std::to_string(page));
            if (!picture) continue;
            picture->setActive(true);
            if (auto* image = picture->get<engine::Image>()) {
                // The picture starts fully transparent, so the fade to 1 runs over its whole
                // range.
                image->color.a = 0;
                world().tweens().fade(image, 1, kCulpritFadeSeconds);
            }
        }
    }
    if (engine::Node* home = node().find("home"))
        NewEventInterface::AddOnEvent(
            home,
            [this](engine::Node*) {
                playButtonSound(world());
                GameManager::goHome(world());
            },
            "onClick");
}

}  // namespace game

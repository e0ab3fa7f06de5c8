/*
 * Runs a pop-up panel from its opening growth to its closing shrink. onEnable sets up the nodes
 * once and starts the growth each time the panel is enabled, while start wires the return button,
 * announces the panel and restores its containers. The return button stays hidden until the growth
 * ends, and returnClick hides it again, shrinks the root and then goes back to the previous panel.
 */
#include "game/interact/event_guizi_contl.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/panel_tween.h"
#include "game/interact/container_restore.h"
#include "game/interact/guizi_contl.h"
#include "game/level/new_event_interface.h"
#include "game/level/panel_links.h"

namespace game {

void Event_guiziContl::describe(engine::Fields& f) {
    f("CallObjName", CallObjName);
    f("openOverMethod", openOverMethod);
    f("CallObj", CallObj);
    f("startTime", startTime);
    f("levelInGame", levelInGame);
}

void Event_guiziContl::onEnable() {
    // Only the first enabling sets the root to zero scale; on later ones the closing shrink has
    // already left it there.
    if (!enabledBefore_) {
        enabledBefore_ = true;
        if (auto* image = node().get<engine::Image>()) image->color.a = kPanelAlpha;
        root = node().findChild("root");
        returnBtn = node().findChild("return");
        if (root) root->setScale({0, 0, 0});
    }
    closing_ = false;
    if (!root) return;
    // The callback holds its own reference and tests it, so it does not reach through this
    // component when the growth ends.
    engine::NodeRef back = returnBtn;
    world()
        .tweens()
        .scale(root.get(), 1, GameManager::statics(world()).sceneAnimTime)
        .ease(engine::Ease::OutBack)
        .onComplete([back] {
            if (back) back->setActive(true);
        });
}

void Event_guiziContl::start() {
    // The lookups are repeated only for references that onEnable has not filled.
    if (!returnBtn) returnBtn = node().findChild("return");
    if (!root) root = node().findChild("root");
    if (returnBtn) {
        returnBtn->setActive(false);
        NewEventInterface::AddOnEvent(
            returnBtn.get(), [this](engine::Node* go) { returnClick(go); }, "onClick");
    } else {
        log().warn("Event_guiziContl ", node().name(), ": no \"return\" child");
    }
    if (!root) log().warn("Event_guiziContl ", node().name(), ": no \"root\" child");
    if (engine::Node* panel = announcePanelOpened(*this, CallObjName, openOverMethod))
        CallObj = panel;
    isInit = true;
    // Level 0 means none was set in the scene data, so the current level is used for the saved
    // states.
    if (levelInGame == 0) levelInGame = GameManager::statics(world()).cur_level;
    if (root) restoreContainerChildren(*root, levelInGame, 0, false);
}

void Event_guiziContl::returnClick(engine::Node*) {
    // closing_ rejects a second tap while the shrink is running, and onEnable clears it for the
    // next showing.
    if (closing_ || !node().activeInHierarchy()) return;
    closing_ = true;
    if (returnBtn) returnBtn->setActive(false);
    playButtonSound(world());
    engine::World* w = &world();
    auto close = [w] { backToLastPanel(*w, false, false); };
    if (root)
        tweenPanelScale(*root, 0, kShrinkSeconds, engine::Ease::InBack, close);
    else
        close();
}

}  // namespace game

// Closing a container, its pop-in, and the pass button of mini-games.

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/interact/base_guizi.h"
#include "game/interact/interact_links.h"
#include "game/save/sql_facade.h"

namespace game {

// Closes at once, without the shrink that Click_base plays, and saves the container as hidden.
void baseGuizi::returnBtnClose(engine::Node*) {
    playButtonSound(world());
    node().setActive(false);
    saveOpState(false);
}

void baseGuizi::Click_base(engine::Node* go) {
    // Only the container's own area outside its content closes it.
    if (go != &node()) return;
    auto& tweens = world().tweens();
    // The node stays active until the 0.3 s shrink has ended, since deactivating it earlier would
    // cut the animation from view; the hidden state is saved at that point too. The picture fades
    // in 0.25 s and is clear just before.
    tweens.scale(&node(), 0.0f, 0.3f).ease(engine::Ease::InBack).onComplete([this] {
        node().setActive(false);
        saveOpState(false);
    });
    if (auto* image = node().get<engine::Image>()) tweens.fade(image, 0.0f, 0.25f);
}

void baseGuizi::onDisable() {
    for (const engine::NodeRef& ref : closeTogether) {
        engine::Node* other = ref.get();
        if (!other) continue;
        // Each linked container is saved under its own level and scene, not under those of the
        // container being disabled.
        if (auto* container = other->get<baseGuizi>();
            container && !container->saveOpenInfoKey.empty())
            db().ChangeOPState(container->saveOpenInfoKey, container->LevelInGame,
                               container->sceneInGame, false);
        // Deactivating an active container runs its own onDisable, so the lists of linked
        // containers close in a chain.
        other->setActive(false);
    }
}

// Closes by tapping a return button on behalf of the player. The parent is tried first as a
// container panel; if it is inactive or takes no such tap, the grandparent is tried as an event
// panel.
void baseGuizi::aotoClose(int, const engine::MessageArg& userdata) {
    engine::Node* self = engine::argNode(userdata);
    if (!self) return;
    auto& links = interactLinks(world());
    engine::Node* panel = self->parent();
    if (panel && panel->activeInHierarchy() && links.tapContainerPanelReturn(*panel)) return;
    engine::Node* eventPanel = panel ? panel->parent() : nullptr;
    if (eventPanel && eventPanel->activeInHierarchy()) links.tapEventPanelReturn(*eventPanel);
}

// Scale and alpha are set to 0 before the tweens start, so the container does not flash at full
// size. The picture ends at alpha 0.6, and OutBack carries the scale a little past 1 before it
// settles.
void baseGuizi::playPopIn() {
    auto& tweens = world().tweens();
    node().setScale({0, 0, 0});
    if (auto* image = node().get<engine::Image>()) {
        image->color.a = 0;
        tweens.fade(image, 0.6f, 0.4f);
    }
    tweens.scale(&node(), 1.0f, 0.5f).ease(engine::Ease::OutBack);
}

void baseGuizi::showPassBtn() {
    if (passButton) passButton->setActive(GetCanOp());
}

void baseGuizi::passButton_click(engine::Node*) {
    if (xiaoGameIdKey.empty()) return;
    // The condition is asked here because completion itself does not check it.
    if (!GetCanOp()) {
        GameManager::GetInstance(world()).showTip(22);
        return;
    }
    onOpen();
}

}  // namespace game

/*
 * Plays a dialogue from a tap or on being enabled, and completes the container when it ends.
 * onEnable wires the button, play starts the dialogue through GameManager, and its end callback
 * leads to openGuizi, which completes only if GetCanOp allows it. A small second component
 * switches a button on when its object is disabled.
 */
#include "game/story/talk_action.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/level/new_event_interface.h"
#include "game/story/read_message_panel.h"

namespace game {

namespace {
constexpr const char* kDefaultRoot = "Canvas_scene/PanelRoot";
}

void talkAction::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("talkID", talkID);
    f("startTalk", startTalk);
    f("root", root);
}

void talkAction::onEnable() {
    baseGuizi::onEnable();
    clickBtn = node().findChild("click");
    if (clickBtn)
        NewEventInterface::AddOnEvent(
            clickBtn.get(), [this](engine::Node* go) { Click(go); }, "onClick");
    else if (!startTalk)
        log().warn("talkAction ", node().path(), " has no click");
    if (startTalk) play();
}

void talkAction::Click(engine::Node* tr) {
    if (tr && tr == clickBtn.get()) play();
}

void talkAction::play() {
    // Shown panels are switched off and on; starting again would end this dialogue unread.
    if (talking_ && dialogueOpen(world())) return;
    // Set before showTalk, so that a callback run within that call would not have its reset
    // overwritten.
    talking_ = true;
    // The dialogue may outlive this object (its panel closed meanwhile).
    engine::Ref<talkAction> self(this);
    GameManager::GetInstance(world()).showTalk(
        talkID,
        [self] {
            // If the object has gone, there is nothing left to complete.
            if (!self) return;
            self->talking_ = false;
            self->openGuizi();
        },
        root.empty() ? kDefaultRoot : root);
}

void talkAction::openGuizi() {
    if (GetCanOp()) onOpen();
}

void s7_guizi5_returnTalk::onDisable() {
    if (engine::Node* scene = findGlobalObject(world(), "scene7"))
        if (engine::Node* button = scene->findChild("btn_10")) button->setActive(true);
}

}  // namespace game

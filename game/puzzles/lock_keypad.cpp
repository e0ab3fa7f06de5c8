/*
 * Collects key names into cur_numb, shows them, and judges the code once it is long enough.
 * Click1() appends a name and calls check(), which either opens the lock and sets isOver or plays
 * the locked sound and wipes the entry. Wiping goes through clear(), so the shown text follows
 * cur_numb.
 */
#include "game/puzzles/lock_keypad.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/level/new_event_interface.h"

namespace game {

jisuanqiPassWord::jisuanqiPassWord() {
    onMessage("Click1", [this](const engine::MessageArg& a) { Click1(engine::argNode(a)); });
}

void jisuanqiPassWord::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("Answerstr", Answerstr);
}

void jisuanqiPassWord::start() {
    showText = node().findChild("InputText");
    ReSetBtn = node().findChild("ReSetBtn");
    if (ReSetBtn)
        NewEventInterface::AddOnEvent(
            ReSetBtn.get(), [this](engine::Node* tr) { Click(tr); }, "onClick");
    // Covers an onEnable() that ran before showText was found, when display() had nothing to write
    // to.
    display();
}

void jisuanqiPassWord::onEnable() {
    baseGuizi::onEnable();
    clear();
}

void jisuanqiPassWord::clear() {
    cur_numb.clear();
    display();
}

void jisuanqiPassWord::display() {
    if (auto* text = showText ? showText->get<engine::Text>() : nullptr) text->setText(cur_numb);
}

void jisuanqiPassWord::Click(engine::Node*) {
    playButtonSound(world());
    if (!isOver) clear();
}

void jisuanqiPassWord::Click1(engine::Node* go) {
    if (isOver || !go) return;
    playButtonSound(world());
    cur_numb += go->name();
    display();
    check();
}

void jisuanqiPassWord::check() {
    // With the code 1379, 137 waits, 1379 opens and 1378 is wiped; so is 1379 while GetCanOp() is
    // false.
    if (cur_numb.size() < Answerstr.size()) return;
    if (cur_numb == Answerstr && GetCanOp()) {
        onOpen();
        isOver = true;
        return;
    }
    playSoundEffect(world(), sound::kLocked);
    clear();
}

}  // namespace game

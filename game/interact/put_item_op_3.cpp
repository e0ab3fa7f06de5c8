#include "game/interact/put_item_op_3.h"

#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/interact/interact_links.h"
#include "game/interact/placement_steps.h"
#include "game/level/new_event_interface.h"

namespace game {

void putItem_op_3::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("click_btn", click_btn);
    for (std::size_t i = 0; i < choices.size(); ++i)
        describeChoice(f, choices[i], int(i) + 1);
    f("callUseItemMethod", callUseItemMethod);
    f("不销毁道具", keepItem);
    f("isOver", isOver);
    f("noNothingToPutOBJ", noNothingToPutOBJ);
}

void putItem_op_3::onEnable() {
    baseGuizi::onEnable();
    if (started_) return;
    started_ = true;
    GetOBJ();
    if (engine::Node* click = node().findChild("click")) click_btn = click;
    if (click_btn)
        NewEventInterface::AddOnEvent(
            click_btn.get(), [this](engine::Node* go) { Click(go); }, "onClick");
}

const ItemChoice* putItem_op_3::choiceFor(const std::string& item) const {
    if (item.empty()) return nullptr;
    for (const ItemChoice& choice : choices)
        if (choice.useItem == item) return &choice;
    return nullptr;
}

void putItem_op_3::Click(engine::Node*) {
    if (isOver) return;
    std::string item = placement::selectedItem(world());
    const ItemChoice* choice = choiceFor(item);
    if (!choice) {
        clickEvent.emit();
        if (noNothingToPutOBJ) noNothingToPutOBJ->setActive(true);
        return;
    }
    if (!GetCanOp()) {
        cantOPEvent.emit();
        return;
    }
    place(item, *choice);
}

void putItem_op_3::place(const std::string& item, const ItemChoice& choice) {
    playButtonSound(world());
    if (!callUseItemMethod.empty() && CallObj) CallObj->sendMessage(callUseItemMethod, item);
    placement::savePutInPrefs(*this, item);
    applyChoice(*this, choice);
    onOpen();
    isOver = true;
    if (!keepItem) interactLinks(world()).useItem(world(), item, true);
}

}  // namespace game

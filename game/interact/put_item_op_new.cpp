#include "game/interact/put_item_op_new.h"

#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/interact/interact_links.h"
#include "game/interact/placement_steps.h"
#include "game/level/new_event_interface.h"

namespace game {

void putItem_op_new::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("click_btn", click_btn);
    f("useItems", useItems);
    f("callUseItemMethod", callUseItemMethod);
    f("不销毁道具", keepItem);
    f("isOver", isOver);
    f("itemCount", itemCount);
}

void putItem_op_new::onEnable() {
    baseGuizi::onEnable();
    if (started_) return;
    started_ = true;
    GetOBJ();
    if (engine::Node* click = node().findChild("click")) click_btn = click;
    if (click_btn)
        NewEventInterface::AddOnEvent(
            click_btn.get(), [this](engine::Node* go) { Click(go); }, "onClick");
}

bool putItem_op_new::accepts(const std::string& item) const {
    return !item.empty() && !useItems.empty() && item.find(useItems) != std::string::npos;
}

void putItem_op_new::Click(engine::Node*) {
    if (isOver) return;
    std::string item = placement::selectedItem(world());
    if (!accepts(item)) return;
    if (!GetCanOp()) {
        cantOPEvent.emit();
        return;
    }
    playButtonSound(world());
    if (!keepItem) interactLinks(world()).useItem(world(), item, true);
    if (!callUseItemMethod.empty() && CallObj) CallObj->sendMessage(callUseItemMethod, item);
    placement::savePutInPrefs(*this, item);
    onOpen();
    isOver = true;
}

}  // namespace game

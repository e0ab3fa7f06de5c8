/*
 * Completes on the first selected item that accepts lets through. Click tests that item and the
 * condition before it changes anything, then consumes, sends the message, saves and completes in
 * one pass, with no picture to wait for.
 */
#include "game/interact/put_item_op_new.h"

#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/interact/placement_steps.h"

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

void putItem_op_new::start() {
    placement::hookClick(*this, click_btn, [this](engine::Node* go) { Click(go); });
}

bool putItem_op_new::accepts(const std::string& item) const {
    // useItems is a single piece of text, not a list: "key1,key2" would not match key1. It must
    // not be empty, because an empty text is found in every name.
    return !item.empty() && !useItems.empty() && item.find(useItems) != std::string::npos;
}

// No clickEvent here: a wrong item or none only sounds. The item is used up before the message,
// unlike the other targets.
void putItem_op_new::Click(engine::Node*) {
    if (isOver) return;
    std::string item = placement::selectedItem(world());
    if (!accepts(item)) {
        playSoundEffect(world(), item.empty() ? sound::kNothingHere : sound::kWrongItem);
        return;
    }
    if (!placement::conditionHolds(*this, cantOPEvent)) return;
    playButtonSound(world());
    if (!keepItem) placement::consume(world(), item);
    placement::sendUseMessage(*this, callUseItemMethod, item);
    placement::savePutInPrefs(*this, item);
    placement::completeAfter(*this, isOver, 0);
}

}  // namespace game

/*
 * Hands out up to two items and completes the container once none is left showing. start has the
 * slots prepared with Click as their handler; each Click takes its item and calls check, which
 * updates the scene picture and, after the last item, starts the finish that ends in heid. heid
 * reveals openObj and runs OtherCheck.
 */
#include "game/interact/get_item_op.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/interact/interact_links.h"

namespace game {

void GetItem_op::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("item1", items[0].item);
    f("showItemGet1", items[0].showItemGet);
    f("item2", items[1].item);
    f("showItemGet2", items[1].showItemGet);
    f("itemCount", itemCount);
    f("GetItemName1", items[0].GetItemName);
    f("GetItemName2", items[1].GetItemName);
    f("dontDestoryItemByLoad1", items[0].dontDestoryItemByLoad);
    f("dontDestoryItemByLoad2", items[1].dontDestoryItemByLoad);
    f("move", move);
    f("endPositing", endPositing);
    f("destoryItemName", destoryItemName);
    f("itemPathInscene", itemPathInscene);
    f("AotoGetItem1", AotoGetItem1);
    f("item1UseTimes", items[0].useTimes);
    f("item2UseTimes", items[1].useTimes);
}

void GetItem_op::start() {
    // A use count of 0, as when the field was left unset, becomes 1 before the slots are prepared.
    for (PickupSlot& slot : items)
        if (slot.useTimes == 0) slot.useTimes = 1;
    GetOBJ();
    pickup::prepare(*this, items, itemCount, [this](engine::Node* go) { Click(go); });
    if (move) pickup::slideOut(*this, endPositing);
    // An item taken on an earlier visit is not handed out again.
    if (AotoGetItem1 && items[0].item && items[0].item->activeSelf()) Click(items[0].item.get());
}

void GetItem_op::Click(engine::Node* go) {
    // Nodes that belong to no slot are ignored.
    PickupSlot* slot = pickup::slotOf(items, go);
    if (!slot) return;
    pickup::take(*this, *slot);
    check(slot->GetItemName);
}

void GetItem_op::check(const std::string& itemName) {
    if (!itemPathInscene.empty() && !pickup::hideScenePicture(*this, itemPathInscene, itemName))
        log().warn("请添加item物体--", CallObj ? CallObj->name() : std::string("(none)"), "---",
                   itemPathInscene, itemName);
    // While an item is still showing the container stays unfinished; with two items, the first
    // pickup returns here and the second goes on.
    if (pickup::anyItemShown(items)) return;
    pickup::finish(*this, move, [this] { heid(); });
    // The item named here is used up only after the last pickup, not once per item.
    if (!destoryItemName.empty()) interactLinks(world()).useItem(world(), destoryItemName, true);
}

void GetItem_op::heid() {
    if (openObj) openObj->setActive(true);
    OtherCheck();
}

void GetItem_op::doHeid(int, const engine::MessageArg&) {
    heid();
}

}  // namespace game

/*
 * Hands out up to three items along the same path from Click through check to heid, sharing the
 * pickup helpers with the two-item container. Unlike that one, it has no use-count fields, takes
 * nothing automatically and reveals no openObj at the end.
 */
#include "game/interact/get_item_op_more.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/interact/interact_links.h"

namespace game {

void GetItem_op_more::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("item1", items[0].item);
    f("showItemGet1", items[0].showItemGet);
    f("item2", items[1].item);
    f("showItemGet2", items[1].showItemGet);
    f("item3", items[2].item);
    f("showItemGet3", items[2].showItemGet);
    f("itemCount", itemCount);
    f("GetItemName1", items[0].GetItemName);
    f("GetItemName2", items[1].GetItemName);
    f("GetItemName3", items[2].GetItemName);
    f("dontDestoryItemByLoad1", items[0].dontDestoryItemByLoad);
    f("dontDestoryItemByLoad2", items[1].dontDestoryItemByLoad);
    f("dontDestoryItemByLoad3", items[2].dontDestoryItemByLoad);
    f("move", move);
    f("endPositing", endPositing);
    f("destoryItemName", destoryItemName);
    f("itemPathInscene", itemPathInscene);
}

void GetItem_op_more::start() {
    GetOBJ();
    // The handler is given to prepare, so taps reach Click without any wiring of their own here.
    pickup::prepare(*this, items, itemCount, [this](engine::Node* go) { Click(go); });
    if (move) pickup::slideOut(*this, endPositing);
}

void GetItem_op_more::Click(engine::Node* go) {
    PickupSlot* slot = pickup::slotOf(items, go);
    if (!slot) return;
    pickup::take(*this, *slot);
    check(slot->GetItemName);
}

void GetItem_op_more::check(const std::string& itemName) {
    // An empty path means the scene has no matching picture, so nothing is hidden and no warning
    // is logged.
    if (!itemPathInscene.empty() && !pickup::hideScenePicture(*this, itemPathInscene, itemName))
        log().warn("请添加item物体--", itemPathInscene, itemName);
    // Everything below runs only for the last pickup: with three items, the first two calls return
    // here.
    if (pickup::anyItemShown(items)) return;
    // heid is passed as a callback so that completion can wait for the sliding part when move is
    // set.
    pickup::finish(*this, move, [this] { heid(); });
    if (!destoryItemName.empty()) interactLinks(world()).useItem(world(), destoryItemName, true);
}

void GetItem_op_more::heid() {
    OtherCheck();
}

void GetItem_op_more::doHeid(int, const engine::MessageArg&) {
    heid();
}

}  // namespace game

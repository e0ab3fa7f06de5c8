/*
 * Shows a combining panel's pictures from two sources, the held item and the saved puts, and lets
 * a tap put a listed item. The pictures are refreshed in start and on later enablings, so changes
 * of the held item show up each time. op11 shows the picture handed to it and then tests whether
 * the container is complete.
 */
#include "game/interact/put_item_op_comb_item.h"

#include "engine/scene/node.h"
#include "game/interact/guizi_text.h"
#include "game/interact/picture_placement.h"
#include "game/save/sql_facade.h"

namespace game {

void putItem_op_combItem::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    placement::describePictureTarget(f, *this);
    f("init", init);
}

void putItem_op_combItem::onEnable() {
    baseGuizi::onEnable();
    // On the first enabling start has not yet looked up itemRoot, so init holds the refresh back;
    // start does it and sets init for later enablings.
    if (init) showAroundHeldItem();
}

void putItem_op_combItem::start() {
    placement::hookClick(*this, click_btn, [this](engine::Node* go) { Click(go); });
    placement::adoptChild(node(), "itemRoot", itemRoot);
    useList = splitAt(useItems, ',');
    showAroundHeldItem();
    init = true;
}

void putItem_op_combItem::showAroundHeldItem() {
    std::string held = placement::selectedItem(world());
    if (held.empty()) {
        // The close runs later, when the node may be gone, so the call carries a NodeRef instead
        // of a raw pointer.
        engine::NodeRef self(&node());
        afterSeconds(0, [this, self](int id) { aotoClose(id, self.get()); });
    }
    if (!itemRoot) return;
    for (engine::Node* picture : itemRoot->children()) {
        const std::string& name = picture->name();
        // With "b" held and "a" saved, a and b show and c hides. This also hides an item that was
        // held last time but never put.
        picture->setActive(name == held || db().GetPutItemState(name, LevelInGame, sceneInGame));
    }
}

void putItem_op_combItem::Click(engine::Node*) {
    if (isOver) return;
    std::string item = placement::listedSelection(*this);
    if (item.empty()) return;
    engine::Node* picture = placement::pictureOf(itemRoot, item);
    if (picture && picture->activeSelf()) return;  // already put
    if (!placement::conditionHolds(*this, cantOPEvent)) return;
    placement::placePicture(*this, item, picture);
}

bool putItem_op_combItem::checkIsOk() {
    return itemRoot && placement::allChildrenShown(*itemRoot);
}

bool putItem_op_combItem::completesOnceShown(const engine::Node* picture) {
    return itemRoot && placement::completeOncePictureShows(*this, *itemRoot, picture);
}

void putItem_op_combItem::op11(int, const engine::MessageArg& userdata) {
    // A message without a node shows nothing, yet completion is still tested.
    if (engine::Node* picture = engine::argNode(userdata))
        placement::showPicture(*picture, animPut);
    if (checkIsOk()) placement::completeAfter(*this, isOver, animPut ? 0.3f : 0.0f);
}

}  // namespace game

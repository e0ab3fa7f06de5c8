/*
 * Lets one target accept either of two items and complete on the first. start finds the child
 * objects and listens for taps; Click filters the selected item and tests the condition, and place
 * shows the picture, sends the message, saves the item and schedules completion. isOver blocks
 * further taps.
 */
#include "game/interact/put_item_op_2c1.h"

#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/interact/placement_steps.h"
#include "game/save/sql_facade.h"

namespace game {

void putItem_op_2C1::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("click_btn", click_btn);
    f("itemRoot", itemRoot);
    f("useItem1", useItem1);
    f("useItem2", useItem2);
    f("overShowOBJ1", overShowOBJ1);
    f("overShowOBJ2", overShowOBJ2);
    f("callUseItemMethod", callUseItemMethod);
    f("不销毁道具", keepItem);
    f("isOver", isOver);
    f("noNothingToPutOBJ", noNothingToPutOBJ);
}

void putItem_op_2C1::start() {
    firstEnable();
}

void putItem_op_2C1::firstEnable() {
    GetOBJ();
    placement::adoptChild(node(), "itemRoot", itemRoot);
    placement::adoptChild(node(), "click", click_btn);
    // Without its scene the target stays deaf: what it would open depends on that scene.
    if (!CallObj) {
        placement::warnSceneMissing(*this);
        return;
    }
    placement::listenForTaps(click_btn, [this](engine::Node* go) { Click(go); });
}

void putItem_op_2C1::Click(engine::Node*) {
    if (isOver) return;
    std::string item = placement::selectedItem(world());
    // The empty test is needed because an unset useItem1 or useItem2 equals an empty selection:
    // without it, a tap with nothing selected would count as a match.
    if (item.empty() || (item != useItem1 && item != useItem2)) {
        placement::refuseItem(*this, item, clickEvent, noNothingToPutOBJ);
        return;
    }
    if (placement::conditionHolds(*this, cantOPEvent)) place(item);
}

void putItem_op_2C1::place(const std::string& item) {
    playButtonSound(world());
    // Both items share the first picture under itemRoot, and checkIsOk below looks for a shown
    // child.
    if (itemRoot && itemRoot->childCount() > 0) itemRoot->child(0)->setActive(true);
    placement::sendUseMessage(*this, callUseItemMethod, item);
    db().ChangePutItemState(item, LevelInGame, sceneInGame, true);
    if (checkIsOk()) {
        // Chosen before completion is scheduled, since completion opens openObj: useItem1 leads to
        // overShowOBJ1, the other accepted item to overShowOBJ2.
        openObj = item == useItem1 ? overShowOBJ1 : overShowOBJ2;
        placement::completeAfter(*this, isOver, 0);
    }
    if (!keepItem) placement::consume(world(), item);
}

bool putItem_op_2C1::checkIsOk() {
    return itemRoot && placement::anyChildShown(*itemRoot);
}

}  // namespace game

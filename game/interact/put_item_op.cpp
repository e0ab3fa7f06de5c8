/*
 * A target that accepts the items listed in `useItems`, shows a picture for each and completes
 * when all pictures under `itemRoot` are shown. Starting restores pictures saved as put. A tap
 * passes the selection and condition checks and goes to placePicture, which calls back into
 * checkIsOk, completesOnceShown and, after a flight, op11. `isOver` closes the target to further
 * taps.
 */
#include "game/interact/put_item_op.h"

#include "engine/scene/node.h"
#include "game/interact/guizi_text.h"
#include "game/interact/picture_placement.h"
#include "game/save/sql_facade.h"

namespace game {

void putItem_op::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    placement::describePictureTarget(f, *this);
}

void putItem_op::start() {
    firstEnable();
}

void putItem_op::firstEnable() {
    placement::hookClick(*this, click_btn, [this](engine::Node* go) { Click(go); });
    placement::adoptChild(node(), "itemRoot", itemRoot);
    // Cleared first so that running this again does not list the items twice.
    useList.clear();
    for (const std::string& name : splitAt(useItems, ',')) {
        // An empty name is listed too, but listedSelection refuses an empty selection before it
        // looks at the list.
        useList.push_back(name);
        if (name.empty() || !itemRoot) continue;
        if (!db().GetPutItemState(name, LevelInGame, sceneInGame)) continue;
        if (engine::Node* picture = itemRoot->findChild(name)) picture->setActive(true);
    }
    // Complete on an earlier visit (every picture saved as put): what completion saved is back
    // already, and it does not complete a second time.
    if (itemRoot && itemRoot->childCount() > 0 &&
        placement::completeOncePictureShows(*this, *itemRoot, nullptr)) {
        // The child count is tested above because an empty root would otherwise count as complete
        // on the first visit.
        isOver = true;
        markCompletedEarlier();
    }
    if (!CallObj) placement::warnSceneMissing(*this);
}

void putItem_op::Click(engine::Node*) {
    if (isOver) return;
    std::string item = placement::listedSelection(*this);
    // The item is checked before the condition, so a wrong item gets its own refusal even while
    // the target is locked.
    if (item.empty() || !placement::conditionHolds(*this, cantOPEvent)) return;
    placement::placePicture(*this, item, placement::pictureOf(itemRoot, item));
}

bool putItem_op::checkIsOk() {
    return itemRoot && placement::allChildrenShown(*itemRoot);
}

// Unlike checkIsOk, this also counts pictures that are still hidden but saved as put, so the last
// tap completes while earlier items are in flight.
bool putItem_op::completesOnceShown(const engine::Node* picture) {
    return itemRoot && placement::completeOncePictureShows(*this, *itemRoot, picture);
}

void putItem_op::op11(int, const engine::MessageArg& userdata) {
    if (engine::Node* picture = engine::argNode(userdata))
        placement::showPicture(*picture, animPut);
    // showPicture has already activated the picture, so it counts here. With two items in flight,
    // the first landing finds the other picture hidden and the second completes. The 0.3 s matches
    // the length of popIn.
    if (checkIsOk()) placement::completeAfter(*this, isOver, animPut ? 0.3f : 0.0f);
}

// Completes at once, without looking at the pictures.
void putItem_op::over(int, const engine::MessageArg&) {
    onOpen();
    isOver = true;
}

}  // namespace game

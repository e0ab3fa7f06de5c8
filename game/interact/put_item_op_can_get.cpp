/*
 * Runs a row of slots that can be filled and emptied again, with the scene objects themselves as
 * the state: an inactive slot is empty, an active one holds its first shown picture. A tap either
 * takes back or puts in, and both paths save the row as text, which restoreSlots reads at start.
 * Completion compares that same text with useItems, so slot order and picture names must agree
 * with it.
 */
#include "game/interact/put_item_op_can_get.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/interact/guizi_text.h"
#include "game/interact/interact_links.h"
#include "game/interact/placement_steps.h"
#include "game/save/sql_facade.h"

namespace game {

namespace {
constexpr std::array<const char*, 5> kButtonFields{"click_btn1", "click_btn2", "click_btn3",
                                                   "click_btn4", "click_btn5"};

// Null when no child shows; sequence writes that as "null" and takeBack gives nothing back.
engine::Node* firstShownChild(const engine::Node& slot) {
    for (engine::Node* picture : slot.children())
        if (picture->activeSelf()) return picture;
    return nullptr;
}
}  // namespace

void putItem_op_canGet::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    for (std::size_t i = 0; i < click_btn.size(); ++i)
        f(kButtonFields[i], click_btn[i]);
    f("itemRoot", itemRoot);
    f("useItems", useItems);
    f("callUseItemMethod", callUseItemMethod);
    f("不销毁道具", keepItem);
    f("isOver", isOver);
    f("animPut", animPut);
    f("saveCanGetPutOpIndex", saveCanGetPutOpIndex);
    f("itemCount", itemCount);
}

void putItem_op_canGet::start() {
    GetOBJ();
    setLevelInGame();
    placement::adoptChild(node(), "itemRoot", itemRoot);
    restoreSlots();
    // Replaces the count from the scene data: "a,b,c" gives 3. The upper limit keeps the index
    // below inside the five entries of click_btn.
    itemCount = std::clamp(int(splitAt(useItems, ',').size()), 1, 5);
    for (int i = 0; i < itemCount; ++i) {
        // Object names count from 1 and the array from 0, so "btn/1" goes to click_btn[0].
        engine::Node* button = node().find("btn/" + std::to_string(i + 1));
        if (!button) continue;
        click_btn[std::size_t(i)] = button;
        placement::listenForTaps(click_btn[std::size_t(i)],
                                 [this](engine::Node* go) { Click(go); });
    }
}

// Zero without an itemRoot, which keeps the loops in restoreSlots and sequence from reaching
// through a null reference.
int putItem_op_canGet::slotCount() const {
    return itemRoot ? int(itemRoot->childCount()) : 0;
}

void putItem_op_canGet::restoreSlots() {
    std::string saved = db().GetPutItemState_canGet(saveCanGetPutOpIndex, LevelInGame, sceneInGame);
    log().info(node().name(), " slots saved as ", saved);
    auto parts = splitAt(saved, ',');
    // A saved row of another length is dropped whole: "a,null" restores nothing into three slots.
    // The test also keeps the index into parts in range.
    if (int(parts.size()) != slotCount()) return;
    for (int i = 0; i < slotCount(); ++i) {
        const std::string& name = parts[std::size_t(i)];
        if (name == "null") continue;
        engine::Node* slot = itemRoot->findChild(std::to_string(i + 1));
        if (!slot) continue;
        // The slot has to be active as well as its picture, because Click and sequence read the
        // slot's own flag first.
        slot->setActive(true);
        if (engine::Node* picture = slot->findChild(name)) picture->setActive(true);
    }
}

void putItem_op_canGet::Click(engine::Node* go) {
    if (isOver || !go || !itemRoot) return;
    // Button and slot are paired by name: the button found at "btn/2" is called "2" and serves the
    // child "2" of itemRoot.
    engine::Node* slot = itemRoot->findChild(go->name());
    if (!slot) {
        log().warn(node().name(), " has no slot ", go->name(), " under itemRoot");
        return;
    }
    // A filled slot is emptied whatever item is selected, so changing its content takes two taps.
    if (slot->activeSelf()) {
        takeBack(*slot);
        return;
    }
    std::string item = placement::selectedItem(world());
    if (item.empty() || !placement::listed(splitAt(useItems, ','), item)) {
        playSoundEffect(world(), item.empty() ? sound::kNothingHere : sound::kWrongItem);
        clickEvent.emit();
        return;
    }
    if (placement::conditionHolds(*this, cantOPEvent)) putInto(*slot, item);
}

void putItem_op_canGet::takeBack(engine::Node& slot) {
    engine::Node* picture = firstShownChild(slot);
    if (!picture) {
        log().warn("拾取道具为空！！！ (", node().name(), " slot ", slot.name(), ")");
        return;
    }
    interactLinks(world()).getItem(world(), picture, picture->name(), true, 1);
    picture->setActive(false);
    // Hiding the picture alone would already save as "null", but a slot left active would send the
    // next tap to takeBack again instead of letting an item in.
    slot.setActive(false);
    saveSequence();
}

void putItem_op_canGet::putInto(engine::Node& slot, const std::string& item) {
    playButtonSound(world());
    slot.setActive(true);
    if (engine::Node* picture = slot.findChild(item)) placement::showPicture(*picture, animPut);
    placement::sendUseMessage(*this, callUseItemMethod, item);
    saveSequence();
    // The whole text must match: for useItems "a,b,c", neither "b,a,c" nor "a,null,c" completes
    // the row.
    if (sequence() == useItems) placement::completeAfter(*this, isOver, animPut ? 0.5f : 0.0f);
    if (!keepItem) placement::consume(world(), item);
}

std::string putItem_op_canGet::sequence() const {
    std::string out;
    for (int i = 0; i < slotCount(); ++i) {
        engine::Node* slot = itemRoot->findChild(std::to_string(i + 1));
        // An inactive slot reads as "null" even if a picture under it is still marked active.
        engine::Node* picture = slot && slot->activeSelf() ? firstShownChild(*slot) : nullptr;
        if (i > 0) out += ",";
        out += picture ? picture->name() : "null";
    }
    return out;
}

void putItem_op_canGet::saveSequence() {
    std::string now = sequence();
    log().info(now, "------");
    db().ChangePutItemState_canGet(saveCanGetPutOpIndex, LevelInGame, sceneInGame, now);
}

}  // namespace game

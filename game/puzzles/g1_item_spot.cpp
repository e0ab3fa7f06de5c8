/*
 * Lets the player put an inventory item on a spot and shows elsewhere whether it lies there. start
 * restores an earlier placement from the progress database; otherwise a tap with the right item
 * selected runs place, and a later tap opens the container. g1_initpage4 reads the same entry,
 * keyed by item, level and scene, but only when it is shown, so it does not change while it stays
 * on view.
 */
#include "game/puzzles/g1_item_spot.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/interact/guizi_text.h"
#include "game/interact/placement_steps.h"
#include "game/level/new_event_interface.h"
#include "game/save/sql_facade.h"

namespace game {

namespace {
constexpr float kFlightSeconds = 0.5f;
}

void g1_fanshu::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("useItemName", useItemName);
    f("isBtnClick", isBtnClick);
    f("put_Over_change_string", put_Over_change_string);
    f("showOBJ", showOBJ);
}

void g1_fanshu::start() {
    clickBtn = node().findChild("click");
    itemRoot = node().findChild("itemRoot");
    if (!clickBtn) {
        log().warn("g1_fanshu ", node().name(), ": no \"click\"");
        return;
    }
    // isBtnClick decides which event name the tap handler is registered under.
    NewEventInterface::AddOnEvent(
        clickBtn.get(), [this](engine::Node* go) { Click(go); },
        isBtnClick ? "ButtononClick" : "onClick");
    // Restored before any tap, so an item placed earlier is not asked for again.
    if (!useItemName.empty() && db().GetPutItemState(useItemName, LevelInGame, sceneInGame)) {
        hasZhi = true;
        showPlacedPicture();
    }
}

void g1_fanshu::showPlacedPicture() {
    if (engine::Node* picture = placement::pictureOf(itemRoot, useItemName))
        picture->setActive(true);
    else
        log().warn("g1_fanshu ", node().name(), ": no picture itemRoot/", useItemName);
}

void g1_fanshu::Click(engine::Node*) {
    // The tap that places the item returns without opening. A spot with no useItemName takes
    // nothing, so hasZhi stays false and it does not open.
    if (!hasZhi && !useItemName.empty() && placement::selectedItem(world()) == useItemName) {
        place();
        return;
    }
    playButtonSound(world());
    // Only a spot that holds its item opens.
    if (hasZhi && GetCanOp()) onOpen();
}

void g1_fanshu::place() {
    // The flag is set with the rows it stands for, so a second tap during the flight cannot put
    // the item twice; the picture appears when the flying icon arrives.
    hasZhi = true;
    if (clickBtn) placement::flyIcon(world(), node(), *clickBtn, kFlightSeconds);
    afterSeconds(kFlightSeconds, [this](int) { showPlacedPicture(); });
    // Recorded at the start of the flight and not on arrival, so the placement does not depend on
    // the animation finishing.
    db().ChangePutItemState(useItemName, LevelInGame, sceneInGame, true);
    placement::consume(world(), useItemName);
    if (!put_Over_change_string.empty()) {
        // Text that cannot be read as a goal only causes a warning; the item stays placed.
        if (auto goal = readSubGoal(put_Over_change_string))
            db().SaveOverGuiZi(goal->level, goal->scene, goal->index, 1);
        else
            log().warn(
                "g1_fanshu ", node().name(),
                ": put_Over_change_string is not level,scene,container: ", put_Over_change_string);
    }
    // Appears at once, half a second before the placed picture.
    if (showOBJ) showOBJ->setActive(true);
}

void g1_initpage4::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("useItemName", useItemName);
}

void g1_initpage4::onEnable() {
    baseGuizi::onEnable();
    if (useItemName.empty()) return;
    bool placed = db().GetPutItemState(useItemName, LevelInGame, sceneInGame);
    if (engine::Node* without = node().findChild("1")) without->setActive(!placed);
    if (engine::Node* with = node().findChild("2")) with->setActive(placed);
}

}  // namespace game

/*
 * Records a clue event the first time it is shown, and switches objects on or off according to
 * saved progress. All of the work happens in onEnable, so a display is brought up to date when its
 * object is enabled, not while it stays enabled. The sources are recorded events, choice flags in
 * the preferences and finished containers in the save database.
 */
#include "game/interact/triggers/progress_triggers.h"

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/interact/guizi_text.h"
#include "game/save/sql_facade.h"
#include "game/save/sqlite_tt.h"

namespace game {

void updataSJ::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("itemName", itemName);
}

void updataSJ::onEnable() {
    baseGuizi::onEnable();
    // Stops repeats on this same object; the recorded-event test below covers a rebuilt one.
    if (shown_) return;
    shown_ = true;
    auto& core = GameManager::GetInstance(world());
    // Its panel is built again on every visit; the event was announced on the first.
    if (itemName.empty() || core.GetEventIsOk(itemName)) return;
    core.setEventIsOk(itemName);
    core.showUpdataSJ();
    onOpen();
}

void OpenHeidOBJ::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("theKey", theKey);
    f("openItem", openItem);
}

void OpenHeidOBJ::onEnable() {
    baseGuizi::onEnable();
    if (!openItem) return;
    // A flag that was never stored reads as 0 and hides the object. With theKey 3 the flag is
    // "valueKey3".
    bool chosen = gamePrefs(world()).getInt("valueKey" + std::to_string(theKey), 0) != 0;
    openItem->setActive(chosen);
}

void initEventno::onEnable() {
    auto& core = GameManager::GetInstance(world());
    // The child's node name is the event name, so renaming a child changes which event reveals it.
    for (engine::Node* child : node().children())
        child->setActive(core.GetEventIsOk(child->name()));
}

void showIcon::describe(engine::Fields& f) {
    f("checkinfo", checkinfo);
}

void showIcon::onEnable() {
    const auto children = node().children();
    if (children.empty()) return;
    auto goal = readSubGoal(checkinfo.empty() ? std::string(kDefaultCheck) : checkinfo);
    if (!goal) {
        log().warn("showIcon ", node().name(), ": checkinfo is not level,scene,index: ", checkinfo);
        // An unreadable `checkinfo` hides the child, the same result as an unfinished container.
        children.front()->setActive(false);
        return;
    }
    auto& db = SQLManager::GetInstance(world()).db();
    // Only the value 1 counts as finished; other results hide the child.
    children.front()->setActive(db.GetOverGuiZi(goal->level, goal->scene, goal->index) == 1);
}

}  // namespace game

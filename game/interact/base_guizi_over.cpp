// The completion of a container, in the order its steps must run.

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/interact/base_guizi.h"
#include "game/interact/guizi_text.h"
#include "game/interact/interact_links.h"
#include "game/save/progress_database.h"
#include "game/save/sql_facade.h"

namespace game {

namespace {
engine::Node* scenePanelOf(engine::World& world, std::int32_t scene) {
    return interactLinks(world).findGlobalObject(world, "scene" + std::to_string(scene));
}
}  // namespace

void baseGuizi::OtherCheck() {
    if (completed()) {
        log().info(node().name(), " is complete already; its completion does not run again");
        return;
    }
    completion_ = CompletionState::Shown;
    ProgressBatch rows(db().database());
    if (OverChangeHelpPage != 0) interactLinks(world()).changeCurPage(world(), OverChangeHelpPage);
    markOtherSceneSubGoal();
    openAfterOver(openObj.get());
    openAfterOver(openObj2.get());
    openAfterOver(openObj3.get());
    closeAfterOver(closeObj.get());
    closeAfterOver(closeObj2.get());
    if (!CallObjName.empty() && !CallObj) GetOBJ();
    announceSubGoal();
    reportToCallObj();
    if (!overGetItemName.empty())
        interactLinks(world()).getItem(world(), nullptr, overGetItemName, GetItemDontDestory, 1);
    consumeOverItems();
    applyCabinetString(Overed_Dont_Open_guizi_string, false);
    applyCabinetString(Overed_Open_guizi_string, true);
    scheduleAutoClose();
    if (!OverEvent.empty()) OverEvent.emit();
    hideSelfAfterOver();
    changeReportedCabinet(Overed_Open_guizi, true);
    changeReportedCabinet(Overed_Dont_Open_guizi, false);
    saveOtherChildren(OverOpenOtherGUiziChild, true);
    saveOtherChildren(OverCloseOtherGUiziChild, false);
}

void baseGuizi::markOtherSceneSubGoal() {
    if (overChangeValue_inOtherScene.empty()) return;
    auto goal = readSubGoal(overChangeValue_inOtherScene);
    if (!goal) {
        log().warn("overChangeValue_inOtherScene of ", node().name(),
                   " is not level,scene,index: ", overChangeValue_inOtherScene);
        return;
    }
    db().SaveOverGuiZi(goal->level, goal->scene, goal->index, 1);
}

void baseGuizi::openAfterOver(engine::Node* obj) {
    if (!obj) return;
    obj->setActive(true);
    auto* other = obj->get<baseGuizi>();
    if (!other) return;
    if (other->isCanClose || other->closeBtnClose) other->playPopIn();
    if (other->playAudio)
        playSoundEffect(world(),
                        "music/" + (other->openVoice.empty() ? "guizi" : other->openVoice));
    if (!other->GuiziName.empty())
        db().ChangeGuiZiState(other->GuiziName, LevelInGame, sceneInGame, true);
    if (!other->saveOpenInfoKey.empty())
        db().ChangeOPState(other->saveOpenInfoKey, LevelInGame, sceneInGame, true);
}

void baseGuizi::closeAfterOver(engine::Node* obj) {
    if (!obj) return;
    if (auto* other = obj->get<baseGuizi>(); other && !other->saveOpenInfoKey.empty())
        db().ChangeOPState(other->saveOpenInfoKey, LevelInGame, sceneInGame, false);
    obj->setActive(false);
}

void baseGuizi::announceSubGoal() {
    if (CallOverMethodString.empty()) return;
    auto goal = readSubGoal(CallOverMethodString);
    if (!goal) {
        log().warn("CallOverMethodString of ", node().name(),
                   " is not level,scene,index: ", CallOverMethodString);
        return;
    }
    db().SaveOverGuiZi(goal->level, goal->scene, goal->index, 1);
    // A sub-goal of another case is only saved: its scene panels are not the ones built now.
    if (goal->level != currentLevel()) return;
    if (engine::Node* panel = scenePanelOf(world(), goal->scene))
        panel->sendMessage("Over" + std::to_string(goal->index));
}

void baseGuizi::reportToCallObj() {
    engine::Node* reported = CallObj.get();
    if (!reported) return;
    if (!CallOverMethod.empty()) reported->sendMessage(CallOverMethod);
    if (CallOverChange_flase_value_index != 0)
        reported->sendMessage("ChangeValueToFlase", CallOverChange_flase_value_index);
    if (!guiziPath.empty()) showOrHideCallObjChild(guiziPath, true);
    if (!Over_close_guiziPath.empty()) showOrHideCallObjChild(Over_close_guiziPath, false);
}

void baseGuizi::showOrHideCallObjChild(const std::string& path, bool show) {
    engine::Node* child = CallObj ? CallObj->find(path) : nullptr;
    if (!child) {
        log().warn("请添加柜子物体--", path);
        return;
    }
    child->setActive(show);
    if (!GuiziName.empty()) db().ChangeGuiZiState(GuiziName, LevelInGame, sceneInGame, show);
}

void baseGuizi::consumeOverItems() {
    if (overDesotryItemName.empty()) return;
    for (const std::string& name : splitAt(overDesotryItemName, ','))
        if (!name.empty()) interactLinks(world()).useItem(world(), name, true);
}

void baseGuizi::applyCabinetString(const std::string& entries, bool canOpen) {
    if (entries.empty()) return;
    for (const std::string& text : splitAt(entries, '|')) {
        auto entry = readCabinetEntry(text);
        if (!entry) {
            log().warn("cabinet entry of ", node().name(), " is not name~scene~level: ", text);
            continue;
        }
        if (canOpen)
            db().addCanOpenName(entry->name, entry->scene, entry->level);
        else
            db().addDontCanOpenName(entry->name, entry->scene, entry->level);
        if (entry->level != currentLevel()) continue;
        if (engine::Node* panel = scenePanelOf(world(), entry->scene))
            if (engine::Node* button = panel->findChild("btn_" + entry->name))
                button->setActive(canOpen);
    }
}

void baseGuizi::scheduleAutoClose() {
    if (!over_Aoto_close) return;
    if (over_Aoto_time == 0) over_Aoto_time = 0.3f;
    engine::NodeRef self(&node());
    afterSeconds(over_Aoto_time, [this, self](int id) { aotoClose(id, self.get()); });
}

void baseGuizi::hideSelfAfterOver() {
    if (!hideSelfWhenOver) return;
    node().setActive(false);
    saveOpState(false);
}

void baseGuizi::changeReportedCabinet(const std::string& name, bool canOpen) {
    if (name.empty()) return;
    auto& links = interactLinks(world());
    bool changed = CallObj && (canOpen ? links.changeOpenGuizi(*CallObj, name)
                                       : links.changeDontOpenGuizi(*CallObj, name));
    if (!changed) {
        log().warn(canOpen ? "Overed_Open_guizi" : "Overed_Dont_Open_guizi",
                   "---CallObj 为空 或 调用的物体不是主场景！！");
        return;
    }
    if (canOpen)
        db().addCanOpenName(name, sceneInGame, LevelInGame);
    else
        db().addDontCanOpenName(name, sceneInGame, LevelInGame);
}

void baseGuizi::saveOtherChildren(const std::string& entries, bool visible) {
    if (entries.empty()) return;
    for (const std::string& text : splitAt(entries, '|')) {
        auto entry = readOpStateEntry(text, sceneInGame, LevelInGame);
        if (!entry) {
            log().warn("OP-state entry of ", node().name(),
                       " is not name, name,scene or name,scene,level: ", text);
            continue;
        }
        db().ChangeOPState(entry->name, entry->level, entry->scene, visible);
    }
}

}  // namespace game

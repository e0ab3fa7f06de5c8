// The container base: fields, creation, the reported object and the condition check.

#include "game/interact/base_guizi.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"
#include "game/core/timer_manager.h"
#include "game/interact/guizi_text.h"
#include "game/interact/interact_links.h"
#include "game/level/new_event_interface.h"
#include "game/save/sql_facade.h"
#include "game/save/sqlite_tt.h"

namespace game {

namespace {
// Whole names are compared, so "isOver6" and "isOver10" are flags while "isOver7" and "isOver01"
// are not; getbool answers false for those without asking the panel.
bool isFlagName(const std::string& flag) {
    auto numbered = [&flag](const char* prefix, int from, int to) {
        for (int n = from; n <= to; ++n)
            if (flag == prefix + std::to_string(n)) return true;
        return false;
    };
    return numbered("isOver", 1, 6) || numbered("isOver", 10, 21) || numbered("eventOver", 1, 5);
}
}  // namespace

// The strings are the keys used in the scene data, so a key has to stay as it is even when its
// member is renamed. The arrays are spread over numbered keys that start at 1: "checkString1"
// fills checkString[0].
void baseGuizi::describe(engine::Fields& f) {
    f("OverChangeHelpPage", OverChangeHelpPage);
    f("isItemPanelShow", isItemPanelShow);
    f("GuiziName", GuiziName);
    f("CallObjName", CallObjName);
    f("CallOverMethod", CallOverMethod);
    f("CallOverMethodString", CallOverMethodString);
    f("CallOverChange_flase_value_index", CallOverChange_flase_value_index);
    f("customPath", customPath);
    f("CallObj", CallObj);
    f("完成后是否隐藏自己", hideSelfWhenOver);
    f("完成后要打开的OBJ", openObj);
    f("完成后要打开的OBJ2", openObj2);
    f("完成后要打开的OBJ3", openObj3);
    f("完成后要关闭的OBJ", closeObj);
    f("完成后要关闭的OBJ2", closeObj2);
    f("关闭后页会关闭的物体列表", closeTogether);
    f("playAudio", playAudio);
    f("openVoice", openVoice);
    f("isCheck", isCheck);
    f("readSaveData", readSaveData);
    f("checkString1", checkString[0]);
    f("checkString2", checkString[1]);
    f("checkString3", checkString[2]);
    f("checkString4", checkString[3]);
    f("checkTrans1", checkTrans[0]);
    f("checkTrans2", checkTrans[1]);
    f("checkTrans3", checkTrans[2]);
    f("checkTrans4", checkTrans[3]);
    f("checkbool1", checkbool[0]);
    f("checkbool2", checkbool[1]);
    f("checkbool3", checkbool[2]);
    f("checkbool4", checkbool[3]);
    f("overGetItemName", overGetItemName);
    f("overDesotryItemName", overDesotryItemName);
    f("GetItemDontDestory", GetItemDontDestory);
    f("guiziPath", guiziPath);
    f("Over_close_guiziPath", Over_close_guiziPath);
    f("saveOpenInfoKey", saveOpenInfoKey);
    f("DefaultValue", DefaultValue);
    f("Overed_Dont_Open_guizi", Overed_Dont_Open_guizi);
    f("Overed_Open_guizi", Overed_Open_guizi);
    f("Overed_Dont_Open_guizi_string", Overed_Dont_Open_guizi_string);
    f("Overed_Open_guizi_string", Overed_Open_guizi_string);
    f("需要隐藏的遮挡物", occludersToHide);
    f("over_Aoto_close", over_Aoto_close);
    f("over_Aoto_time", over_Aoto_time);
    f("isCanClose", isCanClose);
    f("closeBtnClose", closeBtnClose);
    f("sceneInGame", sceneInGame);
    f("LevelInGame", LevelInGame);
    f("overChangeValue_inOtherScene", overChangeValue_inOtherScene);
    f("closeBtn", closeBtn);
    f("passButton", passButton);
    f("OverOpenOtherGUiziChild", OverOpenOtherGUiziChild);
    f("OverCloseOtherGUiziChild", OverCloseOtherGUiziChild);
    f("xiaoGameIdKey", xiaoGameIdKey);
}

// Level and scene are settled first because the saved rows are filed under them. A child named
// "return" or "pass" takes the place of the button set in the scene data; without such a child the
// set one stays.
void baseGuizi::awake() {
    setLevelInGame();
    GetOBJ();
    if (engine::Node* back = node().findChild("return")) closeBtn = back;
    if (engine::Node* pass = node().findChild("pass")) passButton = pass;
    if (closeBtn)
        NewEventInterface::AddOnEvent(
            closeBtn.get(), [this](engine::Node* go) { returnBtnClose(go); }, "onClick");
    if (passButton)
        NewEventInterface::AddOnEvent(
            passButton.get(), [this](engine::Node* go) { passButton_click(go); }, "onClick");
    if (isCanClose) {
        auto close = [this](engine::Node* go) { Click_base(go); };
        NewEventInterface::AddOnEvent(&node(), close, "onClick");
        if (engine::Node* bg = node().findChild("bg"))
            NewEventInterface::AddOnEvent(bg, close, "onClick");
    }
}

void baseGuizi::onEnable() {
    // The pass button starts hidden on every enable; showPassBtn brings it up once the condition
    // holds.
    if (passButton) passButton->setActive(false);
}

void baseGuizi::update(float) {
    // The object to report to may appear later than this container, so the search is repeated each
    // frame until it succeeds.
    if (!CallObjName.empty() && !CallObj) GetOBJ();
}

// Zero means the scene data set no value, so a value given there wins over the current one. An
// item panel keeps scene 0 when none is set.
void baseGuizi::setLevelInGame() {
    auto& statics = GameManager::statics(world());
    if (LevelInGame == 0) LevelInGame = statics.cur_level;
    if (!isItemPanelShow && sceneInGame == 0) sceneInGame = statics.cur_scene;
}

void baseGuizi::GetOBJ() {
    if (!CallObjName.empty()) {
        // customPath chooses between a search of the whole world and a lookup among the panels
        // that PanelManager knows.
        engine::Node* found = customPath ? world().find(CallObjName)
                                         : PanelManager::GetInstance(world()).GetPanel(CallObjName);
        if (found) {
            CallObj = found;
            // Cleared on success, so that an object lost later is reported once more. A failed
            // search leaves an earlier CallObj in place.
            reportedMissing_ = false;
        } else if (!CallObj && !reportedMissing_) {
            log().warn("没有找到需要调用的物体 ", CallObjName);
            reportedMissing_ = true;
        }
    }
    if (isCheck && CallObjName.empty()) log().warn("请添加需要校验的物体--", node().name());
}

bool baseGuizi::GetCanOp() {
    // A container without a check can be operated at any time; otherwise readSaveData chooses
    // between stored sub-goals and the live flags of scene panels.
    if (!isCheck) return true;
    return readSaveData ? GetSaveData() : GetSceneData();
}

// All filled-in strings must hold. An empty one is skipped, so four empty strings give true, while
// an unreadable one counts as unmet. The loop runs on after a failure so that each bad string gets
// logged.
bool baseGuizi::GetSaveData() {
    bool all = true;
    for (std::size_t i = 0; i < checkString.size(); ++i) {
        const std::string& check = checkString[i];
        if (check.empty()) {
            // The second string is often left empty on purpose and goes unremarked.
            if (i != 1) log().info("没有校验参数！！ checkString", i + 1, " of ", node().name());
            continue;
        }
        // The current level fills in for a missing one: at level 3, "2,5" asks for level 3, scene
        // 2, index 5.
        auto goal = readCheckString(check, currentLevel());
        if (!goal) {
            log().warn("checkString", i + 1, " of ", node().name(), " is not scene,index or ",
                       "level,scene,index: ", check);
            all = false;
            continue;
        }
        // A stored value above 0 means the sub-goal is done; the 0 that reportToCallObj saves
        // makes it open again.
        if (db().GetOverGuiZi(goal->level, goal->scene, goal->index) <= 0) all = false;
    }
    return all;
}

// Name and flag are paired by index: checkTrans[0] names the panel on which checkbool[0] is read.
// Empty panel names are skipped, so with none set the result is true.
bool baseGuizi::GetSceneData() {
    bool all = true;
    for (std::size_t i = 0; i < checkTrans.size(); ++i) {
        if (checkTrans[i].empty()) continue;
        engine::Node* panel = PanelManager::GetInstance(world()).GetPanel(checkTrans[i]);
        if (!getbool(panel, checkbool[i])) all = false;
    }
    return all;
}

bool baseGuizi::getbool(engine::Node* panel, const std::string& flag) {
    // A panel that cannot be found counts as an unmet condition, not as one to skip.
    if (!panel) {
        log().warn("未赋值！或还没有打开相应scene (", node().name(), ")");
        return false;
    }
    if (!isFlagName(flag)) return false;
    // A flag for which the panel yields no value is treated as not set.
    return interactLinks(world()).scenePanelFlag(*panel, flag).value_or(false);
}

void baseGuizi::onOpen() {
    OtherCheck();
}

SqlFacade& baseGuizi::db() {
    return SQLManager::GetInstance(world()).db();
}

std::int32_t baseGuizi::currentLevel() {
    return GameManager::statics(world()).cur_level;
}

// The timer is kept by timerManager and can fire after this component is gone. The Ref detects
// that, so fn may capture this without a check of its own.
int baseGuizi::afterSeconds(float seconds, std::function<void(int)> fn) {
    engine::Ref<engine::Component> self(this);
    auto guarded = [self, fn = std::move(fn)](std::int32_t id, const engine::MessageArg&) {
        if (self) fn(id);
    };
    return timerManager::GetInstance(world()).addTimer(seconds, guarded);
}

// The row is filed under the key together with level and scene, so setLevelInGame has to run
// before the first save; awake sees to that.
void baseGuizi::saveOpState(bool visible) {
    if (!saveOpenInfoKey.empty())
        db().ChangeOPState(saveOpenInfoKey, LevelInGame, sceneInGame, visible);
}

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/message.h"
#include "engine/scene/node_ref.h"

namespace game {

class SqlFacade;

// The container every interactable derives from: its condition, its completion driven by the
// fields set per object in the scene data, its closing, and its saved visibility (OP state).
// Derived components decide when to complete and call onOpen (or OtherCheck).
//
// Lifecycle: "when created" is awake, "each time enabled" onEnable, "when first enabled" the
// first onEnable, "each frame" update, "when disabled" onDisable (also on destruction and scene
// loads, so linked objects are saved hidden then too). A derived component that overrides one of
// these calls the base first.
class baseGuizi : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void awake() override;
    void onEnable() override;
    void update(float dt) override;
    void onDisable() override;

    // Condition.
    virtual bool GetCanOp();
    bool GetSaveData();
    bool GetSceneData();
    bool getbool(engine::Node* panel, const std::string& flag);

    // Completion, in two halves, each run once per completion. earnCompletion writes everything
    // completion saves (sub-goals, cabinet and OP states, cabinet lists, the item it gives and
    // the uses it takes) as one transaction: a derived component calls it in the frame of the
    // tap that earned the completion, before any animation. OtherCheck (and onOpen) then does
    // what the player sees: objects shown and hidden, the scene panel told, the bar, the
    // automatic close; it earns first when that has not happened. A second call of either does
    // nothing, so an item given on completion is given once. The condition is not checked.
    void earnCompletion();
    virtual void onOpen();
    virtual void OtherCheck();
    bool completed() const { return completion_ != CompletionState::Open; }
    // For interactables whose every tap is a new completion (a door opened again and again).
    void allowNextCompletion();
    // A rebuilt interactable that finds itself complete from saved progress does not complete
    // again.
    void markCompletedEarlier() { completion_ = CompletionState::Shown; }

    // Closing.
    void returnBtnClose(engine::Node* go);
    void Click_base(engine::Node* go);
    // Timer callback; `userdata` is the container's node.
    void aotoClose(int timerId, const engine::MessageArg& userdata);

    // Pass (skip) button of mini-games.
    void showPassBtn();
    void passButton_click(engine::Node* go);

    void GetOBJ();
    void setLevelInGame();

    // The pop-in of a closable container opened by another one's completion.
    void playPopIn();

    // A one-shot game timer whose callback is skipped once this component is gone.
    int afterSeconds(float seconds, std::function<void(int timerId)> fn);

    // Fields, in the order of the scene data's table.
    int OverChangeHelpPage = 0;
    bool isItemPanelShow = false;
    engine::Signal<> OverEvent;
    std::string GuiziName;
    std::string CallObjName;
    std::string CallOverMethod;
    std::string CallOverMethodString;
    int CallOverChange_flase_value_index = 0;
    bool customPath = false;
    engine::NodeRef CallObj;
    bool hideSelfWhenOver = false;                // 完成后是否隐藏自己
    engine::NodeRef openObj, openObj2, openObj3;  // 完成后要打开的OBJ, 2, 3
    engine::NodeRef closeObj, closeObj2;          // 完成后要关闭的OBJ, 2
    std::vector<engine::NodeRef> closeTogether;   // 关闭后页会关闭的物体列表
    bool playAudio = false;
    std::string openVoice;
    bool isCheck = false;
    bool readSaveData = false;
    std::array<std::string, 4> checkString;  // checkString1 to 4
    std::array<std::string, 4> checkTrans;   // checkTrans1 to 4
    std::array<std::string, 4> checkbool;    // checkbool1 to 4
    std::string overGetItemName;
    std::string overDesotryItemName;
    bool GetItemDontDestory = false;
    std::string guiziPath;
    std::string Over_close_guiziPath;
    std::string saveOpenInfoKey;
    bool DefaultValue = false;
    std::string Overed_Dont_Open_guizi;
    std::string Overed_Open_guizi;
    std::string Overed_Dont_Open_guizi_string;
    std::string Overed_Open_guizi_string;
    std::string occludersToHide;  // 需要隐藏的遮挡物: scene data only
    bool over_Aoto_close = false;
    float over_Aoto_time = 0;
    bool isCanClose = false;
    bool closeBtnClose = false;
    std::int32_t sceneInGame = 0;
    std::int32_t LevelInGame = 0;
    std::string overChangeValue_inOtherScene;
    engine::NodeRef closeBtn;
    engine::NodeRef passButton;
    std::string OverOpenOtherGUiziChild;
    std::string OverCloseOtherGUiziChild;
    std::string xiaoGameIdKey;
    // Heard when the completion shows (a resource path, empty for none). Not scene data: the
    // component types that have one (mini-games, code locks) set it when they are made.
    std::string overSound;

    SqlFacade& db();
    std::int32_t currentLevel();

  protected:
    void saveOpState(bool visible);  // under saveOpenInfoKey, when it is set

  private:
    // Every step runs twice: once to save (Save), once to show (Show).
    enum class Phase { Save, Show };
    void runCompletion(Phase phase);
    // Completion steps, in the order they run.
    void markOtherSceneSubGoal();
    void openAfterOver(engine::Node* obj, Phase phase);
    void closeAfterOver(engine::Node* obj, Phase phase);
    void announceSubGoal(Phase phase);
    void reportToCallObj(Phase phase);
    void showOrHideCallObjChild(const std::string& path, bool show, Phase phase);
    void giveOverItem(Phase phase);
    void consumeOverItems(Phase phase);
    void applyCabinetString(const std::string& entries, bool canOpen, Phase phase);
    void scheduleAutoClose();
    void hideSelfAfterOver(Phase phase);
    void changeReportedCabinet(const std::string& name, bool canOpen, Phase phase);
    void saveOtherChildren(const std::string& entries, bool visible);
    bool callObjIsScenePanel();

    enum class CompletionState { Open, Earned, Shown };
    // The items consumed on completion and whether each left the inventory, from the saving to
    // the showing.
    std::vector<std::pair<std::string, bool>> consumed_;
    CompletionState completion_ = CompletionState::Open;
    bool reportedMissing_ = false;  // "not found" said once until it is found
};

}  // namespace game

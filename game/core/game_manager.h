#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/message.h"
#include "engine/scene/node_ref.h"
#include "game/core/game_settings.h"

namespace engine {
class Prefs;
class World;
}  // namespace engine

namespace game {

class GameManager;

// The game core's class-wide fields with their program-start values, one set per world.
struct GameManagerStatics {
    std::string GameID = "625";
    std::string MoreGameURL;  // from the settings file
    bool isChinaAPP = true;
    bool AHOW_IN_AD = false;
    int cur_level = 1;
    int Max_level = 1;
    float sceneAnimTime = 0.6f;
    int cur_scene = 1;
    bool showGoToGameBtn = true;
    engine::Ref<GameManager> instance;
    // The one current panel of each shared kind; empty once the panel is destroyed.
    engine::NodeRef helpPanelOBJ, waitingPanel, talkPanelOBJ, SelePanelOBJ, tipPanelOBJ,
        NoNetPanelOBJ, messageShowObj;
    GameSettings settings;
    bool settingsRead = false;
};

// The game's central singleton: current case and scene, the player's long-lived state in the
// preference store, and the facade that opens the shared panels.
class GameManager : public engine::Component {
  public:
    static constexpr int kHomeMarker = 122;
    // The dialogue a fall wakes up to.
    static constexpr int kDeathTalk = 6;

    static GameManager& GetInstance(engine::World& world);
    // The class-wide fields; the settings file is read on first use.
    static GameManagerStatics& statics(engine::World& world);

    void awake() override;
    void start() override;  // the start-up duties, the frame after creation

    // Level flow.
    static void loadLevel(engine::World& world, int level);
    static void passLevel(engine::World& world, int level);
    static void passLevel_sly3(engine::World& world, int level);
    static void goHome(engine::World& world);
    static void UnlockLevel(engine::World& world, int level);
    static int GetLevelState(engine::World& world, int level);
    static void SetPassLevel(engine::World& world, int level);
    static bool GetPassLevel(engine::World& world, int level);
    static void SetIsPassOver(engine::World& world);
    static int GetIsPassOver(engine::World& world);
    static void SetIsPassOver_7(engine::World& world);
    static int GetIsPassOver_7(engine::World& world);
    static void SetCurLevel(engine::World& world, int level);
    static int GetCurLevel(engine::World& world);
    static void SetCurScene(engine::World& world, int n);
    // A per-installation random variant ("rundom_numb" or "rundom_numb_1"). A read that finds it
    // missing (after a progress reset) draws and stores it then, so the clue a player has seen and
    // the puzzle that reads the same key agree until the next reset. 0 for any other key.
    static int randomVariant(engine::World& world, const std::string& key);
    static int GetCurScene(engine::World& world);
    static void SetCurSceneTX(engine::World& world, const std::string& name);
    static std::string GetCurSceneTX(engine::World& world);
    void levelGameScene();
    void upDataADTime();
    void loadOver() {}

    // Gold and hint counter.
    int getGoldCount();
    void setGoldCount(int addCount);
    void addGold(int gold);
    void SetCurrentAddGold(int n);
    int GetCurrentAddGold();
    int getTipsCount();
    void ChangeTipsCount(int addCount);
    using Listener = std::function<void()>;
    int AddEvent_gold(Listener cb) { return goldChangeCall.add(std::move(cb)); }
    void DeleEvent_gold(int id) { goldChangeCall.remove(id); }
    int AddEvent_tip(Listener cb) { return tipsCountChange.add(std::move(cb)); }
    void DeleEvent_tip(int id) { tipsCountChange.remove(id); }
    int AddEvent_buyPage(Listener cb) { return buyPageCountChange.add(std::move(cb)); }
    void DeleEvent_buyPage(int id) { buyPageCountChange.remove(id); }

    // Event flags.
    void setEventIsOk(const std::string& name);
    bool GetEventIsOk(const std::string& name);
    void deleAllEvent();

    // Shared panels.
    void showTalk(int id, std::function<void()> CB, const std::string& root);
    void showSele(int id, std::function<void(int)> CB);
    void showTip(int id);
    void showTip(int id, float showTime, std::function<void()> cb);
    void showTipOBJ(int timerId, const engine::MessageArg& obj);
    void showMessage(const std::string& tatil, const std::string& message);
    void showWaiting(int second);
    void closeWaiting();
    void closeWaiting_();
    void showUpdataSJ();
    void showVoicePanel();
    void showSDPanel();
    void showInAD(int i, std::function<void()> a);
    void showDead();
    void goToPJ();
    void goPJPanel() { goToPJ(); }
    void goToWB();
    void moGame();

    // Walkthrough bookkeeping.
    void reqHelp();
    int setHelpMaxPage(int level);
    void setHaveOverPage();
    void SetbuyPageCount();
    bool GetLevelTips(int level, int page);
    bool GetFristTips(int level);

    int TimerID = 0;    // advert-interval timer
    int NetTimeId = 0;  // connectivity-check timer
    engine::Signal<> goldChangeCall, tipsCountChange, buyPageCountChange;
    int showUpdataCount = 0;
    std::vector<bool> hasOverPage;
    std::vector<int> buyPageCount;
    int HelpMaxPage = 0;

  private:
    engine::Prefs& prefs();
    void checkConnectivity(int timerId);
    // Loads a template with the panel loader under the node at `parentPath`.
    engine::Node* loadUnder(const std::string& templatePath, const std::string& parentPath);
    void openPage(const std::string& url);
};

}  // namespace game

// The game core's facade for the shared panels, the death sequence and the outside pages.

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/message_show.h"
#include "game/core/panel_manager.h"

namespace game {

namespace {
constexpr const char* kUiRoot = "Canvas_ui/Root";
constexpr const char* kPageRoot = "Canvas_scene/PanelRoot";
// Both death delays count from the same moment in showDead, so the dialogue comes two seconds
// after the scene change, not four.
constexpr float kDeathSceneDelay = 2.0f;
constexpr float kDeathTalkDelay = 4.0f;
}  // namespace

// Returns null when the parent is not in the scene, so each caller decides what a panel that could
// not open means for its callback.
engine::Node* GameManager::loadUnder(const std::string& templatePath,
                                     const std::string& parentPath) {
    engine::Node* parent = world().find(parentPath);
    if (!parent) {
        log().warn("no ", parentPath, " to open ", templatePath, " under");
        return nullptr;
    }
    return PanelManager::GetInstance(world()).LoadOther(templatePath, parent);
}

void GameManager::showTalk(int id, std::function<void()> CB, const std::string& root) {
    // On a Windows desktop no dialogue is shown; the callback runs at once so that the story still
    // moves on.
    if (world().platform() && world().platform()->isWindowsDesktop()) {
        if (CB) CB();
        return;
    }
    auto& s = statics(world());
    // Forgotten before it closes: its callback may start the next dialogue.
    engine::NodeRef open = std::move(s.talkPanelOBJ);
    // Moving from the reference does not promise to empty it, so the slot is cleared explicitly
    // before closeTalk can run a callback that looks at it.
    s.talkPanelOBJ.reset();
    if (open) closeTalk(*open);
    engine::Node* panel = loadUnder("Prefabs/public/talkPanel", root);
    if (!panel) {
        // No dialogue to wait for: whoever asked goes on as if it had ended.
        if (CB) CB();
        return;
    }
    // The slot is filled before the talk starts, so a showTalk call made while it runs finds this
    // panel and closes it first.
    s.talkPanelOBJ = panel;
    startTalk(*panel, id, std::move(CB));
}

// An earlier choice panel is not closed here; the slot simply moves on to the newest one.
void GameManager::showSele(int id, std::function<void(int)> CB) {
    engine::Node* panel = loadUnder("Prefabs/public/selePanel", kPageRoot);
    if (!panel) return;
    statics(world()).SelePanelOBJ = panel;
    startChoice(*panel, id, std::move(CB));
}

// Both banner kinds share one slot: a request of the other kind leaves the banner on show to fade
// by itself and opens its own.
void GameManager::showTip(int id) {
    auto& s = statics(world());
    if (s.tipPanelOBJ && tipPanelIsTimed(*s.tipPanelOBJ)) s.tipPanelOBJ = {};
    // A plain banner still on show is reused and restarted with the new id. A destroyed one reads
    // as empty, so a new one is loaded.
    if (!s.tipPanelOBJ) s.tipPanelOBJ = loadUnder("Prefabs/public/tipPanel", kUiRoot);
    if (s.tipPanelOBJ) startTip(*s.tipPanelOBJ, id);
}

// The mirror image of the plain showTip: it keeps only a timed banner. If none can be opened, the
// callback runs at once, so a caller waiting for the banner to end is not held up.
void GameManager::showTip(int id, float showTime, std::function<void()> cb) {
    auto& s = statics(world());
    if (s.tipPanelOBJ && !tipPanelIsTimed(*s.tipPanelOBJ)) s.tipPanelOBJ = {};
    if (!s.tipPanelOBJ) s.tipPanelOBJ = loadUnder("Prefabs/public/tipPanel_new", kUiRoot);
    if (s.tipPanelOBJ)
        startTimedTip(*s.tipPanelOBJ, id, showTime, std::move(cb));
    else if (cb)
        cb();
}

// Fits the shape of a timer callback: the timer id is ignored and the tip id travels in the
// message argument.
void GameManager::showTipOBJ(int, const engine::MessageArg& obj) {
    showTip(engine::argInt(obj));
}

void GameManager::showMessage(const std::string& tatil, const std::string& message) {
    auto& s = statics(world());
    // While a box is open, further messages are dropped, not queued. Nobody has to clear the slot,
    // because the reference empties itself when the box is destroyed.
    if (s.messageShowObj) return;
    engine::Node* box = loadUnder("Prefabs/public/messageBox", kUiRoot);
    if (!box) return;
    s.messageShowObj = box;
    if (auto* shown = box->get<messageShow>())
        shown->showMessage(tatil, message);
    else
        log().warn("Prefabs/public/messageBox has no messageShow");
}

// At most one indicator is held at a time, so the previous one is destroyed first. With 0 seconds
// no timer is set and the indicator stays until closeWaiting_ or the next showWaiting removes it.
void GameManager::showWaiting(int second) {
    closeWaiting_();
    bool overUi = levelSceneManagerExists(world()) || caseSelectionPanelExists(world());
    engine::Node* parent = world().find(overUi ? kUiRoot : "Canvas_scene");
    if (!parent) {
        log().warn("no parent for the waiting indicator");
        return;
    }
    engine::Node* waiting = world().instantiate("Prefabs/public/waiting", parent);
    if (!waiting) return;
    waiting->setActive(true);
    statics(world()).waitingPanel = waiting;
    // Whatever indicator is shown when the time is up goes, a newer one included.
    if (second != 0) invoke(float(second), [this] { closeWaiting_(); });
}

// Closes the indicator through the panel manager; the one opened by showWaiting is held in
// waitingPanel and is destroyed by closeWaiting_.
void GameManager::closeWaiting() {
    PanelManager::GetInstance(world()).closeWaiting();
}

void GameManager::closeWaiting_() {
    auto& s = statics(world());
    if (s.waitingPanel) world().destroy(s.waitingPanel.get());
    s.waitingPanel.reset();
}

void GameManager::showUpdataSJ() {
    ++showUpdataCount;
    playSoundEffect(world(), sound::kEvidence);
    loadUnder("Prefabs/public/UpdataSJ", kUiRoot);
    // Every second call restarts the count and calls upDataADTime: the first leaves 1, the second
    // reaches 2 and goes back to 0.
    if (showUpdataCount == 2) {
        showUpdataCount = 0;
        upDataADTime();
    }
}

void GameManager::showVoicePanel() {
    loadUnder("Prefabs/public/voicePanel", kUiRoot);
}

void GameManager::showSDPanel() {
    loadUnder("Prefabs/public/ADPanel", kUiRoot);
}

void GameManager::showInAD(int i, std::function<void()> a) {
    if (engine::Node* panel = loadUnder("Prefabs/public/InAdPanel", kUiRoot))
        startInAd(*panel, i, std::move(a));
}

// Forgets three saved positions, counts the death and puts up the overlay at once. The timers then
// switch to scene1 after 2 seconds and open dialogue 6 after 4, so the talk is requested once the
// scene change has been.
void GameManager::showDead() {
    for (const char* key : {"s16Position", "s5Position", "s6Position"})
        prefs().deleteKey(key);
    prefs().setInt("deadTimer", prefs().getInt("deadTimer", 0) + 1);
    loadUnder("Prefabs/public/deadheiping", kUiRoot);
    startGameTimer(*this, kDeathSceneDelay, 0,
                   [this](int) { showLevelPanel(world(), "scene1", true, true); });
    startGameTimer(*this, kDeathTalkDelay, 0, [this](int) { showTalk(kDeathTalk, {}, kPageRoot); });
}

// A world without a platform opens nothing, so the page buttons do no harm there.
void GameManager::openPage(const std::string& url) {
    if (world().platform()) world().platform()->openUrl(url, log());
}

void GameManager::goToPJ() {
    openPage(statics(world()).settings.storePageUrl);
}

void GameManager::goToWB() {
    openPage(statics(world()).settings.socialPageUrl);
}

void GameManager::moGame() {
    auto& s = statics(world());
    openPage(s.isChinaAPP ? s.settings.makerSiteUrl : s.settings.developerPageUrl);
}

}  // namespace game

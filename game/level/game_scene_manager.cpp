/*
 * Sets up the scene in two steps: awake publishes the instance and opens the scene panel, then
 * start begins the advert count, refills the bar and opens the saved top panel. Later panel
 * requests go through showPanel, which resolves random variants and shows an advert first when the
 * interval has run out. Inventory calls pass on to the bar, with the current selection kept here
 * in seleOBJ; when the bar is missing they mostly just log.
 */
#include "game/level/game_scene_manager.h"

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "game/core/audio_manager.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"
#include "game/core/random_variant.h"
#include "game/level/level_links.h"
#include "game/level/ui_manager.h"
#include "game/save/sqlite_tt.h"

namespace game {

namespace {
constexpr float kMainMusicDelay = 1.0f;

bool contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

uiManager* bar(engine::World& world) {
    return uiManager::instance(world);
}
}  // namespace

gameSceneManager* gameSceneManager::instance(engine::World& world) {
    return world.classState<gameSceneManagerStatics>().instance.get();
}

void gameSceneManager::awake() {
    // Filled before the first showPanel, because changeName looks every panel name up here.
    RandomOPLIst = {{"s13_guizi2", "rundom_numb"},
                    {"Event_g1_chuanzhanrj", "rundom_numb"},
                    {"s26_guizi2", "rundom_numb_1"}};
    // Set before the scene panel loads, so code running in that panel can already find the
    // manager.
    world().classState<gameSceneManagerStatics>().instance = this;
    invoke(kMainMusicDelay, [this] {
        if (audioManager* audio = audioManager::GetInstance(world())) audio->PlayMainMuisc(music);
    });
    // On the home marker nowTX stays empty, so showSavedTopPanel later opens nothing either.
    if (GameManager::statics(world()).cur_level == GameManager::kHomeMarker) return;
    std::string scene = "scene" + std::to_string(GameManager::GetCurScene(world()));
    nowTX = GameManager::GetCurSceneTX(world());
    showPanel(scene, true, true);
    GameManager::GetInstance(world()).loadOver();
}

void gameSceneManager::start() {
    startInterstitialCount();
    refillInventoryBar();
    showSavedTopPanel();
}

void gameSceneManager::onDestroy() {
    // Only a game core that is still there has an advert timer to cancel.
    if (GameManager* core = GameManager::statics(world()).instance.get()) core->levelGameScene();
}

void gameSceneManager::refillInventoryBar() {
    uiManager* ui = bar(world());
    for (const std::string& name : SQLManager::GetInstance(world()).db().GetInventory()) {
        if (name.empty()) continue;
        if (ui)
            ui->initAddItem(name);
        else
            log().warn("请初始化uiManager！", name);
    }
}

void gameSceneManager::showSavedTopPanel() {
    // A saved name containing "scene" is a scene panel, and awake has already opened one.
    if (nowTX.empty() || contains(nowTX, "scene")) return;
    // Event panels lie over the scene panel; other panels take its place until they close.
    bool eventPanel = contains(nowTX, "Event");
    showPanel(nowTX, !eventPanel, eventPanel);
}

void gameSceneManager::registerGlobalOBJ(const std::string& keyName, engine::Node* obj) {
    auto [it, added] = GlobalOBJ.insert_or_assign(keyName, engine::NodeRef(obj));
    if (!added) log().info("已经存在相同KEY,已经替换 ", keyName);
}

// An object already marked for destruction counts as absent, though its reference still resolves.
engine::Node* gameSceneManager::FindGlobalOBJ(const std::string& keyName) const {
    auto it = GlobalOBJ.find(keyName);
    if (it == GlobalOBJ.end()) return nullptr;
    engine::Node* obj = it->second.get();
    return obj && !obj->destroyPending() ? obj : nullptr;
}

engine::Node* gameSceneManager::showPanel(const std::string& panelName, bool heidLastPanel,
                                          bool aotodestory) {
    // The advert is tied to opening a panel, not to the moment the time runs out. The flag and
    // count are reset first, so the next interval starts from zero.
    if (canShowInterstitial) {
        canShowInterstitial = false;
        nowTime = 0;
        startInterstitialCount();
        showInterstitialAdvert(world());
    }
    uiManager::ResetTiptip(world());
    // In case 2 the folder is "game2/scene/".
    std::string path = "game" + std::to_string(GameManager::statics(world()).cur_level) + "/scene/";
    return PanelManager::GetInstance(world()).Load(path, changeName(panelName), heidLastPanel,
                                                   aotodestory);
}

void gameSceneManager::lastPanel(bool showInit, bool dele) {
    PanelManager::GetInstance(world()).lastPanel(showInit, dele);
}

void gameSceneManager::heidPanel(bool dele) {
    PanelManager::GetInstance(world()).heidPanel(dele);
}

// Names outside the table pass unchanged. For a listed one the index is appended: "s13_guizi2"
// with index 1 becomes "s13_guizi2_1".
std::string gameSceneManager::changeName(const std::string& name) const {
    auto it = RandomOPLIst.find(name);
    if (it == RandomOPLIst.end()) return name;
    int variant = randomVariantIndex(world(), it->second, randomVariantCount(it->second));
    return name + "_" + std::to_string(variant);
}

// Any running count is cancelled first, so two timers never add to nowTime together. The first
// step runs at once; if it already ends the interval, as with a length of 0, no repeating call is
// made.
void gameSceneManager::startInterstitialCount() {
    cancelInvoke(interstitialCountId_);
    showInterstitialTimer();
    interstitialCountId_ =
        canShowInterstitial ? 0 : invokeRepeating(1, 1, [this] { showInterstitialTimer(); });
}

// With a length of 60 the immediate step makes nowTime 1 and the steps at 1 to 59 seconds bring it
// to 60; the step at 60 seconds then sets the flag and stops the timer.
void gameSceneManager::showInterstitialTimer() {
    if (nowTime == showInterstitialTime) {
        canShowInterstitial = true;
        cancelInvoke(interstitialCountId_);
        interstitialCountId_ = 0;
        return;
    }
    ++nowTime;
}

void gameSceneManager::getItem(const std::string& name) {
    playSoundEffect(world(), "music/getItem");
    getItem(name, true);
}

// The unnamed flag is not read: this overload is silent for true and false alike, and the one
// above adds the sound.
void gameSceneManager::getItem(const std::string& name, bool) {
    if (uiManager* ui = bar(world()))
        ui->addItem(name);
    else
        log().warn("请初始化uiManager！", name);
}

void gameSceneManager::getItem(engine::Node* item, const std::string& itemName,
                               bool dontDestoryItemByLoad, int useTimes) {
    uiManager* ui = bar(world());
    if (!ui) {
        log().warn("请初始化uiManager！");
        return;
    }
    ui->GetItem(item, itemName, dontDestoryItemByLoad, useTimes);
}

// The selection is cleared even when there is no bar. Unlike showItemUsed, this asks the bar to
// delete the item.
void gameSceneManager::useItem(const std::string& name, bool voide) {
    if (voide) playSoundEffect(world(), "music/useItem");
    seleOBJ.reset();
    if (uiManager* ui = bar(world()))
        ui->deleItem(name);
    else
        log().warn("请初始化uiManager！", name);
}

void gameSceneManager::showItemUsed(const std::string& name, bool gone, bool voide) {
    if (voide) playSoundEffect(world(), "music/useItem");
    seleOBJ.reset();
    if (uiManager* ui = bar(world()))
        ui->showItemUsed(name, gone);
    else
        log().warn("请初始化uiManager！", name);
}

void gameSceneManager::ClearselectItem(engine::Node* go) {
    if (uiManager* ui = bar(world())) ui->clearSeleObj(go);
    seleOBJ.reset();
}

// With nothing selected the view panel is not opened at all.
void gameSceneManager::onMagnifierClick() {
    if (seleOBJ) lookItem();
}

void gameSceneManager::lookItem() {
    // The reference empties once the panel is destroyed, so a panel still up is reused and a
    // closed one is loaded again.
    if (!itemShowPanel) itemShowPanel = showPanel("itemShow", true, true);
    engine::Node* selected = seleOBJ.get();
    if (!selected) {
        log().info("gameSceneManager: no item selected to look at");
        return;
    }
    // The selected object's name serves as the item name.
    if (engine::Node* panel = itemShowPanel.get()) panel->sendMessage("showItem", selected->name());
}

}  // namespace game

/*
 * Keeps the player's progress in preferences, and the current level and settings in per-world
 * statics. loadLevel and goHome set cur_level before they load the loading scene. The component
 * does the start-up work in start, including the connectivity timer, and survives scene loads; the
 * static progress functions need just the world, not a live component.
 */
#include "game/core/game_manager.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/core/data_folder_notice.h"
#include "game/core/game_prefs.h"
#include "game/core/panel_manager.h"
#include "game/core/remote_switch.h"

namespace game {

namespace {
constexpr int kTargetFrameRate = 30;
constexpr float kConnectivityFirstCheck = 2.0f;
constexpr float kConnectivityInterval = 1.0f;
constexpr float kAdvertInterval = 400.0f;

// Draws the per-installation variants that are missing; both reads come before either write.
void drawMissingVariants(engine::World& world) {
    auto& p = gamePrefs(world);
    int variant = p.getInt("rundom_numb", -1);
    int variant1 = p.getInt("rundom_numb_1", -1);
    // Here -1 stands for a missing key. Each key is tested by itself, so a variant already stored
    // keeps its value while the other is drawn.
    if (variant == -1) p.setInt("rundom_numb", world.random().range(0, 4));
    if (variant1 == -1) p.setInt("rundom_numb_1", world.random().range(0, 5));
}
}  // namespace

GameManager& GameManager::GetInstance(engine::World& world) {
    auto& s = statics(world);
    if (!s.instance) {
        engine::Node* n = world.createNode("GameManager");
        s.instance = n->add<GameManager>();
    }
    return *s.instance;
}

GameManagerStatics& GameManager::statics(engine::World& world) {
    auto& s = world.classState<GameManagerStatics>();
    // The flag, not the content of the settings, tells whether they were read, so the resources
    // are asked once per world.
    if (!s.settingsRead) {
        s.settingsRead = true;
        s.settings = readGameSettings(world.resources());
        s.MoreGameURL = s.settings.moreGameUrl;
    }
    return s;
}

engine::Prefs& GameManager::prefs() {
    return gamePrefs(world());
}

void GameManager::awake() {
    auto& s = statics(world());
    // A manager placed in a scene registers itself here, so GetInstance does not make another; a
    // later one leaves the first in place.
    if (!s.instance) s.instance = this;
}

void GameManager::start() {
    fetchRemoteSwitch(world());
    world().time().targetFrameRate = kTargetFrameRate;
    world().dontDestroyOnLoad(&node());
    attachBackButton(node());
    drawMissingVariants(world());
    showDataFolderNotice(world());
    // The id is kept because checkConnectivity ignores a call that carries a different one.
    NetTimeId = startGameTimer(*this, kConnectivityFirstCheck, kConnectivityInterval,
                               [this](int id) { checkConnectivity(id); });
}

int GameManager::randomVariant(engine::World& world, const std::string& key) {
    if (key != "rundom_numb" && key != "rundom_numb_1") return 0;
    auto& p = gamePrefs(world);
    // Covers a call that comes before start has drawn the variants.
    if (!p.hasKey(key)) drawMissingVariants(world);
    return p.getInt(key, 0);
}

void GameManager::checkConnectivity(int timerId) {
    auto& s = statics(world());
    // The panel reference is the guard against a second panel: the timer keeps running, but
    // nothing is loaded while the reference is set.
    if (timerId != NetTimeId || s.NoNetPanelOBJ) return;
    // A world without a platform counts as connected.
    if (!world().platform() || world().platform()->internetReachable()) return;
    s.NoNetPanelOBJ = loadUnder("Prefabs/public/NoNetPanel", "Canvas_ui/Root");
}

void GameManager::loadLevel(engine::World& world, int level) {
    auto& s = statics(world);
    // The level is not clamped: with Max_level 8, a request for 9 sets IsPassOver, and 9 still
    // becomes the current level.
    if (level > s.Max_level) SetIsPassOver(world);
    s.cur_level = level;
    SetCurLevel(world, level);
    world.loadScene("loading");
}

void GameManager::passLevel(engine::World& world, int level) {
    // Must come before loadLevel, which overwrites cur_level. Passing level 3 unlocks 4, whichever
    // level is loaded next.
    UnlockLevel(world, statics(world).cur_level + 1);
    loadLevel(world, level);
}

void GameManager::passLevel_sly3(engine::World& world, int) {
    // cur_level stays as it is here, unlike in passLevel, which goes on to set it through
    // loadLevel.
    UnlockLevel(world, statics(world).cur_level + 1);
    world.loadScene("Passloading");
}

void GameManager::goHome(engine::World& world) {
    // The marker goes into cur_level alone; the stored curLevel keeps the last level, so
    // GetCurLevel still returns it.
    statics(world).cur_level = kHomeMarker;
    world.loadScene("loading");
}

void GameManager::UnlockLevel(engine::World& world, int level) {
    gamePrefs(world).setInt("levelUnlock" + std::to_string(level), 1);
}

int GameManager::GetLevelState(engine::World& world, int level) {
    // A level without a key reads as 0, so it counts as locked until UnlockLevel writes its 1.
    return gamePrefs(world).getInt("levelUnlock" + std::to_string(level), 0);
}

void GameManager::SetPassLevel(engine::World& world, int level) {
    gamePrefs(world).setInt("isPassLevel" + std::to_string(level), 1);
}

bool GameManager::GetPassLevel(engine::World& world, int level) {
    return gamePrefs(world).getInt("isPassLevel" + std::to_string(level), 0) == 1;
}

void GameManager::SetIsPassOver(engine::World& world) {
    gamePrefs(world).setInt("IsPassOver", 1);
}

int GameManager::GetIsPassOver(engine::World& world) {
    return gamePrefs(world).getInt("IsPassOver", 0);
}

void GameManager::SetIsPassOver_7(engine::World& world) {
    gamePrefs(world).setInt("IsPassOver_7", 1);
}

int GameManager::GetIsPassOver_7(engine::World& world) {
    return gamePrefs(world).getInt("IsPassOver_7", 0);
}

void GameManager::SetCurLevel(engine::World& world, int level) {
    gamePrefs(world).setInt("curLevel", level);
}

int GameManager::GetCurLevel(engine::World& world) {
    return gamePrefs(world).getInt("curLevel", 1);
}

void GameManager::SetCurScene(engine::World& world, int n) {
    // The key follows the stored curLevel, not cur_level, so each level remembers its own scene:
    // with curLevel 3 the value goes to curScene_3. SetCurLevel must therefore run before a new
    // level's scene is saved.
    gamePrefs(world).setInt("curScene_" + std::to_string(GetCurLevel(world)), n);
}

int GameManager::GetCurScene(engine::World& world) {
    return gamePrefs(world).getInt("curScene_" + std::to_string(GetCurLevel(world)), 27);
}

void GameManager::SetCurSceneTX(engine::World& world, const std::string& name) {
    gamePrefs(world).setString("curSceneTX_" + std::to_string(GetCurLevel(world)), name);
}

std::string GameManager::GetCurSceneTX(engine::World& world) {
    return gamePrefs(world).getString("curSceneTX_" + std::to_string(GetCurLevel(world)), "");
}

void GameManager::levelGameScene() {
    if (TimerID != 0) cancelGameTimer(*this, TimerID);
    // Back to 0, the no-timer id, so that a later call does not cancel the same timer again.
    TimerID = 0;
}

void GameManager::upDataADTime() {
    // The old timer goes first, so a call during the interval starts the 400 afresh instead of
    // leaving two timers running.
    if (TimerID != 0) cancelGameTimer(*this, TimerID);
    // The expiry has no effect of its own; the running timer only marks the interval.
    TimerID = startGameTimer(*this, kAdvertInterval, kAdvertInterval, [](int) {});
}

}  // namespace game

/*
 * Moves the game between its start, loading, home and game scenes according to the current level
 * in GameManager's statics. The first loader waits a moment and applies sceneAfterLoading; both
 * loaders also change scene on a message, going by the level's sign alone.
 */
#include "game/core/scene_loading.h"

#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"

namespace game {

namespace {
constexpr float kLoadingSeconds = 1.0f;

void changeSceneBySign(engine::World& world) {
    int level = GameManager::statics(world).cur_level;
    // Level 0 loads nothing, so the current scene stays.
    if (level > 0)
        world.loadScene(kGameScene);
    else if (level < 0)
        world.loadScene(kHomeScene);
}
}  // namespace

std::string sceneAfterLoading(int curLevel, int maxLevel) {
    // With a maximum of 5, level 5 opens the game, while 6, 0 and negative levels go home.
    return curLevel > maxLevel || curLevel <= 0 ? kHomeScene : kGameScene;
}

void toStartScene::start() {
    startAdService(world());
    // Set before the load, because the loading scene's loader reads it to choose where to go.
    GameManager::statics(world()).cur_level = GameManager::kHomeMarker;
    world().loadScene(kLoadingScene);
}

SceneLoadManager::SceneLoadManager() {
    onMessage("onLoadeOver", [this](const engine::MessageArg&) { onLoadeOver(); });
}

void SceneLoadManager::start() {
    invoke(kLoadingSeconds, [this] {
        auto& s = GameManager::statics(world());
        world().loadScene(sceneAfterLoading(s.cur_level, s.Max_level));
    });
}

void SceneLoadManager::changeScene() {
    changeSceneBySign(world());
}

SceneLoadManager2::SceneLoadManager2() {
    onMessage("onLoadeOver", [this](const engine::MessageArg&) { onLoadeOver(); });
}

void SceneLoadManager2::start() {
    world().resources().clearCache();
}

void SceneLoadManager2::changeScene() {
    changeSceneBySign(world());
}

}  // namespace game

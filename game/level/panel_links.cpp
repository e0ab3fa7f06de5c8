/*
 * Passes registry and panel requests on to the level scene manager, or falls back to a warning,
 * null or the plain panel manager when the world has none. Callers therefore need no check for a
 * loaded game scene.
 */
#include "game/level/panel_links.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"
#include "game/level/game_scene_manager.h"

namespace game {

void registerLevelObject(engine::World& world, const std::string& name, engine::Node& object) {
    if (gameSceneManager* level = gameSceneManager::instance(world))
        level->registerGlobalOBJ(name, &object);
    else
        world.log().warn("no level scene manager to register ", name, " with");
}

engine::Node* findLevelObject(engine::World& world, const std::string& name) {
    gameSceneManager* level = gameSceneManager::instance(world);
    return level ? level->FindGlobalOBJ(name) : nullptr;
}

engine::Node* showLevelPanelOnTop(engine::World& world, const std::string& panelName,
                                  bool hideLastPanel, bool autoDestroy) {
    if (gameSceneManager* level = gameSceneManager::instance(world))
        return level->showPanel(panelName, hideLastPanel, autoDestroy);
    // Outside a game scene: the same panel, without adverts or variants.
    std::string path = "game" + std::to_string(GameManager::statics(world).cur_level) + "/scene/";
    // With cur_level 3 the path is "game3/scene/"; the panel name follows as a separate argument.
    return PanelManager::GetInstance(world).Load(path, panelName, hideLastPanel, autoDestroy);
}

// Both managers take the same two flags, so the plain panel manager can stand in when there is no
// level manager.
void backToLastPanel(engine::World& world, bool showInit, bool dele) {
    if (gameSceneManager* level = gameSceneManager::instance(world))
        level->lastPanel(showInit, dele);
    else
        PanelManager::GetInstance(world).lastPanel(showInit, dele);
}

}  // namespace game

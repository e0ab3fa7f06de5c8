#include "game/level/panel_links.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"

namespace game {

namespace {
// Stands in for the level scene manager's registry until that manager is connected here.
struct LevelObjects {
    std::map<std::string, engine::NodeRef, std::less<>> byName;
};
}  // namespace

void registerLevelObject(engine::World& world, const std::string& name, engine::Node& object) {
    auto& objects = world.classState<LevelObjects>().byName;
    if (objects.contains(name)) world.log().info("已经存在相同KEY,已经替换");
    objects[name] = &object;
}

engine::Node* findLevelObject(engine::World& world, const std::string& name) {
    auto& objects = world.classState<LevelObjects>().byName;
    auto it = objects.find(name);
    return it == objects.end() ? nullptr : it->second.get();
}

engine::Node* showLevelPanelOnTop(engine::World& world, const std::string& panelName,
                                  bool hideLastPanel, bool autoDestroy) {
    std::string path = "game" + std::to_string(GameManager::statics(world).cur_level) + "/scene/";
    return PanelManager::GetInstance(world).Load(path, panelName, hideLastPanel, autoDestroy);
}

void backToLastPanel(engine::World& world, bool showInit, bool dele) {
    PanelManager::GetInstance(world).lastPanel(showInit, dele);
}

}  // namespace game

/*
 * Builds extensionless icon paths: "g1_key" in case 2 gives "item2/g1_key". Only the existence
 * test names ".png", and the default's own existence is not checked.
 */
#include "game/level/item_icon.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"

namespace game {

std::string itemIconPath(engine::World& world, const std::string& itemName) {
    std::string folder = "item" + std::to_string(GameManager::statics(world).cur_level) + "/";
    std::string path = folder + itemName;
    if (world.resources().exists(path, {".png"})) return path;
    world.log().warn("没有找到资源,已经加载默认图标，请检查！！！", itemName);
    return folder + "default";
}

}  // namespace game

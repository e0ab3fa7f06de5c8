#pragma once

#include <string>

namespace engine {
class World;
}

namespace game {

// The picture of an inventory item in the current case, "item" + case + "/" + name; when that is
// missing, the case's "default" icon, with a diagnostic.
std::string itemIconPath(engine::World& world, const std::string& itemName);

}  // namespace game

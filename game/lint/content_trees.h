#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game::lint {

// Builds every scene and template of the content (settings left out) and calls `fn` with each
// tree's file and root.
void forEachContentTree(
    engine::World& world,
    const std::function<void(const std::string& file, const engine::Node& root)>& fn);

}  // namespace game::lint

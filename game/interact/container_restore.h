#pragma once

#include <cstdint>

namespace engine {
class Node;
}

namespace game {

// Shows each direct child of `parent` that carries a container with a saved-visibility key
// exactly when its saved OP state (level, scene, the container's default) says so. With
// `shrinkHiddenPopups` a hidden closable container is also set to scale 0, so that a later
// pop-in starts from nothing.
void restoreContainerChildren(engine::Node& parent, std::int32_t level, std::int32_t scene,
                              bool shrinkHiddenPopups);

}  // namespace game

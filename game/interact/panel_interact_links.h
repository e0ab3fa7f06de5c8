#pragma once

// What the container panels read of the containers on their children, in one place, so that the
// controllers depend on these three settings and not on the whole container base.

#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace game {

// The saved-visibility settings of a container.
struct ContainerVisibility {
    std::string saveOpenInfoKey;
    bool DefaultValue = false;
    bool isCanClose = false;
};

// The settings of the container on `node`; nullopt when the node carries none.
std::optional<ContainerVisibility> containerVisibility(const engine::Node& node);

}  // namespace game

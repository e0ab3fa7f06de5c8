#pragma once

// What the container panels read of the containers on their children. The container base is
// built elsewhere, so this is the one place that knows its type; connecting it changes only
// panel_interact_links.cpp.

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

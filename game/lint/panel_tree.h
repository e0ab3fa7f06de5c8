#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace game::lint {

// One built panel of a case and the keys of its nodes ("<panel>/<path below the root>").
struct PanelTree {
    std::string name;  // the panel's resource name, "scene27", "s27_guizi1"
    std::string file;  // its content file
    std::unique_ptr<engine::Node> root;
};

// The key of a node of a built panel; "" for a node outside every panel.
std::string nodeKey(const std::vector<PanelTree>& panels, const engine::Node* node);

// The panel holding `node`, or null.
const PanelTree* panelOf(const std::vector<PanelTree>& panels, const engine::Node* node);

// Whether the node starts visible: its saved visibility default for a container that saves one,
// else the scene data's `active`.
bool startsVisible(const engine::Node& node);

// `node` and every parent below the panel root, nearest first.
std::vector<const engine::Node*> chainToRoot(const engine::Node& node);

}  // namespace game::lint

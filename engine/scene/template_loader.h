#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Node;
class World;

// Most nodes one build (a template with everything it includes, or a scene) may make; past it the
// build is refused with one diagnostic. A template that includes itself is skipped where it does.
inline constexpr std::size_t kMaxTemplateNodes = 20000;

// Builds the detached node tree of the template at a resource path; null (and a diagnostic) when
// it is missing or unusable. Components are created but not awake until the tree is attached.
std::unique_ptr<Node> buildTemplate(World& world, const std::string& path);

// Builds one tree from a node object; `what` names the source in diagnostics.
std::unique_ptr<Node> buildTree(World& world, const nlohmann::json& node, const std::string& what);

// The roots of a scene file: { "roots": [ node, ... ] }. References in a scene are paths that start
// with a root's name.
std::vector<std::unique_ptr<Node>> buildScene(World& world, const nlohmann::json& scene,
                                              const std::string& what);

}  // namespace engine

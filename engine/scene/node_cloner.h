#pragma once

#include <memory>

namespace engine {

class Node;
class World;

// Deep copy of a subtree, detached: names, activity, transforms and every described component
// field; node references into the subtree point at the copies, others stay as they are.
std::unique_ptr<Node> cloneTree(World& world, const Node& source);

}  // namespace engine

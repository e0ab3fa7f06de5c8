#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class World;
class Node;

struct TapTarget {
    bool ok = false;
    std::string problem;  // why the node cannot be tapped
    Vec2 point;           // canvas units
};

// Where a player would tap to reach the node at `path`: its centre, if the node exists, is shown
// on a canvas, is on screen, and is what the pointer would hit there (or something inside it, or a
// parent of it).
TapTarget tapTargetFor(World& world, const std::string& path);

// Shown: active in the hierarchy and below an active canvas root.
bool isShown(const Node& node);

}  // namespace engine

#pragma once

#include <functional>

#include "engine/tween/ease.h"

namespace engine {
class Node;
}

namespace game {

// The opening and closing scale of panels, in all axes. `done` runs once when the scale has
// ended or was cut short, but not when the node went first.
void tweenPanelScale(engine::Node& node, float to, float seconds, engine::Ease ease,
                     std::function<void()> done = {});

}  // namespace game

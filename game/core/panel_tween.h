#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace game {

enum class PanelEase { OutBack, InBack };

// The opening and closing scale of panels. `done` runs when the scale has ended or was cut
// short. Until the engine has tweens the scale is reached at once.
void tweenPanelScale(engine::Node& node, float to, float seconds, PanelEase ease,
                     std::function<void()> done = {});

}  // namespace game

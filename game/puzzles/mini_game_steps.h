#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {
class baseGuizi;
}

namespace game::minigame {

// The number a key's object is named by ("7"); none for any other name.
std::optional<int> keyNumber(const engine::Node* key);

// `fn` runs on a tap of `button` (the pointer hook's click); nothing for a missing button.
void onTap(engine::Node* button, std::function<void(engine::Node*)> fn);

// Moves and turns replace whatever tween still runs on the node, so fast taps never leave it
// between two targets.
void slideTo(engine::World& world, engine::Node* node, engine::Vec3 to, float seconds);
void turnTo(engine::World& world, engine::Node* node, float degrees, float seconds);

// Shows the first `count` children of `root` and hides the rest.
void showFirst(engine::Node* root, int count);

// Hides every child of `root`.
void hideChildren(engine::Node* root);

// Whether the sub-goal the puzzle marks when solved (its CallOverMethodString) is saved as done:
// a puzzle that stays on show once solved is then solved already when rebuilt after a restart.
bool solvedEarlier(baseGuizi& puzzle);

// Lit and unlit pictures only show a state: taps on them belong to the key beneath.
void passTapsThrough(engine::Node* root);

}  // namespace game::minigame

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

class baseGuizi;

// The steps that the placement interactables share.
namespace placement {

// The item name of the selected bar slot; "" when nothing is selected.
std::string selectedItem(engine::World& world);

bool listed(const std::vector<std::string>& names, std::string_view name);

// Alpha and scale 0 at once, then both to 1 over 0.3 s with an out-back ease.
void popIn(engine::Node& picture);

// Whether every child is shown (an empty root counts as complete), or at least one is.
bool allChildrenShown(const engine::Node& root);
bool anyChildShown(const engine::Node& root);

// The selected slot's icon flies from the bar to `target`, laid into `into` (the interactable),
// and is gone when it arrives after `seconds`.
void flyIcon(engine::World& world, engine::Node& into, const engine::Node& target, float seconds);

// The item is put in the preference store under the scene of the reported scene panel; false
// (with the warning) when the reported object is not one.
bool savePutInPrefs(baseGuizi& container, const std::string& item);

// Items that stay in the bar wherever they are put.
bool neverConsumed(std::string_view item);

}  // namespace placement
}  // namespace game

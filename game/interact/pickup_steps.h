#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/node_ref.h"

namespace engine {
class Node;
}

namespace game {

class baseGuizi;

// One tappable item of a pickup interactable.
struct PickupSlot {
    engine::NodeRef item;         // the picture tapped: "mask/item", "mask1/item", "mask2/item"
    engine::NodeRef showItemGet;  // the picture that flies into the bar: "itemGet", "itemGet1", ...
    std::string GetItemName;
    bool dontDestoryItemByLoad = false;
    int useTimes = 1;
};

namespace pickup {

// Finds the pictures, hides those beyond `itemCount` and every flying picture, sends taps on the
// item pictures to `onTap`, and shows each named item exactly when it was not taken yet.
void prepare(baseGuizi& owner, std::span<PickupSlot> slots, int itemCount,
             std::function<void(engine::Node*)> onTap);

// The slot whose item picture is `tapped`; null for anything else.
PickupSlot* slotOf(std::span<PickupSlot> slots, const engine::Node* tapped);

// Hides the picture, takes the item into the inventory and saves it as taken in this level.
void take(baseGuizi& owner, PickupSlot& slot);

bool anyItemShown(std::span<const PickupSlot> slots);

// Hides the scene panel's own picture of the item; false when it is missing.
bool hideScenePicture(baseGuizi& owner, const std::string& prefix, const std::string& name);

// Once all are taken: the completion is earned (its rows saved now), then the sliding part
// "move/1" goes back home and `done` shows it when it arrives; without one, after 0.5 s.
void finish(baseGuizi& owner, bool move, std::function<void()> done);

// The sliding part "move/1" goes to `to` when the interactable opens.
void slideOut(baseGuizi& owner, engine::Vec3 to);

}  // namespace pickup
}  // namespace game

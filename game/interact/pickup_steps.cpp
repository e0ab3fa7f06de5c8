/*
 * Shared steps for interactables that hold up to three items to pick up. prepare binds the
 * caller's slots to their pictures and restores what was taken before; a tap is then matched by
 * slotOf and carried out by take. Which pictures are active tells what is left on screen, while
 * the database remembers it between visits. Once nothing is left, finish earns the completion and
 * delays its showing.
 */
#include "game/interact/pickup_steps.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "game/interact/base_guizi.h"
#include "game/interact/interact_links.h"
#include "game/level/new_event_interface.h"
#include "game/save/sql_facade.h"

namespace game::pickup {

namespace {
// The index is the slot number in both tables, so they must stay the same length and order.
constexpr std::array<const char*, 3> kItemPaths{"mask/item", "mask1/item", "mask2/item"};
constexpr std::array<const char*, 3> kFlyingPaths{"itemGet", "itemGet1", "itemGet2"};
constexpr float kSlideSeconds = 0.5f;
}  // namespace

void prepare(baseGuizi& owner, std::span<PickupSlot> slots, int itemCount,
             std::function<void(engine::Node*)> onTap) {
    engine::Node& self = owner.node();
    for (std::size_t i = 0; i < slots.size() && i < kItemPaths.size(); ++i) {
        PickupSlot& slot = slots[i];
        // A reference set beforehand is kept when the path is not found.
        if (engine::Node* picture = self.find(kItemPaths[i])) slot.item = picture;
        if (engine::Node* flying = self.find(kFlyingPaths[i])) slot.showItemGet = flying;
        // With `itemCount` 1, slots 1 and 2 are hidden; 0 counts as 1, so the first slot is not
        // hidden here.
        if (slot.item && int(i) >= std::max(itemCount, 1)) slot.item->setActive(false);
        if (slot.showItemGet) slot.showItemGet->setActive(false);
        if (slot.item) NewEventInterface::AddOnEvent(slot.item.get(), onTap, "onClick");
    }
    for (std::size_t i = 0; i < slots.size() && int(i) < std::max(itemCount, 1); ++i) {
        PickupSlot& slot = slots[i];
        // Without a name there is no saved state to ask for, so the picture keeps the visibility
        // it has.
        if (slot.GetItemName.empty() || !slot.item) continue;
        bool taken = owner.db().GetGetItemState(slot.GetItemName, owner.LevelInGame);
        slot.item->setActive(!taken);
    }
}

PickupSlot* slotOf(std::span<PickupSlot> slots, const engine::Node* tapped) {
    for (PickupSlot& slot : slots)
        if (tapped && slot.item == tapped) return &slot;
    return nullptr;
}

void take(baseGuizi& owner, PickupSlot& slot) {
    // Hidden first, so anyItemShown no longer counts this item as soon as take returns.
    if (slot.item) slot.item->setActive(false);
    engine::World& world = owner.world();
    interactLinks(world).getItem(world, slot.showItemGet.get(), slot.GetItemName,
                                 slot.dontDestoryItemByLoad, slot.useTimes);
    owner.db().ChangeGetItemState(slot.GetItemName, owner.LevelInGame, true);
}

bool anyItemShown(std::span<const PickupSlot> slots) {
    return std::any_of(slots.begin(), slots.end(),
                       [](const PickupSlot& s) { return s.item && s.item->activeSelf(); });
}

bool hideScenePicture(baseGuizi& owner, const std::string& prefix, const std::string& name) {
    // Searched under the reported object, not under the owner; a missing reported object also
    // gives false.
    engine::Node* picture = owner.CallObj ? owner.CallObj->find(prefix + name) : nullptr;
    if (!picture) return false;
    picture->setActive(false);
    return true;
}

void finish(baseGuizi& owner, bool move, std::function<void()> done) {
    // Earned before the wait, so the saved result does not depend on the slide being played to its
    // end.
    owner.earnCompletion();
    engine::Node* part = move ? owner.node().find("move/1") : nullptr;
    if (move && !part) owner.log().warn(owner.node().name(), " has no sliding part move/1");
    if (part) {
        owner.world().tweens().move(part, engine::Vec3{0, 0, 0}, kSlideSeconds).onComplete(done);
        return;
    }
    // Waits as long as the slide would take, so `done` comes after the same delay with or without
    // a sliding part.
    owner.afterSeconds(kSlideSeconds, [done](int) { done(); });
}

void slideOut(baseGuizi& owner, engine::Vec3 to) {
    if (engine::Node* part = owner.node().find("move/1"))
        owner.world().tweens().move(part, to, kSlideSeconds);
    else
        owner.log().warn(owner.node().name(), " has no sliding part move/1");
}

}  // namespace game::pickup

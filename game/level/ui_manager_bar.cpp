// The inventory bar of the in-game UI: slots, selection, removal and the pickup flight.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/level/game_scene_manager.h"
#include "game/level/item_icon.h"
#include "game/level/level_links.h"
#include "game/level/new_event_interface.h"
#include "game/level/ui_manager.h"
#include "game/save/sqlite_tt.h"

namespace game {

namespace {
// A slot's node name is its state: this name means free, any other is the item it holds. An item
// must therefore never be called this.
constexpr const char* kEmptySlot = "item";
constexpr const char* kIcon = "daoju";
constexpr const char* kHighlight = "Image_jihuo";
constexpr float kFlightStage = 0.5f;
constexpr float kFlightScale = 2;

void showChild(engine::Node* slot, const char* name, bool shown) {
    if (engine::Node* n = slot->find(name)) n->setActive(shown);
}

// A flying copy must not catch the taps meant for what it passes over.
void stopCatchingTaps(engine::Node& n) {
    // Covers each graphic on the node and then goes down through its children, since one graphic
    // left catching taps would be enough to block what lies below.
    for (std::size_t i = 0; i < n.componentCount(); ++i)
        if (auto* g = dynamic_cast<engine::Graphic*>(n.component(i))) g->raycastTarget = false;
    for (engine::Node* c : n.children())
        stopCatchingTaps(*c);
}
}  // namespace

// Indices 0 to 5 reuse the slots already in the list; index 6 and up, or a missing child, get a
// copy of the template. The caller must have checked itemRoot. Null means there was no template to
// copy.
engine::Node* uiManager::slotAt(int index) {
    if (index < kFirstSlots)
        if (engine::Node* existing = itemRoot->child(std::size_t(index))) return existing;
    if (!itemClone) {
        log().warn("uiManager: no slot template \"item\" for slot ", index + 1);
        return nullptr;
    }
    engine::Node* slot = world().instantiate(*itemClone, itemRoot.get());
    slot->setActive(true);
    return slot;
}

void uiManager::listenToSlot(engine::Node* slot) {
    engine::Ref<uiManager> self(this);
    NewEventInterface::AddOnEvent(
        slot,
        [self](engine::Node* go) {
            if (self) self->selectItem(go);
        },
        "ButtononClick");
}

void uiManager::listenToEmptySlots() {
    if (!itemRoot) return;
    for (engine::Node* slot : itemRoot->children())
        if (slot->name() == kEmptySlot) listenToSlot(slot);
}

// The name given here is what selectItem later reads to choose the close-up and caption, and what
// showItemUsed searches for when the item goes.
void uiManager::fillSlot(engine::Node* slot, const std::string& name) {
    slot->setName(name);
    if (engine::Node* icon = slot->find(kIcon)) {
        if (auto* image = icon->get<engine::Image>()) image->sprite = itemIconPath(world(), name);
        icon->setActive(true);
    }
    listenToSlot(slot);
}

// An empty slot still answers a tap: it clears the selection.
void uiManager::emptySlot(engine::Node* slot) {
    showChild(slot, kIcon, false);
    showChild(slot, kHighlight, false);
    // Old handlers go first, because listenToSlot adds a new one below.
    if (auto* button = slot->get<engine::Button>()) button->onClick.clear();
    slot->setName(kEmptySlot);
    listenToSlot(slot);
}

// The name list and itemCount grow together, so the new item's slot index is itemCount - 1. An
// item already held is refused, as names identify slots.
void uiManager::initAddItem(const std::string& name) {
    if (!itemRoot) {
        log().warn("uiManager: no bar to put ", name, " in");
        return;
    }
    if (holds(name)) {
        log().info("uiManager: ", name, " is in the bar already");
        return;
    }
    itemListName.push_back(name);
    ++itemCount;
    if (engine::Node* slot = slotAt(itemCount - 1)) fillSlot(slot, name);
    // Up to six slots keep the fixed height of 574, which is exactly 6 * 94 + 10. A seventh gives
    // 7 * 94 + 10 = 668.
    setListHeight(itemRoot->childCount() < kFirstSlots + 1
                      ? kShortListHeight
                      : itemCount * kSlotHeight + kListPadding);
}

// The bar is asked first, so the database does not spend a use on an item the player is not shown
// to hold. UseItem's result then decides whether the slot goes.
void uiManager::deleItem(const std::string& name) {
    if (!holds(name)) {
        log().warn("没有该道具--", name);
        return;
    }
    showItemUsed(name, SQLManager::GetInstance(world()).db().UseItem(name));
}

void uiManager::showItemUsed(const std::string& name, bool gone) {
    auto held = std::find(itemListName.begin(), itemListName.end(), name);
    if (held == itemListName.end() || !itemRoot) {
        log().warn("没有该道具--", name);
        return;
    }
    if (!gone) return;  // uses remain
    itemListName.erase(held);
    clearItemCaption(world(), name);
    --itemCount;
    // With six slots or fewer the nodes stay and the items move up: removing B from A, B, C leaves
    // A, C and an empty slot. Beyond six, the item's own slot is destroyed instead.
    if (itemRoot->childCount() < kFirstSlots + 1) {
        refillSlots();
    } else {
        for (engine::Node* slot : itemRoot->children())
            if (slot->name() == name) {
                // Destroyed at once because childCount is read again just below: going from seven
                // slots to six must take the short-list branch. The loop has to end here, as the
                // list it walks has changed.
                world().destroyImmediate(slot);
                break;
            }
    }
    if (itemRoot->childCount() < kFirstSlots + 1) {
        // Back to the top of a list that no longer scrolls.
        itemRoot->setPosition(itemRoot->position().x, 0);
        itemRoot->setSize({itemRoot->size().x, kShortListHeight});
        layoutSlots();
    } else {
        setListHeight(itemCount * kSlotHeight + kListPadding);
    }
    // Hidden whichever item was selected; the next tap on a filled slot brings it back.
    if (lookBtn && lookBtn->activeSelf()) lookBtn->setActive(false);
}

bool uiManager::holds(const std::string& name) const {
    return itemRoot &&
           std::find(itemListName.begin(), itemListName.end(), name) != itemListName.end();
}

// Rewrites the slots in the order of itemListName, so the removed name must be out of the list
// before this runs.
void uiManager::refillSlots() {
    for (engine::Node* slot : itemRoot->children())
        emptySlot(slot);
    for (std::size_t i = 0; i < itemListName.size(); ++i)
        if (engine::Node* slot = slotAt(int(i))) fillSlot(slot, itemListName[i]);
}

void uiManager::setListHeight(float height) {
    // Positions are centres: keep the top edge where it is, as the list grows downwards.
    engine::Vec2 size = itemRoot->size();
    engine::Vec3 at = itemRoot->position();
    // Growing from 574 to 668 moves the centre down by 47 while the half height grows by 47, so
    // the top edge stays put. The slots are laid out last because their places depend on the new
    // size.
    itemRoot->setPosition(at.x, at.y + (size.y - height) / 2);
    itemRoot->setSize({size.x, height});
    layoutSlots();
}

// Places slots from the top down around the centre of the list. At height 574 the first centre is
// 287 - 5 - 47 = 235, the next 141, and the sixth -235.
void uiManager::layoutSlots() {
    float top = itemRoot->size().y / 2 - kListPadding / 2;
    float y = top - kSlotHeight / 2;
    for (engine::Node* slot : itemRoot->children()) {
        slot->setPosition(0, y);
        y -= kSlotHeight;
    }
}

// Highlights are cleared on all slots before one is set, which keeps the selection to a single
// slot. An empty slot loses its highlight again and drops the level's selection; a filled one
// becomes the selection before its close-up and caption are run.
void uiManager::selectItem(engine::Node* go) {
    if (!go) return;
    playSoundEffect(world(), "music/lookItem");
    clearSeleObj(go);
    showChild(go, kHighlight, true);
    gameSceneManager* level = gameSceneManager::instance(world());
    if (go->name() == kEmptySlot) {
        showChild(go, kHighlight, false);
        if (level) level->seleOBJ.reset();
        return;
    }
    if (level) level->seleOBJ = go;
    if (lookBtn) lookBtn->setActive(true);
    runItemEvents(go->name());
    showItemCaption(world(), go->name());
}

void uiManager::clearSeleObj(engine::Node*) {
    if (!itemRoot) return;
    for (engine::Node* slot : itemRoot->children())
        showChild(slot, kHighlight, false);
}

// The item is written to the database at once, while the scene manager hears of it only after the
// flight, two stages of half a second. Without a node to fly it is told straight away.
void uiManager::GetItem(engine::Node* item, const std::string& itemName, bool, int useTimes) {
    int level = GameManager::statics(world()).cur_level;
    SQLManager::GetInstance(world()).db().AddItem(itemName, level, useTimes);
    gameSceneManager* scene = gameSceneManager::instance(world());
    if (!item) {
        if (scene)
            scene->getItem(itemName);
        else
            log().warn("uiManager: no level scene manager to take ", itemName);
        return;
    }
    // Read before copying and set again afterwards, so the copy starts where the item was seen
    // although it now hangs below the UI node.
    engine::Vec2 onScreen = item->worldPosition();
    engine::Node* copy = world().instantiate(*item, &node());
    copy->setWorldPosition(onScreen);
    copy->setActive(true);
    stopCatchingTaps(*copy);
    auto& tweens = world().tweens();
    engine::NodeRef flying(copy);
    tweens.move(copy, engine::Vec3{0, 0, 0}, kFlightStage);
    tweens.scale(copy, kFlightScale, kFlightStage).onComplete([this, flying, itemName] {
        if (flying) flyToBar(flying.get(), itemName);
    });
}

// Second stage: shrinks the copy towards the bag if the bar is folded, or towards the list if it
// is open. The height follows the item count: 0 gives 200, 1 gives 100, 3 gives -100, and from 4
// on it stays at -163. Without a bag node the target is the centre.
void uiManager::flyToBar(engine::Node* copy, const std::string& name) {
    engine::Vec2 target{0, 0};
    if (beibao) {
        engine::Vec2 bag = node().toLocalPoint(beibao->worldPosition());
        bool folded = !itemRootShow || !itemRootShow->activeSelf();
        target =
            folded ? bag
                   : engine::Vec2{bag.x, itemCount < 4 ? 100 - (itemCount - 1) * 100.0f : -163.0f};
    }
    auto& tweens = world().tweens();
    engine::NodeRef flying(copy);
    tweens.move(copy, target, kFlightStage);
    tweens.scale(copy, 0, kFlightStage).onComplete([this, flying, name] {
        if (flying) landInBar(flying.get(), name);
    });
}

void uiManager::landInBar(engine::Node* copy, const std::string& name) {
    // Hidden first, so the copy is out of sight while the scene manager takes the item.
    copy->setActive(false);
    if (gameSceneManager* scene = gameSceneManager::instance(world())) scene->getItem(name);
    world().destroy(copy);
}

}  // namespace game

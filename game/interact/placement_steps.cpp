/*
 * The steps for putting the selected bar item on a target: read the selection, refuse it or check
 * the condition, show the picture, save, complete and consume. The functions keep no state of
 * their own; it lives in the target, in its `isOver` flag and in the saved put states. The bar and
 * the scene panel are reached through interactLinks. Consuming belongs at the end, because it
 * clears the selection that flyIcon still reads.
 */
#include "game/interact/placement_steps.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/interact/base_guizi.h"
#include "game/interact/interact_links.h"
#include "game/level/new_event_interface.h"
#include "game/save/game_info_data_manager.h"
#include "game/save/sql_facade.h"

namespace game::placement {

std::string selectedItem(engine::World& world) {
    engine::Node* slot = interactLinks(world).selectedSlot(world);
    return slot ? slot->name() : std::string();
}

bool listed(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void hookClick(baseGuizi& target, engine::NodeRef& clickBtn,
               std::function<void(engine::Node*)> onTap) {
    target.GetOBJ();
    adoptChild(target.node(), "click", clickBtn);
    // Must follow adoptChild: listenForTaps skips an empty reference, so listening earlier would
    // miss a child that was not set beforehand.
    listenForTaps(clickBtn, std::move(onTap));
}

void adoptChild(engine::Node& self, std::string_view name, engine::NodeRef& field) {
    // Without such a child the field keeps the reference it already had.
    if (engine::Node* child = self.findChild(name)) field = child;
}

void listenForTaps(const engine::NodeRef& button, std::function<void(engine::Node*)> onTap) {
    if (button) NewEventInterface::AddOnEvent(button.get(), std::move(onTap), "onClick");
}

void warnSceneMissing(baseGuizi& target) {
    target.log().warn("请添加场景 (", target.node().name(), ")");
}

void warnIfNamedSceneMissing(baseGuizi& target) {
    // An empty name with no object is accepted silently; only a name that led to nothing is
    // reported.
    if (!target.CallObjName.empty() && !target.CallObj) warnSceneMissing(target);
}

void refuseItem(baseGuizi& target, const std::string& item, engine::Signal<>& clickEvent,
                const engine::NodeRef& nothingToPut) {
    playSoundEffect(target.world(), item.empty() ? sound::kNothingHere : sound::kWrongItem);
    clickEvent.emit();
    if (nothingToPut) nothingToPut->setActive(true);
}

bool conditionHolds(baseGuizi& target, engine::Signal<>& cantOPEvent) {
    if (target.GetCanOp()) return true;
    playSoundEffect(target.world(), sound::kLocked);
    cantOPEvent.emit();
    return false;
}

engine::Node* pictureOf(const engine::NodeRef& root, const std::string& item) {
    return root ? root->findChild(item) : nullptr;
}

void showPicture(engine::Node& picture, bool animPut) {
    picture.setActive(true);
    if (animPut) popIn(picture);
}

void popIn(engine::Node& picture) {
    auto& tweens = picture.world().tweens();
    // The start values are set before the tweens, so the picture does not appear at full size
    // first. One without a Graphic only scales.
    picture.setScale({0, 0, 0});
    if (auto* graphic = picture.get<engine::Graphic>()) {
        graphic->color.a = 0;
        tweens.fade(graphic, 1.0f, 0.3f);
    }
    // Only the scale gets this ease, which overshoots 1 and settles back; the fade sets none.
    tweens.scale(&picture, 1.0f, 0.3f).ease(engine::Ease::OutBack);
}

bool allChildrenShown(const engine::Node& root) {
    auto kids = root.children();
    return std::all_of(kids.begin(), kids.end(), [](engine::Node* n) { return n->activeSelf(); });
}

bool anyChildShown(const engine::Node& root) {
    auto kids = root.children();
    // An empty root gives false here but true in allChildrenShown.
    return std::any_of(kids.begin(), kids.end(), [](engine::Node* n) { return n->activeSelf(); });
}

void flyIcon(engine::World& world, engine::Node& into, const engine::Node& target, float seconds) {
    auto& links = interactLinks(world);
    engine::Node* slot = links.selectedSlot(world);
    engine::Node* icon = slot ? slot->findChild("daoju") : nullptr;
    // Nothing selected, or a slot without this child, means no flight at all; callers that wait
    // for the landing must use their own timer.
    if (!icon) return;
    engine::Node* ui = links.inGameUi(world);
    engine::Node* copy = world.instantiate(*icon, ui ? ui : &into);
    if (!copy) return;
    copy->setWorldPosition(icon->worldPosition());
    copy->setParent(&into, true);
    copy->setActive(true);
    // The callback holds a NodeRef and not the raw pointer, because the copy may be destroyed
    // before it arrives, and the reference can then be tested.
    engine::NodeRef flying(copy);
    // This is the position relative to the parent, unlike worldPosition, so the copy lands on
    // `target` only if that is a direct child of `into`, as an adopted "click" is.
    engine::Vec3 to = target.position();
    world.tweens().move(copy, engine::Vec2{to.x, to.y}, seconds).onComplete([&world, flying] {
        if (flying) world.destroy(flying.get());
    });
}

void sendUseMessage(baseGuizi& target, const std::string& method, const std::string& item) {
    if (!method.empty() && target.CallObj) target.CallObj->sendMessage(method, item);
}

bool neverConsumed(std::string_view item) {
    return item == "g1_chuizi";
}

bool savePutInPrefs(baseGuizi& container, const std::string& item) {
    engine::World& world = container.world();
    std::optional<int> scene;
    if (container.CallObj) scene = interactLinks(world).scenePanelScene(*container.CallObj);
    // Empty both without a reported object and when it is no scene panel; nothing is written in
    // either case. Scene 0 passes, since the optional is tested and not its value.
    if (!scene) {
        world.log().warn("请添加场景 (", container.node().name(), ": ", item, " is not saved)");
        return false;
    }
    GameInfoDataManager::GetInstance(world).ChangePutItemState(
        item, *scene, true, GameManager::statics(world).cur_level);
    return true;
}

void consume(engine::World& world, const std::string& item) {
    interactLinks(world).useItem(world, item, true);
}

void completeAfter(baseGuizi& target, bool& isOver, float seconds) {
    // Earned before the delay, so the result is saved even if the player leaves while waiting.
    // Setting `isOver` now lets the target turn away taps during that time.
    target.earnCompletion();
    isOver = true;
    // With 0 or less, onOpen runs inside this call, so the caller's remaining steps come after it.
    if (seconds <= 0)
        target.onOpen();
    else
        target.afterSeconds(seconds, [&target](int) { target.onOpen(); });
}

// Each child must be shown, be `picture` itself or be saved as put. With A shown, B as `picture`
// and C hidden but saved, the result is true; if C is not saved, it is false. A null `picture`
// excuses no child, and an empty root gives true.
bool completeOncePictureShows(baseGuizi& target, const engine::Node& root,
                              const engine::Node* picture) {
    for (engine::Node* child : root.children()) {
        if (child == picture || child->activeSelf()) continue;
        // Put, and still in flight to its place.
        if (target.db().GetPutItemState(child->name(), target.LevelInGame, target.sceneInGame))
            continue;
        return false;
    }
    return true;
}

}  // namespace game::placement

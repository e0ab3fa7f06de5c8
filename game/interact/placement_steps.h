#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node_ref.h"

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

// The first start of a tap target: its reported object, its child "click" as `clickBtn` and
// `onTap` as that child's "onClick" handler.
void hookClick(baseGuizi& target, engine::NodeRef& clickBtn,
               std::function<void(engine::Node*)> onTap);

// `field` becomes the child `name` of `self` when there is one.
void adoptChild(engine::Node& self, std::string_view name, engine::NodeRef& field);

void listenForTaps(const engine::NodeRef& button, std::function<void(engine::Node*)> onTap);

// "请添加场景": always, or only when a reported object is named but missing.
void warnSceneMissing(baseGuizi& target);
void warnIfNamedSceneMissing(baseGuizi& target);

// A tap with no item or a wrong one (`item`, empty for none): `clickEvent`, the nothing-to-put
// object shown, and a sound saying which of the two it was.
void refuseItem(baseGuizi& target, const std::string& item, engine::Signal<>& clickEvent,
                const engine::NodeRef& nothingToPut);

// False, with `cantOPEvent` raised and the locked sound, when the container condition does not
// hold.
bool conditionHolds(baseGuizi& target, engine::Signal<>& cantOPEvent);

// The picture named like `item` under `root`, or null.
engine::Node* pictureOf(const engine::NodeRef& root, const std::string& item);

// Shown at once; with `animPut` popped in.
void showPicture(engine::Node& picture, bool animPut);

// Alpha and scale 0 at once, then both to 1 over 0.3 s with an out-back ease.
void popIn(engine::Node& picture);

// Whether every child is shown (an empty root counts as complete), or at least one is.
bool allChildrenShown(const engine::Node& root);
bool anyChildShown(const engine::Node& root);

// The selected slot's icon flies from the bar to `target`, laid into `into` (the interactable),
// and is gone when it arrives after `seconds`.
void flyIcon(engine::World& world, engine::Node& into, const engine::Node& target, float seconds);

// `method` with the item name to the reported object, when both are set.
void sendUseMessage(baseGuizi& target, const std::string& method, const std::string& item);

// The item is put in the preference store under the scene of the reported scene panel; false
// (with the warning) when the reported object is not one.
bool savePutInPrefs(baseGuizi& container, const std::string& item);

// Items that stay in the bar wherever they are put.
bool neverConsumed(std::string_view item);

// One use of the item, which also clears the selection.
void consume(engine::World& world, const std::string& item);

// The container's completion is earned (its rows saved) and `isOver` set now; the player sees it
// after `seconds`, or at once when it is 0.
void completeAfter(baseGuizi& target, bool& isOver, float seconds);

// Whether every picture under `root` is shown, or saved as put, once `picture` shows: a flying
// item completes the target in the frame of its tap.
bool completeOncePictureShows(baseGuizi& target, const engine::Node& root,
                              const engine::Node* picture);

}  // namespace placement
}  // namespace game

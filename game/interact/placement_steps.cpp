#include "game/interact/placement_steps.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/interact/base_guizi.h"
#include "game/interact/interact_links.h"
#include "game/save/game_info_data_manager.h"

namespace game::placement {

std::string selectedItem(engine::World& world) {
    engine::Node* slot = interactLinks(world).selectedSlot(world);
    return slot ? slot->name() : std::string();
}

bool listed(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void popIn(engine::Node& picture) {
    auto& tweens = picture.world().tweens();
    picture.setScale({0, 0, 0});
    if (auto* graphic = picture.get<engine::Graphic>()) {
        graphic->color.a = 0;
        tweens.fade(graphic, 1.0f, 0.3f);
    }
    tweens.scale(&picture, 1.0f, 0.3f).ease(engine::Ease::OutBack);
}

bool allChildrenShown(const engine::Node& root) {
    auto kids = root.children();
    return std::all_of(kids.begin(), kids.end(), [](engine::Node* n) { return n->activeSelf(); });
}

bool anyChildShown(const engine::Node& root) {
    auto kids = root.children();
    return std::any_of(kids.begin(), kids.end(), [](engine::Node* n) { return n->activeSelf(); });
}

void flyIcon(engine::World& world, engine::Node& into, const engine::Node& target, float seconds) {
    auto& links = interactLinks(world);
    engine::Node* slot = links.selectedSlot(world);
    engine::Node* icon = slot ? slot->findChild("daoju") : nullptr;
    if (!icon) return;
    engine::Node* ui = links.inGameUi(world);
    engine::Node* copy = world.instantiate(*icon, ui ? ui : &into);
    if (!copy) return;
    copy->setWorldPosition(icon->worldPosition());
    copy->setParent(&into, true);
    copy->setActive(true);
    engine::NodeRef flying(copy);
    engine::Vec3 to = target.position();
    world.tweens().move(copy, engine::Vec2{to.x, to.y}, seconds).onComplete([&world, flying] {
        if (flying) world.destroy(flying.get());
    });
}

bool neverConsumed(std::string_view item) {
    return item == "g1_chuizi";
}

bool savePutInPrefs(baseGuizi& container, const std::string& item) {
    engine::World& world = container.world();
    std::optional<int> scene;
    if (container.CallObj) scene = interactLinks(world).scenePanelScene(*container.CallObj);
    if (!scene) {
        world.log().warn("请添加场景 (", container.node().name(), ": ", item, " is not saved)");
        return false;
    }
    GameInfoDataManager::GetInstance(world).ChangePutItemState(
        item, *scene, true, GameManager::statics(world).cur_level);
    return true;
}

}  // namespace game::placement

#include "game/interact/put_item_op_xwj.h"

#include <array>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/interact/guizi_text.h"
#include "game/interact/interact_links.h"
#include "game/interact/placement_steps.h"
#include "game/level/new_event_interface.h"
#include "game/save/sql_facade.h"

namespace game {

namespace {
struct Slide {
    const char* item;
    const char* key;    // preference key set to 1 once the slide was seen
    const char* event;  // evidence event recorded with it
};
constexpr std::array<Slide, 7> kSlides{{
    {"g1_bolipian_xueye_hailun", "g1_blq_1", "p4_5_血液"},
    {"g1_bolipian_xueye_luodeni", "g1_blq_2", "p1_7_血迹"},
    {"g1_bolipian_xueye_xinuo", "g1_blq_3", "p6_4_血液"},
    {"g1_bolipian_zhiwen_faerman", "g1_blq_4", "p4_6_指纹"},
    {"g1_bolipian_zhiwen_haidao", "g1_blq_5", "p1_5_指纹"},
    {"g1_bolipian_zhiwen_wanda", "g1_blq_6", "p5_5_指纹"},
    {"g1_bopian_shiwu", "g1_blq_7", "p3_6_液体版"},
}};
}  // namespace

void putItem_op_xwj::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("click_btn", click_btn);
    f("itemRoot", itemRoot);
    f("useItems", useItems);
    f("callUseItemMethod", callUseItemMethod);
    f("不销毁道具", keepItem);
    f("isOver", isOver);
    f("putFlyAnim", putFlyAnim);
    f("animPut", animPut);
    f("noNothingToPutOBJ", noNothingToPutOBJ);
    f("useList", useList);
}

void putItem_op_xwj::onEnable() {
    baseGuizi::onEnable();
    if (!started_) firstEnable();
}

void putItem_op_xwj::firstEnable() {
    started_ = true;
    GetOBJ();
    if (engine::Node* root = node().findChild("itemRoot")) itemRoot = root;
    if (engine::Node* click = node().findChild("click")) click_btn = click;
    if (click_btn)
        NewEventInterface::AddOnEvent(
            click_btn.get(), [this](engine::Node* go) { Click(go); }, "onClick");
    useList = splitAt(useItems, ',');
    if (!CallObj) log().warn("请添加场景 (", node().name(), ")");
}

void putItem_op_xwj::Click(engine::Node*) {
    if (isOver) return;
    if (!CallObjName.empty() && !CallObj) log().warn("请添加场景 (", node().name(), ")");
    std::string item = placement::selectedItem(world());
    if (item.empty() || !placement::listed(useList, item)) {
        clickEvent.emit();
        if (noNothingToPutOBJ) noNothingToPutOBJ->setActive(true);
        return;
    }
    if (!GetCanOp()) {
        cantOPEvent.emit();
        return;
    }
    place(item);
}

void putItem_op_xwj::place(const std::string& item) {
    playButtonSound(world());
    engine::Node* picture = itemRoot ? itemRoot->findChild(item) : nullptr;
    if (putFlyAnim) {
        if (click_btn) placement::flyIcon(world(), node(), *click_btn, 0.5f);
        engine::NodeRef shown(picture);
        afterSeconds(0.5f, [this, shown](int id) { op11(id, shown.get()); });
    } else if (picture) {
        picture->setActive(true);
        if (animPut) placement::popIn(*picture);
    }
    if (!callUseItemMethod.empty() && CallObj) CallObj->sendMessage(callUseItemMethod, item);
    db().ChangePutItemState(item, LevelInGame, sceneInGame, true);
    if (!putFlyAnim && checkIsOk()) completeAfter(animPut ? 0.5f : 0.0f);
    if (!keepItem && !placement::neverConsumed(item))
        interactLinks(world()).useItem(world(), item, true);
}

bool putItem_op_xwj::checkIsOk() {
    return itemRoot && placement::allChildrenShown(*itemRoot);
}

void putItem_op_xwj::op11(int, const engine::MessageArg& userdata) {
    if (engine::Node* picture = engine::argNode(userdata)) showSlide(*picture);
    if (allSlidesPut()) completeAfter(animPut ? 0.3f : 0.0f);
}

void putItem_op_xwj::showSlide(engine::Node& picture) {
    picture.setActive(true);
    if (!animPut) return;
    auto* graphic = picture.get<engine::Graphic>();
    if (!graphic) {
        log().warn(picture.name(), " under ", node().name(), " has no picture to fade");
        return;
    }
    engine::NodeRef shown(&picture);
    world().tweens().fade(graphic, 1.0f, 0.3f).onComplete([this, shown] {
        if (!shown) return;
        shown->setActive(false);
        recordEvidence(shown->name());
    });
}

void putItem_op_xwj::recordEvidence(const std::string& slide) {
    for (const Slide& s : kSlides) {
        if (slide != s.item) continue;
        if (engine::Prefs* prefs = world().prefs()) prefs->setInt(s.key, 1);
        GameManager& core = GameManager::GetInstance(world());
        core.setEventIsOk(s.event);
        core.showUpdataSJ();
        return;
    }
}

bool putItem_op_xwj::allSlidesPut() {
    for (const Slide& s : kSlides)
        if (!db().GetPutItemState(s.item, LevelInGame, sceneInGame)) return false;
    return true;
}

void putItem_op_xwj::completeAfter(float seconds) {
    auto complete = [this](int) {
        onOpen();
        isOver = true;
    };
    if (seconds <= 0)
        complete(0);
    else
        afterSeconds(seconds, complete);
}

}  // namespace game

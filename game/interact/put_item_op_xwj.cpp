/*
 * Puts slides into a target and, when animPut is set, fades each one in, hides it again and
 * records its evidence. Click hands the item to the shared placement step, and op11 shows the
 * arriving picture and tests for completion. Because faded slides end up hidden, completion is
 * read from the saved put states and not from the pictures.
 */
#include "game/interact/put_item_op_xwj.h"

#include <array>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/interact/guizi_text.h"
#include "game/interact/picture_placement.h"
#include "game/save/sql_facade.h"

namespace game {

namespace {
struct Slide {
    const char* item;
    const char* key;    // preference key set to 1 once the slide was seen
    const char* event;  // evidence event recorded with it
};
// Serves both the evidence lookup and the completion test. The item texts must equal the picture
// names, and an added row becomes one more slide that has to be put.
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
    placement::describePictureTarget(f, *this);
}

void putItem_op_xwj::start() {
    firstEnable();
}

void putItem_op_xwj::firstEnable() {
    placement::hookClick(*this, click_btn, [this](engine::Node* go) { Click(go); });
    placement::adoptChild(node(), "itemRoot", itemRoot);
    useList = splitAt(useItems, ',');
    if (!CallObj) placement::warnSceneMissing(*this);
}

void putItem_op_xwj::Click(engine::Node*) {
    if (isOver) return;
    std::string item = placement::listedSelection(*this);
    if (item.empty() || !placement::conditionHolds(*this, cantOPEvent)) return;
    placement::placePicture(*this, item, placement::pictureOf(itemRoot, item));
}

// Looks only at visible pictures, so with animPut it can be false although every slide is saved.
bool putItem_op_xwj::checkIsOk() {
    return itemRoot && placement::allChildrenShown(*itemRoot);
}

// Unlike the plain target, a slide seen after its flight records its evidence, and completion
// waits for all seven slides rather than all pictures.
bool putItem_op_xwj::completesOnceShown(const engine::Node*) {
    return allSlidesPut();
}

void putItem_op_xwj::op11(int, const engine::MessageArg& userdata) {
    if (engine::Node* picture = engine::argNode(userdata)) showSlide(*picture);
    // The 0.3 seconds equal the fade time in showSlide; a shorter delay would let completion come
    // before the last slide has been seen.
    if (allSlidesPut()) placement::completeAfter(*this, isOver, animPut ? 0.3f : 0.0f);
}

void putItem_op_xwj::showSlide(engine::Node& picture) {
    picture.setActive(true);
    // Without the animation the picture simply stays visible, and no evidence is recorded.
    if (!animPut) return;
    auto* graphic = picture.get<engine::Graphic>();
    if (!graphic) {
        log().warn(picture.name(), " under ", node().name(), " has no picture to fade");
        return;
    }
    // The node may be destroyed during the fade, so the callback holds a reference it can test.
    engine::NodeRef shown(&picture);
    world().tweens().fade(graphic, 1.0f, 0.3f).onComplete([this, shown] {
        if (!shown) return;
        shown->setActive(false);
        recordEvidence(shown->name());
    });
}

void putItem_op_xwj::recordEvidence(const std::string& slide) {
    // A picture whose name is not in the table records nothing.
    for (const Slide& s : kSlides) {
        if (slide != s.item) continue;
        // The preference store may be absent; the event is recorded either way.
        if (engine::Prefs* prefs = world().prefs()) prefs->setInt(s.key, 1);
        GameManager& core = GameManager::GetInstance(world());
        core.setEventIsOk(s.event);
        core.showUpdataSJ();
        return;
    }
}

// Stops at the first slide not saved for this level and scene, so six of seven is still false.
bool putItem_op_xwj::allSlidesPut() {
    for (const Slide& s : kSlides)
        if (!db().GetPutItemState(s.item, LevelInGame, sceneInGame)) return false;
    return true;
}

}  // namespace game

/*
 * Decides whether the evidence of a page is complete and shows or hides the first child
 * accordingly. The answer is read from the prefs each time the object is enabled, so nothing is
 * cached between showings.
 */
#include "game/story/show_xiong_shou.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "engine/scene/node.h"
#include "game/core/game_prefs.h"

namespace game {

namespace {
// The events of each victim's page, as the story records them; several belong to two pages.
using Page = std::initializer_list<std::string_view>;
// The strings are the prefs keys themselves and must match them byte for byte. A shared event
// counts for both its pages: "p1_5_指纹" is needed by pages 1 and 2.
const std::array<Page, showXiongShou::kPages> kEvidencePages{{
    {"p1_开灯", "p1_2_门口血", "p1_3_尸体", "p1_4_钢刀", "p1_5_指纹", "p1_6_工牌", "p1_7_血迹"},
    {"p2_1_木桶", "p2_2_看到眼睛", "p2_3_看到尸体", "p2_4_子弹壳", "p1_5_指纹", "p2_6_手枪"},
    {"p3_1_厨师尸体", "p3_3_一锅有毒食物", "p3_4_厨师手里的毒药", "p3_6_液体版", "p3_7_航海日记"},
    {"p4_1_窗户中看到2具尸体", "p4_2_血液轨迹", "p4_3_捆起来的尸体", "p4_4_一把刀", "p4_5_血液",
     "p4_6_指纹"},
    {"p4_1_窗户中看到2具尸体", "p5_2_干瘪的尸体", "p5_3_水壶", "p5_4_工牌", "p5_5_指纹"},
    {"p6_1_一具尸体", "p6_2_绳子", "p6_3_工牌", "p6_4_血液"},
    {"p7_1_尸体", "p7_2_尸体手套", "p7_3_工牌", "p7_4_纸条", "p4_6_指纹"},
}};
}  // namespace

void showXiongShou::describe(engine::Fields& f) {
    f("pageIndex", pageIndex);
}

bool showXiongShou::pageIsOK(engine::World& world, int page) {
    // The default pageIndex of 0 ends here, so a component without a page keeps its child hidden.
    if (page < 1 || page > kPages) return false;
    engine::Prefs& prefs = gamePrefs(world);
    // Pages count from 1 and the array from 0. An event without a stored value reads as 0 and
    // fails the page.
    for (std::string_view event : kEvidencePages[std::size_t(page - 1)])
        if (prefs.getInt(std::string(event), 0) == 0) return false;
    return true;
}

std::vector<std::string> showXiongShou::pageEvents(int page) {
    std::vector<std::string> events;
    if (page < 1 || page > kPages) return events;
    for (std::string_view event : kEvidencePages[std::size_t(page - 1)])
        events.emplace_back(event);
    return events;
}

bool showXiongShou::check() {
    return pageIsOK(world(), pageIndex);
}

void showXiongShou::onEnable() {
    if (engine::Node* content = node().child(0)) content->setActive(check());
}

}  // namespace game

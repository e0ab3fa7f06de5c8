/*
 * Runs a puzzle of switches that each light some segments and may darken another, solved when all
 * are lit. The only state is which children of "root" are active: Click applies a row of the
 * switch table through show and then looks at the nodes themselves.
 */
#include "game/puzzles/g1_segments.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/interact/placement_steps.h"
#include "game/puzzles/mini_game_steps.h"

namespace game {

namespace {
// What each switch does: the segments it lights, then the one it darkens (0: none).
struct SwitchRow {
    int shows[2];
    int hides;
};
// With segments 1 to 5 all dark, switches 3, 4, 2, 1 solve it: 3 and 5 are lit, then 4 joins, then
// 2, then 1. Switch 1 comes last because switch 2 darkens segment 1.
constexpr SwitchRow kSwitches[5] = {
    {{1, 0}, 0}, {{2, 3}, 1}, {{5, 3}, 4}, {{4, 0}, 2}, {{2, 5}, 3}};
}  // namespace

void g1_::onEnable() {
    baseGuizi::onEnable();
    if (!isInit_) setUp();
}

void g1_::setUp() {
    isInit_ = true;
    root = node().findChild("root");
    if (!root) log().warn("g1_ ", node().name(), ": no segments \"root\"");
    for (int n = 1; n <= 5; ++n)
        minigame::onTap(node().findChild("btn" + std::to_string(n)),
                        [this](engine::Node* go) { Click(go); });
    reStartBtn = node().findChild("reStartBtn");
    minigame::onTap(reStartBtn.get(), [this](engine::Node* go) { reStartClick(go); });
}

void g1_::show(int segment, bool shown) {
    // Zero fills unused places in the table and must not cause a warning.
    if (segment == 0) return;
    engine::Node* s = root ? root->findChild(std::to_string(segment)) : nullptr;
    if (s)
        s->setActive(shown);
    else
        log().warn("g1_ ", node().name(), ": no segment ", segment);
}

void g1_::Click(engine::Node* go) {
    int n = 0;
    for (int i = 1; i <= 5 && go; ++i)
        if (go->name() == "btn" + std::to_string(i)) n = i;
    if (n == 0) return;
    playButtonSound(world());
    const SwitchRow& row = kSwitches[n - 1];
    for (int s : row.shows)
        show(s, true);
    show(row.hides, false);
    // The child count keeps an empty root from passing as solved.
    if (root && root->childCount() > 0 && placement::allChildrenShown(*root) && GetCanOp())
        onOpen();
}

void g1_::reStartClick(engine::Node*) {
    playButtonSound(world());
    minigame::hideChildren(root.get());
}

}  // namespace game

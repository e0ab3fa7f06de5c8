/*
 * Runs three gauges that buttons raise and lower by fixed amounts until they show the wanted
 * reading. Every change, from a button, a restart or a new showing, goes through setValues, which
 * limits the values and redraws all three gauges together.
 */
#include "game/puzzles/g1_gauges.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/puzzles/mini_game_steps.h"

namespace game {

namespace {
constexpr std::int32_t kUnits = 6;
// What each button adds to the three gauges.
constexpr std::int32_t kChanges[3][3] = {{3, -2, 0}, {-2, 0, -1}, {0, 1, 2}};

// What goes beyond a limit is lost, not carried: from 2, 5, 4 the third button gives 2, 6, 6, and
// a second tap changes nothing.
std::int32_t within(std::int32_t v) {
    return std::clamp(v, 0, kUnits);
}
}  // namespace

void g1_btnClickGame::onEnable() {
    baseGuizi::onEnable();
    if (!isInit) setUp();
    // Has to follow setUp, which finds the roots that setValues draws on.
    setValues(2, 5, 4);
}

void g1_btnClickGame::setUp() {
    isInit = true;
    for (std::size_t i = 0; i < root.size(); ++i) {
        root[i] = node().findChild("root" + std::to_string(i + 1));
        if (!root[i]) log().warn("g1_btnClickGame ", node().name(), ": no gauge root", i + 1);
    }
    for (int n = 1; n <= 3; ++n)
        minigame::onTap(node().findChild("btn" + std::to_string(n)),
                        [this](engine::Node* go) { Click(go); });
    reStartBtn = node().findChild("reStart");
    minigame::onTap(reStartBtn.get(), [this](engine::Node* go) { reStartClick(go); });
}

// The gauges always show their values, whatever changed them.
void g1_btnClickGame::setValues(std::int32_t a, std::int32_t b, std::int32_t c) {
    start1 = within(a);
    start2 = within(b);
    start3 = within(c);
    minigame::showFirst(root[0].get(), start1);
    minigame::showFirst(root[1].get(), start2);
    minigame::showFirst(root[2].get(), start3);
}

void g1_btnClickGame::Click(engine::Node* go) {
    int n = 0;
    for (int i = 1; i <= 3 && go; ++i)
        if (go->name() == "btn" + std::to_string(i)) n = i;
    // A null node or one with another name leaves n at 0, which would index before the table.
    if (n == 0) return;
    playButtonSound(world());
    const auto& d = kChanges[n - 1];
    setValues(start1 + d[0], start2 + d[1], start3 + d[2]);
    // One way from 2, 5, 4 is buttons 1, 2, 1, 3, 2: 5, 3, 4, then 3, 3, 3, then 6, 1, 3, then 6,
    // 2, 5, then 4, 2, 4.
    if (start1 == 4 && start2 == 2 && start3 == 4 && GetCanOp()) onOpen();
}

void g1_btnClickGame::reStartClick(engine::Node*) {
    playButtonSound(world());
    setValues(2, 5, 4);
}

}  // namespace game

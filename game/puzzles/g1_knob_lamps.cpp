/*
 * Turns a knob one step per tap and lights the number of lamps listed for that step. star1 is the
 * state from which both the angle and the lamps are derived, and reaching the winning step opens
 * the container.
 */
#include "game/puzzles/g1_knob_lamps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/puzzles/mini_game_steps.h"

namespace game {

namespace {
constexpr float kTurnSeconds = 0.2f;
constexpr std::int32_t kWinningStep = 9;
}  // namespace

void g1_s1_zhuananniu::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("jiaodu", jiaodu);
    f("arr", arr);
}

void g1_s1_zhuananniu::onEnable() {
    baseGuizi::onEnable();
    if (!isInit_) setUp();
}

void g1_s1_zhuananniu::setUp() {
    isInit_ = true;
    btn1 = node().findChild("1");
    lightRoot = node().findChild("lightRoot");
    if (!btn1 || !lightRoot)
        log().warn("g1_s1_zhuananniu ", node().name(), ": needs a knob \"1\" and \"lightRoot\"");
    // Matches the starting step 0, from which Click works out every angle.
    if (btn1) btn1->setRotation({0, 0, 0});
    minigame::onTap(btn1.get(), [this](engine::Node* go) { Click(go); });
}

// A knob of small steps goes round past the end of `arr`: it then stays at the last entry.
int g1_s1_zhuananniu::litAt(std::int32_t step) const {
    // An empty list would give the clamp below an upper limit of -1, under its lower one.
    if (arr.empty()) return 0;
    std::size_t i = std::size_t(std::clamp<std::int32_t>(step, 0, std::int32_t(arr.size()) - 1));
    return std::max(arr[i], 0);
}

void g1_s1_zhuananniu::Click(engine::Node*) {
    playButtonSound(world());
    float next = jiaodu * float(star1 + 1);
    // At 30 degrees, step 11 stands at 330 and the next tap would reach 360, so it returns to 0.
    // Step 9 is reachable only while jiaodu is under 40 degrees either way, since 9 * 40 is
    // already a full turn.
    star1 = (next <= -360 || next >= 360) ? 0 : star1 + 1;
    minigame::turnTo(world(), btn1.get(), jiaodu * float(star1), kTurnSeconds);
    minigame::showFirst(lightRoot.get(), litAt(star1));
    if (star1 == kWinningStep) onOpen();
}

}  // namespace game

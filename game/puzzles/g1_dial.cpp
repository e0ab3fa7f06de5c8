/*
 * Checks a code entered on a dial, turning the pointer to each digit tapped. The first showing
 * picks the answer by the stored variant and loads it into the entry sequence, which Click1 then
 * feeds key by key until it reports completion.
 */
#include "game/puzzles/g1_dial.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/core/game_prefs.h"
#include "game/puzzles/mini_game_steps.h"

namespace game {

namespace {
constexpr float kTurnSeconds = 0.1f;
}

click_by_one_by_g1_czs::click_by_one_by_g1_czs() {
    onMessage("Click1", [this](const engine::MessageArg& a) { Click1(engine::argNode(a)); });
}

void click_by_one_by_g1_czs::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("Answerstrs", Answerstrs);
}

void click_by_one_by_g1_czs::onEnable() {
    baseGuizi::onEnable();
    if (!isInit) setUp();
}

void click_by_one_by_g1_czs::setUp() {
    isInit = true;
    int variant = gamePrefs(world()).getInt("rundom_numb", 0);
    // The stored number is checked because it indexes the list: with three answers only 0 to 2 are
    // usable.
    if (variant < 0 || std::size_t(variant) >= Answerstrs.size()) {
        log().warn("click_by_one_by_g1_czs ", node().name(), ": no answer for variant ", variant,
                   " among ", Answerstrs.size(), "; the first is used");
        variant = 0;
    }
    Answerstr = Answerstrs.empty() ? "" : Answerstrs[std::size_t(variant)];
    entry.setAnswer(Answerstr);
    item = node().findChild("item");
    reStart = node().findChild("reStart");
    minigame::onTap(reStart.get(), [this](engine::Node* go) { reStartClick(go); });
    if (minigame::solvedEarlier(*this)) {
        isOver = true;
        markCompletedEarlier();
    }
}

void click_by_one_by_g1_czs::Click1(engine::Node* go) {
    if (isOver || !isInit) return;
    auto digit = minigame::keyNumber(go);
    if (!digit || *digit < 0 || *digit > 9) return;
    // Digit 0 points to 45 degrees, 1 to 0 and 3 to -90. The pointer turns for wrong digits too,
    // so it gives no hint.
    minigame::turnTo(world(), item.get(), 45.0f - 45.0f * float(*digit), kTurnSeconds);
    playButtonSound(world());
    if (entry.enter(go->name()) != EntrySequence::Result::Complete) return;
    log().info("click_by_one_by_g1_czs ", node().name(), ": the dial is right");
    // The sequence has already started over here, so if GetCanOp refuses, the whole code must be
    // entered again.
    if (GetCanOp()) {
        onOpen();
        isOver = true;
    }
}

void click_by_one_by_g1_czs::reStartClick(engine::Node*) {
    entry.index = 0;
    // Zero degrees is also where digit 1 points.
    minigame::turnTo(world(), item.get(), 0, kTurnSeconds);
}

}  // namespace game

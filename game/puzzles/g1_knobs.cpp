/*
 * Checks a code in which three of the keys are knobs that also turn when tapped. Click1 moves the
 * knob and passes the key's name to test, which asks the entry sequence and sends the knobs back
 * unless the entry was right but not the last. The steps in star and the sequence's index are
 * cleared together in reset, so the knobs show only taps of the current attempt.
 */
#include "game/puzzles/g1_knobs.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "game/core/core_links.h"
#include "game/puzzles/mini_game_steps.h"

namespace game {

namespace {
constexpr float kTurnSeconds = 0.2f;
constexpr int kStepDegrees = 30;
}  // namespace

click_by_one_by_r_g1::click_by_one_by_r_g1() {
    onMessage("Click1", [this](const engine::MessageArg& a) { Click1(engine::argNode(a)); });
}

void click_by_one_by_r_g1::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("Answerstr", Answerstr);
}

void click_by_one_by_r_g1::onEnable() {
    baseGuizi::onEnable();
    if (!isInit_) setUp();
    if (!isOver) reset();
}

void click_by_one_by_r_g1::setUp() {
    isInit_ = true;
    entry.setAnswer(Answerstr);
    for (std::size_t i = 0; i < btn.size(); ++i) {
        btn[i] = node().find("btn/" + std::to_string(i + 1));
        if (!btn[i]) log().warn("click_by_one_by_r_g1 ", node().name(), ": no knob btn/", i + 1);
    }
    rstartBtn = node().findChild("rstartBtn");
    minigame::onTap(rstartBtn.get(), [this](engine::Node* go) { restartClick(go); });
    // Checked before onEnable decides on the reset, so a puzzle solved earlier is left alone.
    if (minigame::solvedEarlier(*this)) {
        isOver = true;
        markCompletedEarlier();
    }
}

void click_by_one_by_r_g1::Click1(engine::Node* go) {
    if (isOver || !isInit_) return;
    auto number = minigame::keyNumber(go);
    if (!number || *number < 0 || *number > 9) return;
    playButtonSound(world());
    if (*number >= 1 && *number <= 3) {
        std::size_t k = std::size_t(*number - 1);
        int next = star[k] + 1;
        // Step 11 is 330 degrees; one more would be 360 and becomes 0.
        star[k] = kStepDegrees * next >= 360 ? 0 : next;
        minigame::turnTo(world(), btn[k].get(), float(kStepDegrees * star[k]), kTurnSeconds);
    }
    // Comes after the turn because test may reset: the other way round, a wrong knob would be sent
    // back and then turned to step 1.
    test(go->name());
}

void click_by_one_by_r_g1::test(const std::string& key) {
    auto result = entry.enter(key);
    if (result == EntrySequence::Result::Right) return;
    if (result == EntrySequence::Result::Complete) {
        log().info("click_by_one_by_r_g1 ", node().name(), ": the code is right");
        if (GetCanOp()) {
            onOpen();
            isOver = true;
        }
    }
    // Reached after a wrong entry and after a complete one, even if GetCanOp refused to open.
    reset();
}

void click_by_one_by_r_g1::reset() {
    entry.index = 0;
    for (std::size_t k = 0; k < btn.size(); ++k) {
        star[k] = 0;
        minigame::turnTo(world(), btn[k].get(), 0, kTurnSeconds);
    }
}

void click_by_one_by_r_g1::restartClick(engine::Node*) {
    playButtonSound(world());
    reset();
    engine::Node* button = rstartBtn.get();
    if (!button) return;
    engine::NodeRef ref(button);
    // Stops a swing still running from an earlier tap, which would compete with the new one.
    world().tweens().kill(button);
    world().tweens().rotate(button, {0, 0, 30}, 0.2f).onComplete([this, ref] {
        // The button may be gone when the first swing ends, so the reference is tested before
        // turning it back.
        if (ref) world().tweens().rotate(ref.get(), {0, 0, 0}, 0.2f);
    });
}

}  // namespace game

/*
 * Runs a slider puzzle from taps: one tap picks a knob, and the arrow buttons then change that
 * knob's entry in curValues and slide it to match. The picture button advances showIndex on its
 * own. A changed slider value leads to test(), which compares the stored values and picture and
 * calls onOpen(). setUp() must come first, since it finds the buttons and sizes curValues.
 */
#include "game/puzzles/g1_sliders.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/puzzles/mini_game_steps.h"

namespace game {

namespace {
constexpr float kNotch = 46;
constexpr float kSlideSeconds = 0.2f;
constexpr int kAnswer[3] = {0, 4, 1};
constexpr std::int32_t kAnswerPicture = 6;
}  // namespace

void g1_s23_xiaoGame::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("btns", btns);
    f("images", images);
    f("max", max);
    f("curValues", curValues);
    f("StartPositions", StartPositions);
}

void g1_s23_xiaoGame::onEnable() {
    baseGuizi::onEnable();
    if (!isInit_) setUp();
}

void g1_s23_xiaoGame::setUp() {
    isInit_ = true;
    if (max.size() < btns.size() || curValues.size() < btns.size() ||
        StartPositions.size() < btns.size())
        log().warn("g1_s23_xiaoGame ", node().name(), ": ", btns.size(),
                   " sliders need as many max, curValues and StartPositions");
    // Gives every knob a value, so code that indexes curValues by knob needs no bounds check; max
    // and StartPositions are not resized and are checked where they are read.
    curValues.resize(btns.size(), 0);
    for (std::size_t i = 0; i < btns.size(); ++i) {
        engine::Node* knob = btns[i].get();
        if (!knob) continue;
        highlight(knob, false);
        minigame::onTap(knob, [this](engine::Node* go) { selectSlider(go); });
    }
    changeBtn = node().findChild("change_btn");
    leftBtn = node().findChild("lift_btn");
    rightBtn = node().findChild("right_btn");
    minigame::onTap(changeBtn.get(), [this](engine::Node* go) { changeClick(go); });
    minigame::onTap(leftBtn.get(), [this](engine::Node* go) { leftClick(go); });
    minigame::onTap(rightBtn.get(), [this](engine::Node* go) { rightClick(go); });
    for (std::size_t i = 0; i < images.size(); ++i)
        if (images[i] && images[i]->activeSelf()) {
            showIndex = std::int32_t(i);
            break;
        }
}

void g1_s23_xiaoGame::highlight(engine::Node* knob, bool shown) {
    if (engine::Node* mark = knob ? knob->child(0) : nullptr) mark->setActive(shown);
}

int g1_s23_xiaoGame::selected() const {
    // The seleTr check keeps an empty selection from matching an empty slot in btns. A result of
    // -1 means no slider is chosen.
    for (std::size_t i = 0; i < btns.size(); ++i)
        if (seleTr && btns[i] == seleTr.get()) return int(i);
    return -1;
}

void g1_s23_xiaoGame::selectSlider(engine::Node* go) {
    playButtonSound(world());
    highlight(seleTr.get(), false);
    seleTr = go;
    highlight(go, true);
}

float g1_s23_xiaoGame::xFor(std::size_t slider) const {
    float start = slider < StartPositions.size() ? StartPositions[slider] : 0;
    // A start of 10 and a value of 4 give 10 + 46 * 4 = 194.
    return start + kNotch * float(curValues[slider]);
}

void g1_s23_xiaoGame::move(int by) {
    int i = selected();
    if (i < 0) return;
    playButtonSound(world());
    std::size_t s = std::size_t(i);
    int highest = s < max.size() ? max[s] : 0;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With a max of 4, a step up from 4 stays 4 and ends without a slide or a test.
    int value = std::clamp(curValues[s] + by, 0, std::max(highest, 0));
    if (value == curValues[s]) return;
    // Stored before the slide because xFor() reads it. The target comes from the value, not from
    // where the knob is now, so taps during a slide add no drift.
    curValues[s] = value;
    engine::Node* knob = btns[s].get();
    minigame::slideTo(world(), knob, {xFor(s), knob->position().y, knob->position().z},
                      kSlideSeconds);
    test();
}

void g1_s23_xiaoGame::leftClick(engine::Node*) {
    move(-1);
}

void g1_s23_xiaoGame::rightClick(engine::Node*) {
    move(+1);
}

void g1_s23_xiaoGame::changeClick(engine::Node*) {
    playButtonSound(world());
    if (images.empty()) return;
    // With seven pictures, 6 goes on to (6 + 1) % 7 = 0.
    showPicture((showIndex + 1) % std::int32_t(images.size()));
}

void g1_s23_xiaoGame::showPicture(std::int32_t index) {
    showIndex = index;
    for (std::size_t i = 0; i < images.size(); ++i)
        if (images[i]) images[i]->setActive(std::int32_t(i) == index);
}

void g1_s23_xiaoGame::test() {
    if (curValues.size() < 3 || showIndex != kAnswerPicture) return;
    for (std::size_t i = 0; i < 3; ++i)
        if (curValues[i] != kAnswer[i]) return;
    onOpen();
}

}  // namespace game

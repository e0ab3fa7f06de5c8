/*
 * Runs a lock of digit wheels in which the digit shown by each text is the only record of a
 * wheel's position. Click() reads the tapped wheel's text, writes the next digit and calls
 * check(), which compares the tested wheels and goes on to success(). The derived lock fills the
 * first answers from a chosen variant and then runs the common start().
 */
#include "game/puzzles/lock_wheels.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/core/core_links.h"
#include "game/interact/guizi_text.h"
#include "game/level/new_event_interface.h"
#include "game/puzzles/puzzle_pieces.h"

namespace game {

namespace {
const char* const kAnswerFields[] = {"", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"};
}

void inputNumbPassWord::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("btnCount", btnCount);
    for (int k = 1; k <= kWheels; ++k)
        f(kAnswerFields[k], a[std::size_t(k)]);
}

void inputNumbPassWord::start() {
    for (int k = 1; k <= kWheels; ++k) {
        engine::Node* wheel = node().findChild(std::to_string(k));
        btn[std::size_t(k)] = wheel;
        if (!wheel) continue;
        text[std::size_t(k)] = wheel->findChild("Text");
        NewEventInterface::AddOnEvent(
            wheel, [this](engine::Node* tr) { Click(tr); }, "onClick");
    }
    if (btnCount < 1 || btnCount > kWheels)
        log().warn(node().name(), ": btnCount ", btnCount, " is not 1 to ", kWheels);
    for (int k = 1; k <= wheelsTested(); ++k)
        if (!digitText(k))
            log().warn(node().name(), ": wheel ", k, " has no text; it never matches");
    isInit = true;
}

void inputNumbPassWord::onEnable() {
    baseGuizi::onEnable();
    // Until start() has run the texts are not found, so a showing before that keeps the digits
    // already there.
    if (!isInit) return;
    for (int k = 1; k <= kWheels; ++k)
        if (engine::Text* t = digitText(k)) t->setText("0");
}

int inputNumbPassWord::wheelsTested() const {
    return std::clamp(btnCount, 1, kWheels);
}

engine::Text* inputNumbPassWord::digitText(int wheel) const {
    engine::Node* n = text[std::size_t(wheel)].get();
    return n ? n->get<engine::Text>() : nullptr;
}

void inputNumbPassWord::Click(engine::Node* tr) {
    if (isOver) return;
    playButtonSound(world());
    for (int k = 1; k <= kWheels; ++k) {
        if (btn[std::size_t(k)].get() != tr) continue;
        engine::Text* t = digitText(k);
        if (!t) return;
        // Text that is no number counts as 0, so the tap shows 1; 12 is held to 9 and turns to 0.
        // Nothing carries into the next wheel.
        int digit = std::clamp(readNumber(t->value).value_or(0), 0, 9);
        t->setText(std::to_string(digit == 9 ? 0 : digit + 1));
        break;
    }
    check();
}

void inputNumbPassWord::check() {
    for (int k = 1; k <= wheelsTested(); ++k) {
        engine::Text* t = digitText(k);
        if (!t || t->value != a[std::size_t(k)]) return;
    }
    success();
}

void inputNumbPassWord::success() {
    // isOver stays false here, so the wheels still turn and a later tap can bring the code up
    // again.
    if (!GetCanOp()) {
        log().info(node().name(), ": the code is right but the lock's conditions are not met");
        return;
    }
    onOpen();
    isOver = true;
}

void inputNumbPassWord_random::describe(engine::Fields& f) {
    inputNumbPassWord::describe(f);
    f("ans", ans);
}

void inputNumbPassWord_random::start() {
    std::vector<int> parts = chosenVariant(*this, ans, "rundom_numb_1", 3);
    // Parts shift by one to fit the answers, which count from 1: 7, 2, 5 become a1 = 7, a2 = 2 and
    // a3 = 5. Parts past the fourth are ignored.
    for (std::size_t i = 0; i < parts.size() && i < 4; ++i)
        a[i + 1] = std::to_string(parts[i]);
    inputNumbPassWord::start();
}

}  // namespace game

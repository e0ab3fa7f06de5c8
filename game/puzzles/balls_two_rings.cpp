/*
 * Runs a puzzle with two rings of balls, held as two lists whose order says which ball lies in
 * which slot. A tap on one of three buttons reaches Click, which changes the lists through turn or
 * exchange; place then moves the balls to their numbered markers, and solved compares ball names
 * with those numbers. Positions follow from the lists and are never read back. Once the puzzle has
 * opened, isOver stops further taps.
 */
#include "game/puzzles/balls_two_rings.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/interact/guizi_text.h"
#include "game/puzzles/mini_game_steps.h"

namespace game {

namespace {
constexpr float kSlideSeconds = 0.2f;
// Slot i of a ring lies at its first marker plus i: left slot 2 is marker 3, right slot 2 is
// marker 9.
constexpr int kLeftFirstMarker = 1, kRightFirstMarker = 7;
// The exchange point: left slot 3 (marker "4") and right slot 0 (marker "7").
constexpr std::size_t kLeftExchangeSlot = 3;

// An unset ball matches no place, so a ring with a gap is not solved.
bool namedBy(const engine::NodeRef& ball, int place) {
    return ball && readNumber(ball->name()) == place;
}
}  // namespace

void g5_game_qiu::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("zuoTrRoot", zuoTrRoot);
    f("youTrRoot", youTrRoot);
}

void g5_game_qiu::onEnable() {
    baseGuizi::onEnable();
    // setUp runs once, so the tap handlers are not attached again each time the node is enabled.
    // It has to come before placeAll, which needs posRoot.
    if (!isInit) setUp();
    placeAll(0);
}

void g5_game_qiu::setUp() {
    posRoot = node().findChild("pos");
    btn1 = node().find("btn/1");
    btn2 = node().find("btn/2");
    btn3 = node().find("btn/3");
    if (!posRoot) log().warn("g5_game_qiu ", node().name(), ": no place markers \"pos\"");
    for (engine::Node* b : {btn1.get(), btn2.get(), btn3.get()})
        minigame::onTap(b, [this](engine::Node* go) { Click(go); });
    isInit = true;
}

engine::Node* g5_game_qiu::marker(int number) const {
    return posRoot ? posRoot->findChild(std::to_string(number)) : nullptr;
}

void g5_game_qiu::placeAll(float seconds) {
    place(zuoTrRoot, kLeftFirstMarker, seconds);
    place(youTrRoot, kRightFirstMarker, seconds);
}

void g5_game_qiu::place(const std::vector<engine::NodeRef>& ring, int firstMarker, float seconds) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        engine::Node* ball = ring[i].get();
        engine::Node* at = marker(firstMarker + int(i));
        // A missing ball or marker costs only its own place; the rest of the ring is still laid
        // out.
        if (!ball || !at) {
            log().warn("g5_game_qiu ", node().name(), ": no ball or marker for place ",
                       firstMarker + int(i));
            continue;
        }
        if (seconds > 0) {
            minigame::slideTo(world(), ball, at->position(), seconds);
        } else {
            // A slide still running would carry the ball away from the position set next.
            world().tweens().kill(ball);
            ball->setPosition(at->position());
        }
    }
}

// The front ball goes to the end and the others move up one slot: 1 2 3 becomes 2 3 1. On false
// nothing has moved, and Click then plays no sound and does not test for the solution.
bool g5_game_qiu::turn(std::vector<engine::NodeRef>& ring, int firstMarker) {
    if (ring.size() < 2) {
        log().warn("g5_game_qiu ", node().name(), ": a ring of ", ring.size(),
                   " balls cannot turn");
        return false;
    }
    engine::NodeRef first = ring.front();
    ring.erase(ring.begin());
    ring.push_back(first);
    place(ring, firstMarker, kSlideSeconds);
    return true;
}

bool g5_game_qiu::exchange() {
    // Slot 3 exists only if the left ring has at least four balls.
    if (zuoTrRoot.size() <= kLeftExchangeSlot || youTrRoot.empty()) {
        log().warn("g5_game_qiu ", node().name(), ": the rings are too small to exchange a ball");
        return false;
    }
    std::swap(zuoTrRoot[kLeftExchangeSlot], youTrRoot.front());
    placeAll(kSlideSeconds);
    return true;
}

void g5_game_qiu::Click(engine::Node* tr) {
    if (isOver || !tr) return;
    bool moved = false;
    if (tr == btn1.get())
        moved = turn(zuoTrRoot, kLeftFirstMarker);
    else if (tr == btn3.get())
        moved = turn(youTrRoot, kRightFirstMarker);
    else if (tr == btn2.get())
        moved = exchange();
    if (moved) playSoundEffect(world(), sound::kPuzzleMove);
    // The solution is tested only after a move. If GetCanOp refuses, isOver stays false, and the
    // puzzle can open only on a later move that leaves both rings in order.
    if (moved && solved() && GetCanOp()) {
        onOpen();
        isOver = true;
    }
}

// The order must match exactly, 1, 2, 3 on the left and 7, 8, 9 on the right and so on; a ring
// that is merely turned by one slot does not count.
bool g5_game_qiu::solved() const {
    for (std::size_t i = 0; i < zuoTrRoot.size(); ++i)
        if (!namedBy(zuoTrRoot[i], kLeftFirstMarker + int(i))) return false;
    for (std::size_t i = 0; i < youTrRoot.size(); ++i)
        if (!namedBy(youTrRoot[i], kRightFirstMarker + int(i))) return false;
    return true;
}

}  // namespace game

/*
 * Slides puzzle pieces between fixed stops along one axis. For each piece, lock holds the index of
 * its stop and up the direction it is heading in. A tap arrives as a "Click1" message; Click1
 * takes the next index from nextIndex and calls moveAndTest, which starts the slide through
 * place() and compares lock with ansPos. The virtual hooks let the vertical variant change the
 * axis, the number of stops, the pop-in and the win condition while it shares the rest.
 */
#include "game/puzzles/picture_slide.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/core/core_links.h"
#include "game/level/event_interface.h"

namespace game {

namespace {
const char* const kLockFields[] = {"", "lock1", "lock2", "lock3", "lock4", "lock5"};
const char* const kUpFields[] = {"", "up1", "up2", "up3", "up4", "up5"};
const char* const kAnsFields[] = {"", "ans1", "ans2", "ans3", "ans4", "ans5"};
// This table has no filler at index 0, unlike the ones above, because stops count from 0 and
// pieces from 1.
const char* const kPosFields[] = {"targetPos1", "targetPos2", "targetPos3", "targetPos4",
                                  "targetPos5"};
constexpr float kPopInSeconds = 0.3f, kDimSeconds = 0.5f, kDimAlpha = 0.7f;
constexpr float kShrinkSeconds = 0.4f, kUndimSeconds = 0.35f;
}  // namespace

// The taps hooked up in start() name this message, and the handler turns its argument into the
// tapped node.
pic_R_L_move::pic_R_L_move() {
    onMessage("Click1", [this](const engine::MessageArg& a) { Click1(engine::argNode(a)); });
}

void pic_R_L_move::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("levelCount", levelCount);
    for (int i = 0; i < positionFields(); ++i)
        f(kPosFields[i], targetPos[std::size_t(i)]);
    for (int k = 1; k <= kPieces; ++k) {
        f(kLockFields[k], lock[std::size_t(k)]);
        f(kUpFields[k], up[std::size_t(k)]);
        f(kAnsFields[k], ansPos[std::size_t(k)]);
    }
    f("btnCount", btnCount);
}

void pic_R_L_move::onEnable() {
    baseGuizi::onEnable();
    // The scale is reset at each showing so that the pop-in plays again; close() also leaves it at
    // 0.
    node().setScale({0, 0, 1});
    world().tweens().scale(&node(), 1.0f, kPopInSeconds).ease(engine::Ease::OutBack);
    if (auto* image = node().get<engine::Image>()) {
        image->color.a = 0;
        world().tweens().fade(image, kDimAlpha, kDimSeconds);
    }
}

void pic_R_L_move::start() {
    Mask = &node();
    openRoot = node().findChild("openRoot");
    mask2 = node().findChild("Image");
    if (popsIn()) {
        EventInterface::AddOnEvent(&node(), &node(), "Click1", "onClick");
        if (mask2) EventInterface::AddOnEvent(mask2.get(), &node(), "Click1", "onClick");
    }
    if (levelCount < 2)
        log().warn(node().name(), ": levelCount ", levelCount, " leaves its pieces nowhere to go");
    // The floor of 0 keeps the range valid for std::clamp below even when levelCount is 0.
    int last = std::max(levelCount - 1, 0);
    for (int k = 1; k <= kPieces; ++k) {
        engine::Node* piece = node().find("op/" + std::to_string(k));
        item_btn[std::size_t(k)] = piece;
        if (!piece) continue;
        EventInterface::AddOnEvent(piece, &node(), "Click1", "onClick");
        int& index = lock[std::size_t(k)];
        if (index < 0 || index > last) {
            log().warn(node().name(), ": piece ", k, " starts at ", index, ", outside 0 to ", last);
            index = std::clamp(index, 0, last);
        }
        moveAndTest(k, false);
    }
}

// With four levels, a piece at index 2 heading up goes 3, 2, 1, 0, 1: the flag flips on the tap
// that leaves an end, so no tap is spent standing still. With fewer than two levels the index
// stays as it is.
int pic_R_L_move::nextIndex(int index, bool& goingDown, int levelCount) {
    if (levelCount < 2) return index;
    if (goingDown) {
        if (index > 0) return index - 1;
        goingDown = false;
        return 1;
    }
    if (index + 1 < levelCount) return index + 1;
    goingDown = true;
    return index - 1;
}

float pic_R_L_move::coordinate(int index) const {
    // An index without a position field gives coordinate 0, which can happen when levelCount is
    // larger than positionFields().
    return index >= 0 && index < positionFields() ? targetPos[std::size_t(index)] : 0;
}

bool pic_R_L_move::solved() const {
    // A btnCount of 0 still compares piece 1, so the test can't pass on nothing.
    int count = std::clamp(btnCount, 1, kPieces);
    for (int k = 1; k <= count; ++k)
        if (lock[std::size_t(k)] != ansPos[std::size_t(k)]) return false;
    return true;
}

void pic_R_L_move::place(int k) {
    engine::Node* piece = item_btn[std::size_t(k)].get();
    if (!piece) return;
    float to = coordinate(lock[std::size_t(k)]);
    // The old slide ends first, so a quick second tap carries on from where the piece is now.
    world().tweens().kill(piece);
    if (vertical())
        world().tweens().moveY(piece, to, kMoveSeconds);
    else
        world().tweens().moveX(piece, to, kMoveSeconds);
}

void pic_R_L_move::moveAndTest(int k, bool withSound) {
    if (isOpen) return;
    place(k);
    if (withSound) playButtonSound(world());
    if (!solved()) return;
    onOpen();
    isOpen = true;
}

void pic_R_L_move::Click1(engine::Node* go) {
    if (!go) return;
    // Only the pop-in form treats a tap on its own node as a wish to close.
    if (popsIn() && go == &node()) {
        close();
        return;
    }
    // A tap on this picture stops here, so it neither closes the puzzle nor moves a piece.
    if (go == mask2.get()) return;
    if (!popsIn() && isOpen) return;
    for (int k = 1; k <= kPieces; ++k) {
        if (item_btn[std::size_t(k)].get() != go) continue;
        lock[std::size_t(k)] = nextIndex(lock[std::size_t(k)], up[std::size_t(k)], levelCount);
        moveAndTest(k, true);
        return;
    }
}

// The node is switched off only when the shrink ends, since hiding it at once would cut the
// animation. Killing its tweens first stops a pop-in that is still running from working against
// the shrink.
void pic_R_L_move::close() {
    engine::NodeRef self(&node());
    world().tweens().kill(&node());
    world()
        .tweens()
        .scale(&node(), 0.0f, kShrinkSeconds)
        .ease(engine::Ease::InBack)
        .onComplete([self] {
            if (self) self->setActive(false);
        });
    if (auto* image = node().get<engine::Image>()) world().tweens().fade(image, 0, kUndimSeconds);
}

void pic_UP_Down_move::onEnable() {
    // Calling baseGuizi directly skips the pop-in of the class between, so the scale and the
    // image's alpha stay as they are.
    baseGuizi::onEnable();
}

void pic_UP_Down_move::moveAndTest(int k, bool withSound) {
    if (isOpen) return;
    place(k);
    if (withSound) playButtonSound(world());
    // The container is asked only once the pieces match. A refusal leaves isOpen false, so a later
    // matching move asks again.
    if (!solved() || !GetCanOp()) return;
    onOpen();
    isOpen = true;
}

}  // namespace game

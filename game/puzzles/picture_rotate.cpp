/*
 * Runs puzzles whose pieces turn by a fixed angle at each tap. The step in star is what counts,
 * and the node's rotation only follows it through turnTo. Click advances the step, starts the turn
 * and runs check() at once, so a solve does not wait for the tween to end. The variants build on
 * the same start(): one adds a reset button after it, the other fills the targets before it.
 */
#include "game/puzzles/picture_rotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "game/core/core_links.h"
#include "game/level/new_event_interface.h"
#include "game/puzzles/puzzle_pieces.h"

namespace game {

namespace {
const char* const kStarFields[] = {"",      "star1", "star2", "star3", "star4",
                                   "star5", "star6", "star7", "star8", "star9"};
const char* const kTargetFields[] = {"", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"};
constexpr float kFullTurn = 360;
constexpr float kResetButtonAngle = 30;
}  // namespace

void pic_ro::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("jiaodu", jiaodu);
    for (int k = 1; k <= kMaxPieces; ++k) {
        f(kStarFields[k], star[std::size_t(k)]);
        f(kTargetFields[k], a[std::size_t(k)]);
    }
    f("btnCount", btnCount);
}

void pic_ro::start() {
    for (int k = 1; k <= pieceCount(); ++k) {
        engine::Node* piece = node().findChild(std::to_string(k));
        btn[std::size_t(k)] = piece;
        if (!piece) continue;
        NewEventInterface::AddOnEvent(
            piece, [this](engine::Node* tr) { Click(tr); }, "onClick");
        // Zero seconds sets the angle directly, so pieces stand at their configured steps without
        // a visible turn.
        turnTo(k, 0);
    }
}

void pic_ro::turnTo(int piece, float seconds) {
    engine::Node* n = btn[std::size_t(piece)].get();
    if (!n) return;
    engine::Vec3 to = n->rotation();
    // The angle is worked out from the step and not added to the current rotation, so a turn cut
    // short by the next tap leaves no error behind. With jiaodu 90, step 3 is 270 degrees; x and y
    // keep the node's own values.
    to.z = jiaodu * float(star[std::size_t(piece)]);
    world().tweens().kill(n);
    if (seconds <= 0)
        n->setRotation(to);
    else
        world().tweens().rotate(n, to, seconds);
}

void pic_ro::Click(engine::Node* tr) {
    if (isOver) return;
    for (int k = 1; k <= pieceCount(); ++k) {
        if (!tr || btn[std::size_t(k)].get() != tr) continue;
        playButtonSound(world());
        int n = star[std::size_t(k)] + 1;
        // With jiaodu 90, step 3 would become 4, which is 360 degrees, so it goes back to 0. The
        // absolute value makes a negative jiaodu wrap in the same way.
        if (std::fabs(jiaodu * float(n)) >= kFullTurn) n = 0;
        star[std::size_t(k)] = n;
        turnTo(k, kTurnSeconds);
        check();
        return;
    }
}

void pic_ro::check() {
    // At least piece 1 is compared, and the upper limit follows pieceCount(), so a variant with
    // six pieces is not tested on ones it never binds.
    int count = std::clamp(btnCount, 1, pieceCount());
    for (int k = 1; k <= count; ++k)
        if (star[std::size_t(k)] != a[std::size_t(k)]) return;
    if (!GetCanOp()) return;
    onOpen();
    isOver = true;
}

void pic_ro_g1::start() {
    pic_ro::start();
    rstartBtn = node().findChild("rstartBtn");
    if (rstartBtn)
        NewEventInterface::AddOnEvent(
            rstartBtn.get(), [this](engine::Node* tr) { resetClick(tr); }, "onClick");
}

void pic_ro_g1::resetClick(engine::Node*) {
    playButtonSound(world());
    // The steps change at the tap, so a piece tapped while the button turns starts from step 0;
    // the pieces turn once the button's first turn ends, to the steps they have then.
    for (int k = 1; k <= 3; ++k)
        star[std::size_t(k)] = 0;
    engine::Node* button = rstartBtn.get();
    // The callback runs after the turn, when the button or the puzzle may be gone, so it holds
    // references that it can test first.
    engine::NodeRef ref(button);
    engine::Ref<pic_ro_g1> self(this);
    world().tweens().kill(button);
    world()
        .tweens()
        .rotate(button, {0, 0, kResetButtonAngle}, kTurnSeconds)
        .onComplete([ref, self] {
            if (!ref || !self) return;
            self->world().tweens().rotate(ref.get(), {0, 0, 0}, kTurnSeconds);
            for (int k = 1; k <= 3; ++k)
                self->turnTo(k, kTurnSeconds);
        });
}

void pic_ro_g2::describe(engine::Fields& f) {
    pic_ro_g1::describe(f);
    f("ans", ans);
}

void pic_ro_g2::start() {
    std::vector<int> parts = chosenVariant(*this, ans, "rundom_numb_1", 3);
    // Up to five parts are taken though only three are asked for; a target without a part keeps
    // the value its field gave it.
    for (std::size_t i = 0; i < parts.size() && i < 5; ++i)
        a[i + 1] = parts[i];
    pic_ro_g1::start();
}

}  // namespace game

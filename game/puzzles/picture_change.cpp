/*
 * Runs a board of picture cells that step through numbered pictures until the leading cells match
 * their targets. start() binds the cells and their taps, and from then on lock holds the number of
 * the picture in each cell. A tap reaches Click, which advances that number, redraws the cell and
 * has check() compare lock with a. The random variant only fills a from a chosen list before the
 * shared start() runs.
 */
#include "game/puzzles/picture_change.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/level/new_event_interface.h"
#include "game/puzzles/puzzle_pieces.h"

namespace game {

namespace {
// Index 0 is a filler, so that the field of cell k sits at index k, as in the cell arrays.
const char* const kStartFields[] = {"",       "start1", "start2", "start3", "start4",
                                    "start5", "start6", "start7", "start8", "start9"};
const char* const kTargetFields[] = {"", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"};
}  // namespace

void Change_picture_op::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("MAXImage", MAXImage);
    for (int k = 1; k <= kCells; ++k) {
        f(kStartFields[k], start_[std::size_t(k)]);
        f(kTargetFields[k], a[std::size_t(k)]);
    }
    f("btnCount", btnCount);
}

void Change_picture_op::start() {
    for (int k = 1; k <= kCells; ++k) {
        engine::Node* cell = node().findChild(std::to_string(k));
        item_btn[std::size_t(k)] = cell;
        if (cell)
            NewEventInterface::AddOnEvent(
                cell, [this](engine::Node* tr) { Click(tr); }, "onClick");
    }
    showStartingPictures();
    // Until this is set, onEnable leaves the pictures alone, because the cells are not bound yet.
    isInit = true;
}

void Change_picture_op::onEnable() {
    baseGuizi::onEnable();
    if (isInit && !isOpen) showStartingPictures();
    showPassBtn();
}

void Change_picture_op::showStartingPictures() {
    for (int k = 1; k <= kCells; ++k) {
        lock[std::size_t(k)] = start_[std::size_t(k)];
        showPicture(k);
    }
}

void Change_picture_op::showPicture(int cell) {
    if (engine::Node* n = item_btn[std::size_t(cell)].get())
        showOnlyChild(*n, std::to_string(lock[std::size_t(cell)]));
}

void Change_picture_op::Click(engine::Node* tr) {
    for (int k = 1; k <= kCells; ++k) {
        if (!tr || item_btn[std::size_t(k)].get() != tr) continue;
        // With MAXImage 4, picture 3 steps to 4 and picture 4 wraps to 1.
        int& picture = lock[std::size_t(k)];
        // A start above the last picture wraps too.
        picture = picture >= MAXImage ? 1 : picture + 1;
        if (isOpen) return;
        showPicture(k);
        playButtonSound(world());
        check();
        return;
    }
}

void Change_picture_op::check() {
    // A btnCount of 0 still tests cell 1, so an empty comparison can't count as a solve; one above
    // nine stays inside the arrays.
    int count = std::clamp(btnCount, 1, kCells);
    for (int k = 1; k <= count; ++k)
        if (lock[std::size_t(k)] != a[std::size_t(k)]) return;
    // A refusal leaves isOpen false, so a later tap that matches again gets another try.
    if (!GetCanOp()) return;
    onOpen();
    isOpen = true;
}

void Change_picture_op_random::describe(engine::Fields& f) {
    Change_picture_op::describe(f);
    f("ans", ans);
}

void Change_picture_op_random::start() {
    std::vector<int> parts = chosenVariant(*this, ans, "rundom_numb_1", 4);
    // List positions start at 0 and cells at 1: "3,1,4,2" gives a[1] = 3 up to a[4] = 2.
    for (std::size_t i = 0; i < parts.size() && i < 4; ++i)
        a[i + 1] = parts[i];
    if (btnCount > 4 && parts.size() > 4) a[5] = parts[4];
    Change_picture_op::start();
}

}  // namespace game

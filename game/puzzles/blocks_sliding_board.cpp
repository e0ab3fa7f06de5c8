/*
 * Keeps a three-by-three sliding puzzle as a grid of block numbers, one of which is the gap.
 * Showing the board takes the cell positions once in setUp, and init then lays out the order the
 * subclass supplies. A tap reaches Click1, which finds the block in the grid and hands it to move1
 * if the gap is next to it, after which the grid is compared with the solved one. Moves are judged
 * by the grid and not by where the nodes stand, so a tap during a slide is still judged correctly.
 */
#include "game/puzzles/blocks_sliding_board.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "game/core/core_links.h"
#include "game/puzzles/mini_game_steps.h"

namespace game {

namespace {
constexpr BlockOrder kInOrder{1, 2, 3, 4, 5, 6, 7, 8, 9};
}

// A sideways slide leaves the reading order without the gap unchanged, and an upward or downward
// slide carries a block past exactly two others, so the count stays even or stays odd. Swapping 1
// and 2 in the finished order gives one wrong pair, which no slides can undo.
bool blockOrderSolvable(const BlockOrder& order, std::int32_t gap) {
    int wrongPairs = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j)
            if (order[i] != gap && order[j] != gap && order[i] > order[j]) ++wrongPairs;
    return wrongPairs % 2 == 0;
}

BlockOrder drawBlockOrder(engine::Random& random, std::int32_t gap) {
    BlockOrder order = kInOrder;
    // A rejected order is shuffled again as a whole rather than repaired, which would favour some
    // orders. Half of all orders pass the parity test, so few rounds are usual.
    do {
        for (int i = int(order.size()) - 1; i > 0; --i)
            std::swap(order[std::size_t(i)], order[std::size_t(random.range(0, i + 1))]);
    } while (!blockOrderSolvable(order, gap) || order == kInOrder);
    return order;
}

slidingBlockBoard::slidingBlockBoard() {
    onMessage("Click1", [this](const engine::MessageArg& a) { Click1(engine::argNode(a)); });
}

void slidingBlockBoard::onEnable() {
    baseGuizi::onEnable();
    if (!isInit && !setUp()) return;
    // A solved board stays as the player left it.
    if (!isOver) init();
}

bool slidingBlockBoard::setUp() {
    // The failure is remembered, so a badly built board warns once and not at every showing.
    // isInit then stays false and Click1 ignores taps.
    if (setUpFailed_) return false;
    if (gapNumber() < 1 || gapNumber() > 9) {
        log().warn("sliding blocks ", node().name(), ": the gap must be a block 1 to 9, not ",
                   gapNumber());
        setUpFailed_ = true;
        return false;
    }
    btnRoot = node().findChild("btnRoot");
    PosRoot = node().findChild("posRoot");
    for (std::int32_t n = 1; n <= 9; ++n) {
        engine::Node* cell = marker(n);
        if (!cell || !block(n)) {
            log().warn("sliding blocks ", node().name(), ": no block or marker ", n);
            setUpFailed_ = true;
            return false;
        }
        cells_[std::size_t(n - 1)] = cell->position();
    }
    oldPos = marker(gapNumber())->position();
    // The finished grid, row by row: i = 5 puts number 6 in row 1, column 2.
    for (int i = 0; i < 9; ++i)
        btnList[std::size_t(i / 3)][std::size_t(i % 3)] = i + 1;
    list = btnList;
    return true;
}

engine::Node* slidingBlockBoard::marker(std::int32_t number) const {
    return PosRoot ? PosRoot->findChild(std::to_string(number)) : nullptr;
}

engine::Node* slidingBlockBoard::block(std::int32_t number) const {
    return btnRoot ? btnRoot->findChild(std::to_string(number)) : nullptr;
}

void slidingBlockBoard::init() {
    for (std::int32_t n = 1; n <= 9; ++n)
        marker(n)->setPosition(cells_[std::size_t(n - 1)]);
    BlockOrder order = startingOrder();
    std::string laidOut;
    int gapCell = 0;
    for (int i = 0; i < 9; ++i) {
        std::int32_t number = order[std::size_t(i)];
        list[std::size_t(i / 3)][std::size_t(i % 3)] = number;
        if (engine::Node* b = block(number)) {
            // A slide left from the last showing would pull the block away from its new cell.
            world().tweens().kill(b);
            b->setPosition(cells_[std::size_t(i)]);
        }
        if (number == gapNumber()) gapCell = i;
        laidOut += std::to_string(number) + (i % 3 == 2 ? " / " : " ");
    }
    log().debug("sliding blocks ", node().name(), ": ", laidOut);
    isInit = true;
    marker(gapNumber())->setPosition(cells_[std::size_t(gapCell)]);
}

void slidingBlockBoard::Click1(engine::Node* go) {
    if (isOver || !isInit || !go) return;
    auto number = minigame::keyNumber(go);
    int cell = -1;
    // A tapped node without a number skips the search and leaves cell at -1.
    for (int i = 0; number && i < 9; ++i)
        if (list[std::size_t(i / 3)][std::size_t(i % 3)] == *number) cell = i;
    if (cell < 0) {
        log().warn("sliding blocks ", node().name(), ": block ", go->name(),
                   " is not on the board");
        return;
    }
    if (*number == gapNumber()) return;
    const int r = cell / 3, c = cell % 3;
    // Left, right, above, below.
    const int neighbours[4][2] = {{r, c - 1}, {r, c + 1}, {r - 1, c}, {r + 1, c}};
    for (const auto& n : neighbours) {
        // Row and column are checked separately, since cells 2 and 3 have adjacent indexes but lie
        // in different rows. For a block in cell 5 (row 1, column 2) with the gap below it, the
        // target is 2 * 3 + 2 = 8.
        if (n[0] < 0 || n[0] > 2 || n[1] < 0 || n[1] > 2) continue;
        if (list[std::size_t(n[0])][std::size_t(n[1])] != gapNumber()) continue;
        move1(*go, cell, n[0] * 3 + n[1]);
        if (solved()) {
            isOver = true;
            onOpen();
        }
        return;
    }
}

void slidingBlockBoard::move1(engine::Node& b, int fromCell, int toCell) {
    playButtonSound(world());
    minigame::slideTo(world(), &b, cells_[std::size_t(toCell)], slideSeconds());
    marker(gapNumber())->setPosition(cells_[std::size_t(fromCell)]);
    auto& from = list[std::size_t(fromCell / 3)][std::size_t(fromCell % 3)];
    auto& to = list[std::size_t(toCell / 3)][std::size_t(toCell % 3)];
    // The block's number must be copied before its old cell becomes the gap. The grid is up to
    // date at once, while the node still has slideSeconds() to travel.
    to = from;
    from = gapNumber();
}

bool slidingBlockBoard::solved() const {
    return list == btnList;
}

BlockOrder move_fk::startingOrder() {
    return drawBlockOrder(world().random(), gapNumber());
}

void move_fk_g1::describe(engine::Fields& f) {
    slidingBlockBoard::describe(f);
    f("noneNumb", noneNumb);
}

BlockOrder move_fk_g1::startingOrder() {
    // This order does not go through blockOrderSolvable. With the gap on 9 it has ten wrong pairs
    // (seven from the 8, one each from 2, 5 and 6), so it can be solved; another gap leaves out
    // other pairs and needs its own count.
    return {9, 8, 2, 1, 3, 5, 6, 4, 7};
}

std::int32_t move_fk_g1::gapNumber() const {
    return noneNumb == 0 ? 9 : noneNumb;
}

}  // namespace game

/*
 * Runs a picture-swap board: starting it reads the wanted tiles, deals the current ones, hooks the
 * cells' taps and draws the children. The array numb holds which tile sits in which cell, and the
 * scene nodes only mirror it through redraw. A tap selects a cell, drops the selection or swaps
 * two tiles, and a swap leads to the test that opens the container. The derived board replaces
 * just the deal and the swap rule.
 */
#include "game/puzzles/tile_board.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/level/new_event_interface.h"
#include "game/puzzles/puzzle_pieces.h"

namespace game {

void pingtuOP::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("ansStr", ansStr);
    f("maxBtn", maxBtn);
}

void pingtuOP::start() {
    readTargets();
    dealTiles();
    for (int k = 1; k <= kCells; ++k) {
        engine::Node* cell = node().findChild(std::to_string(k));
        btn[std::size_t(k)] = cell;
        if (cell)
            NewEventInterface::AddOnEvent(
                cell, [this](engine::Node* tr) { Click(tr); }, "onClick");
    }
    // Runs after the deal and the btn lookup, because redraw needs both. Children that are not
    // cells get their pictures hidden too.
    for (engine::Node* child : node().children())
        redraw(*child);
}

// The target count comes from maxBtn, not from the text: with maxBtn 9 and four numbers, cells 5
// to 9 get 0 and accept any tile, while surplus numbers are ignored.
void pingtuOP::readTargets() {
    std::vector<int> entries = readNumberList(*this, ansStr);
    int count = std::clamp(maxBtn, 0, kCells);
    ansArray.assign(std::size_t(count), 0);
    for (std::size_t i = 0; i < ansArray.size() && i < entries.size(); ++i)
        ansArray[i] = entries[i];
}

void pingtuOP::dealTiles() {
    for (int k = 1; k <= kCells; ++k)
        numb[std::size_t(k)] = k;
}

int pingtuOP::expectedTile(int cell) const {
    std::size_t i = std::size_t(cell - 1);
    return cell >= 1 && i < ansArray.size() ? ansArray[i] : 0;
}

// Returns 0 for a null or foreign node; index 0 of btn and numb stays unused so that 0 can mean no
// cell.
int pingtuOP::cellNumber(const engine::Node* cell) const {
    for (int k = 1; k <= kCells; ++k)
        if (cell && btn[std::size_t(k)].get() == cell) return k;
    return 0;
}

// Hides the pictures below a direct child; a cell then shows its tile.
void pingtuOP::redraw(engine::Node& child) {
    for (engine::Node* picture : child.children()) {
        picture->setActive(false);
        setHighlight(picture, false);
    }
    // Each cell holds its own set of pictures named by tile number, so a swap moves no nodes, it
    // only changes which picture is active.
    if (int k = cellNumber(&child))
        if (engine::Node* tile = child.findChild(std::to_string(numb[std::size_t(k)])))
            tile->setActive(true);
}

void pingtuOP::select(engine::Node* cell) {
    seleOBJ = cell;
    setChildHighlights(cell, true);
}

void pingtuOP::clearSelection() {
    setChildHighlights(seleOBJ.get(), false);
    seleOBJ.reset();
}

void pingtuOP::Click(engine::Node* tr) {
    playButtonSound(world());
    int tapped = cellNumber(tr);
    if (!tapped) return;
    if (seleOBJ.get() == tr) {
        clearSelection();
        return;
    }
    if (!seleOBJ) {
        select(tr);
        return;
    }
    int selected = cellNumber(seleOBJ.get());
    // A refusal has already settled the selection, so nothing may touch seleOBJ here.
    if (!swapsWith(selected, tapped)) return;
    std::swap(numb[std::size_t(selected)], numb[std::size_t(tapped)]);
    engine::Node* other = seleOBJ.get();
    redraw(*tr);
    redraw(*other);
    // No highlight needs clearing, since redraw has just removed those of both cells.
    seleOBJ.reset();
    check();
}

bool pingtuOP::swapsWith(int, int) {
    return true;
}

void pingtuOP::check() {
    for (int k = 1; k <= kCells; ++k) {
        int expected = expectedTile(k);
        if (expected != 0 && numb[std::size_t(k)] != expected) return;
    }
    if (GetCanOp()) onOpen();
}

// The base deal comes first so that cells 10 to 16 keep their own number; cells 1 to 9 are then
// overwritten, so cell 1 starts with tile 9 and cell 5 with tile 1.
void pingtuOP_1::dealTiles() {
    pingtuOP::dealTiles();
    constexpr std::array<int, 9> kScrambled{9, 8, 5, 4, 1, 7, 6, 3, 2};
    for (std::size_t i = 0; i < kScrambled.size(); ++i)
        numb[i + 1] = kScrambled[i];
}

bool pingtuOP_1::swapsWith(int selected, int tapped) {
    // Cells 1-3 give row 0, 4-6 row 1, and 7 upwards row 2. Comparing rows keeps 3 and 4 apart:
    // they differ by 1 but lie in different rows, where only a distance of 3, as from 2 to 5,
    // counts.
    auto row = [](int cell) { return std::min((cell - 1) / 3, 2); };
    int apart = std::abs(tapped - selected);
    bool neighbours = row(tapped) == row(selected) ? apart == 1 : apart == 3;
    if (neighbours) return true;
    log().info("pingtuOP_1 ", node().name(), ": cells ", selected, " and ", tapped,
               " are not neighbours");
    // The refused cell becomes the new selection; clearing comes first because select would
    // overwrite seleOBJ and leave the old highlight on.
    clearSelection();
    select(btn[std::size_t(tapped)].get());
    return false;
}

}  // namespace game

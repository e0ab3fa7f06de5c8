/*
 * Plays two kinds of tile-swapping board by tapping their cells: one swaps any two cells, the
 * other only neighbours and starts scrambled. A board is built from JSON in which every cell holds
 * all sixteen tile pictures, so the tile in a cell is known by which picture is active. The first
 * tap selects a cell and the second swaps or moves the selection; completions are then counted by
 * the announcement they send.
 */
#include <gtest/gtest.h>

#include "game/puzzles/tile_board.h"
#include "puzzle_test_support.h"

namespace {

using puzzle_test::json;

// A board of `cells` cells in rows of three (four for sixteen), each with a picture per tile, and
// a decoration whose children set-up hides.
json board(const std::string& type, json fields, int cells = 9) {
    // Cells are numbered from 1 along the rows. With three in a row, cell 5 has column 1 and row
    // 1, so it stands at (-100, 100); the pitch of 100 leaves 10 between cells 90 wide, and no tap
    // can hit two of them.
    int perRow = cells > 9 ? 4 : 3;
    json children = json::array();
    for (int k = 1; k <= cells; ++k) {
        json tiles = json::array();
        for (int t = 1; t <= 16; ++t)
            tiles.push_back(puzzle_test::picture(std::to_string(t)));
        int col = (k - 1) % perRow, row = (k - 1) / perRow;
        children.push_back({{"name", std::to_string(k)},
                            {"rect", {-200 + col * 100, 200 - row * 100, 90, 90}},
                            {"children", tiles}});
    }
    children.push_back({{"name", "deco"}, {"children", {puzzle_test::picture("leaf")}}});
    fields["type"] = type;
    return {{"name", "board"},
            {"rect", {0, 0, 800, 600}},
            {"components", {fields}},
            {"children", children}};
}

class TileBoard : public puzzle_test::PuzzleTest {
  protected:
    game::pingtuOP& puzzle() { return *node("board")->get<game::pingtuOP>(); }
    // Takes cell numbers, not tile numbers, and expects nothing to be selected beforehand: with a
    // cell already selected, the first tap would act as the second one.
    void swap(int a, int b) {
        tapOn("board/" + std::to_string(a), 0.1f);
        tapOn("board/" + std::to_string(b), 0.1f);
    }
    // The tile each cell shows, read from its pictures.
    int shownTile(int cell) {
        // 0 means that no picture is shown and -1 that several are. Once -1 it stays -1, since it
        // counts as true at each further picture, so a cell left with two tiles can't pass for a
        // valid one.
        int found = 0;
        for (int t = 1; t <= 16; ++t)
            if (shown("board/" + std::to_string(cell) + "/" + std::to_string(t)))
                found = found ? -1 : t;
        return found;
    }
};

TEST_F(TileBoard, SetUpShowsEachCellsTileAndHidesEveryOtherChildsPictures) {
    // The target differs from the starting order, so the board isn't solved from the outset.
    build(board("pingtuOP", puzzle_test::completion({{"ansStr", "2,1"}})));
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(shownTile(k), k);
    EXPECT_FALSE(shown("board/deco/leaf"));
    EXPECT_FALSE(highlighted("board/1/1"));
}

TEST_F(TileBoard, TappingACellTwiceSelectsAndReleasesItWithoutChangingTheBoard) {
    build(board("pingtuOP", puzzle_test::completion({{"ansStr", "2,1"}})));
    tapOn("board/4", 0.1f);
    EXPECT_TRUE(highlighted("board/4/4"));
    EXPECT_EQ(puzzle().seleOBJ.get(), node("board/4"));
    tapOn("board/4", 0.1f);
    EXPECT_FALSE(highlighted("board/4/4"));
    EXPECT_FALSE(puzzle().seleOBJ);
    EXPECT_EQ(shownTile(4), 4);
}

TEST_F(TileBoard, AnyTwoCellsSwapAndTheTargetListDecidesWhenItIsSolved) {
    // Entry n of ansStr is the tile wanted in cell n, and completions is the count expected after
    // all the swaps.
    struct Case {
        const char* ansStr;
        int maxBtn;
        std::vector<std::pair<int, int>> swaps;
        long completions;
    };
    // In the third case the entries of 0 accept any tile: cells 2 to 8 keep their own tiles and
    // the board still completes. With "x,1", swapping 2 and 5 puts tile 5 where 1 is wanted, so
    // the valid entry still decides.
    const Case cases[] = {
        // Two entries: the other cells accept any tile.
        {"2,1", 16, {{1, 2}}, 1},
        {"2,1", 16, {{9, 1}}, 0},
        // Far-apart cells swap too.
        {"9,0,0,0,0,0,0,0,1", 16, {{1, 9}}, 1},
        // A board that starts solved is tested only after a swap: swap two and swap them back.
        {"1,2,3", 16, {}, 0},
        {"1,2,3", 16, {{4, 5}}, 1},
        // maxBtn below 16: entries past it are not read and the cells past it accept any tile.
        {"2,1,4,3", 2, {{1, 2}}, 1},
        // maxBtn above sixteen reads sixteen entries.
        {"2,1", 40, {{1, 2}}, 1},
        // An entry that is not a number accepts any tile.
        {"x,1", 16, {{2, 5}}, 0},
        {"x,2,5", 16, {{3, 5}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ansStr << " maxBtn " << c.maxBtn);
        // Announcements of the case before would otherwise be counted again in this one.
        lines().clear();
        engine::Node* b = build(board(
            "pingtuOP", puzzle_test::completion({{"ansStr", c.ansStr}, {"maxBtn", c.maxBtn}})));
        for (auto [x, y] : c.swaps)
            swap(x, y);
        EXPECT_EQ(completions(), c.completions);
        // The next case builds another node named "board"; with the old one still there, the
        // lookup by path could find the wrong board.
        world().destroyImmediate(b);
    }
    EXPECT_TRUE(game.log().contains("\"x\" in \"x,1\" is not a number"));
}

TEST_F(TileBoard, ASwapRedrawsBothCellsAndClearsTheSelection) {
    build(board("pingtuOP", puzzle_test::completion({{"ansStr", "5"}})));
    swap(2, 7);
    // The cells have exchanged tiles, so the highlights are looked up on the pictures shown now:
    // tile 7 in cell 2 and tile 2 in cell 7.
    EXPECT_EQ(shownTile(2), 7);
    EXPECT_EQ(shownTile(7), 2);
    EXPECT_FALSE(highlighted("board/2/7"));
    EXPECT_FALSE(highlighted("board/7/2"));
    EXPECT_FALSE(puzzle().seleOBJ);
}

TEST_F(TileBoard, ASolvedBoardCompletesOnceThoughLaterSwapsKeepItSolved) {
    build(board("pingtuOP", puzzle_test::completion({{"ansStr", "2,1"}, {"maxBtn", 2}})));
    swap(1, 2);
    // Cells 5 and 6 lie past maxBtn, so the board counts as solved after both of these swaps too;
    // only the first solved test may announce it.
    swap(5, 6);
    swap(5, 6);
    EXPECT_EQ(completions(), 1);
}

TEST_F(TileBoard, ASolvedBoardWhoseConditionFailsIsTestedAgainAfterTheNextSwap) {
    build(board("pingtuOP", puzzle_test::completion({{"ansStr", "2,1"}}, true)));
    swap(1, 2);
    EXPECT_EQ(completions(), 0);
    // Setting the flag doesn't complete the board by itself; it takes another swap to run the test
    // again.
    conditionHolds(true);
    swap(5, 6);  // still solved
    EXPECT_EQ(completions(), 1);
}

TEST_F(TileBoard, TheNeighbourBoardStartsScrambled) {
    build(board("pingtuOP_1", puzzle_test::completion({{"ansStr", "1,2,3,4,5,6,7,8,9"}})));
    const int scrambled[] = {9, 8, 5, 4, 1, 7, 6, 3, 2};
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(shownTile(k), scrambled[k - 1]) << "cell " << k;
}

TEST_F(TileBoard, TheNeighbourBoardSwapsOnlyNeighboursElseTheSelectionMoves) {
    struct Case {
        int selected, tapped;
        bool swaps;
    };
    // Neighbours share an edge in the grid of three by three; a difference of 1 in number isn't
    // enough, as 3 ends the first row and 4 begins the second.
    const Case cases[] = {
        {5, 2, true},  {5, 6, true},  {5, 8, true},
        {1, 2, true},  {3, 4, false},  // next in number but not in the same row
        {1, 5, false},                 // diagonal
        {1, 3, false},                 // same row, two apart
        {2, 8, false},                 // same column, two rows apart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << " then " << c.tapped);
        engine::Node* b =
            build(board("pingtuOP_1", puzzle_test::completion({{"ansStr", "1,2,3,4,5,6,7,8,9"}})));
        // Read before the taps because the board starts scrambled: for 5 then 2, cell 5 shows tile
        // 1 and cell 2 tile 8, and after the swap the reverse.
        int before = shownTile(c.selected), other = shownTile(c.tapped);
        swap(c.selected, c.tapped);
        auto& p = puzzle();
        std::string tappedTile =
            "board/" + std::to_string(c.tapped) + "/" + std::to_string(c.swaps ? before : other);
        if (c.swaps) {
            EXPECT_EQ(shownTile(c.tapped), before);
            EXPECT_EQ(shownTile(c.selected), other);
            EXPECT_FALSE(p.seleOBJ);
        } else {
            // A refused swap leaves both tiles in place but moves the selection to the tapped
            // cell, so the highlight must leave the first cell.
            EXPECT_EQ(shownTile(c.tapped), other);
            EXPECT_EQ(p.seleOBJ.get(), node("board/" + std::to_string(c.tapped)));
            EXPECT_TRUE(highlighted(tappedTile));
            EXPECT_FALSE(
                highlighted("board/" + std::to_string(c.selected) + "/" + std::to_string(before)));
        }
        world().destroyImmediate(b);
    }
    EXPECT_TRUE(game.log().contains("are not neighbours"));
}

TEST_F(TileBoard, TheNeighbourBoardIsSolvedBySwapsOfNeighbours) {
    // The scrambled start 9 8 5 / 4 1 7 / 6 3 2, played back to 1 ... 9.
    build(board("pingtuOP_1", puzzle_test::completion({{"ansStr", "1,2,3,4,5,6,7,8,9"}})));
    // Every pair shares an edge. The first three moves bring tile 1 from cell 5 by way of 2 to
    // cell 1, giving 1 8 5 / 4 9 7 / 6 3 2; the order is complete only after the twelfth, which is
    // why one completion is expected.
    const std::pair<int, int> moves[] = {{1, 2}, {2, 5}, {1, 2}, {5, 6}, {5, 8}, {2, 5},
                                         {2, 3}, {6, 9}, {7, 8}, {5, 8}, {5, 6}, {2, 5}};
    for (auto [a, b] : moves)
        swap(a, b);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(shownTile(k), k) << "cell " << k;
    EXPECT_EQ(completions(), 1);
}

}  // namespace

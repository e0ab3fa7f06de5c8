#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "game/puzzles/blocks_sliding_board.h"
#include "mini_games_test_support.h"

namespace {

using game::BlockOrder;
using mini_games_test::PuzzleTest;

TEST(BlockOrder, SolvableWhenThePairsInTheWrongOrderAreEven) {
    struct Case {
        BlockOrder order;
        std::int32_t gap;
        bool solvable;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, true},
        {{2, 1, 3, 4, 5, 6, 7, 8, 9}, 9, false},  // two blocks swapped
        {{9, 8, 2, 1, 3, 5, 6, 4, 7}, 9, true},   // the fixed start, gap top left
        {{1, 2, 3, 4, 9, 5, 6, 8, 7}, 9, false},  // the gap moved does not count
        {{9, 2, 3, 4, 1, 6, 7, 8, 5}, 5, true},   // with 5 as the gap, 9 is a block: 10 pairs
        {{9, 2, 3, 4, 5, 6, 7, 8, 1}, 5, false},  // 13 pairs
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::blockOrderSolvable(c.order, c.gap), c.solvable)
            << testing::PrintToString(c.order);
}

// Drawing again after an unsolvable order must go on drawing from the same sequence: re-seeding
// inside the retry gives the same order forever.
TEST(BlockOrder, EveryDrawIsSolvableUnsolvedAndTheDrawsDiffer) {
    std::set<BlockOrder> seen;
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        engine::Random random(seed);
        for (int draw = 0; draw < 4; ++draw) {
            BlockOrder order = game::drawBlockOrder(random, 9);
            ASSERT_TRUE(game::blockOrderSolvable(order, 9)) << "seed " << seed;
            ASSERT_NE(order, (BlockOrder{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "seed " << seed;
            seen.insert(order);
        }
    }
    EXPECT_GT(seen.size(), 1500u);
}

class SlidingBlocks : public PuzzleTest {
  protected:
    game::slidingBlockBoard& board(const std::string& name) {
        return *at("Canvas_scene/PanelRoot/" + name + "/board")->get<game::slidingBlockBoard>();
    }
    BlockOrder order(const std::string& name) {
        BlockOrder o{};
        auto& b = board(name);
        for (int i = 0; i < 9; ++i)
            o[std::size_t(i)] = b.list[std::size_t(i / 3)][std::size_t(i % 3)];
        return o;
    }
    engine::Vec3 cell(const std::string& name, int i) {
        return at("Canvas_scene/PanelRoot/" + name + "/board/posRoot/" + std::to_string(i + 1))
            ->position();
    }
    // Every block but the (invisible) gap stands exactly on the cell the board has it in.
    void expectBlocksOnTheirCells(const std::string& name, int gap = 9) {
        BlockOrder o = order(name);
        for (int i = 0; i < 9; ++i) {
            if (o[std::size_t(i)] == gap) continue;
            engine::Node* block = at("Canvas_scene/PanelRoot/" + name + "/board/btnRoot/" +
                                     std::to_string(o[std::size_t(i)]));
            EXPECT_EQ(block->position(), cells()[std::size_t(i)]) << "block " << o[std::size_t(i)];
        }
    }
    // Where the fixtures put the markers.
    static std::vector<engine::Vec3> cells() {
        std::vector<engine::Vec3> all;
        for (int i = 0; i < 9; ++i)
            all.push_back({-125.0f + float(i % 3) * 125, 125.0f - float(i / 3) * 125, 0});
        return all;
    }
    void tapBlocks(const std::string& name, std::initializer_list<int> blocks, float between) {
        for (int b : blocks) {
            tap(name + "/board/btnRoot/" + std::to_string(b));
            if (between > 0) game.wait(between);
        }
    }
};

TEST_F(SlidingBlocks, AShuffledBoardIsSolvableEachTimeItIsShownAndItsBlocksStandOnCells) {
    engine::Node* panel = show("blocks_shuffled");
    std::set<BlockOrder> seen;
    for (int shown = 0; shown < 40; ++shown) {
        BlockOrder o = order("blocks_shuffled");
        ASSERT_TRUE(game::blockOrderSolvable(o, 9));
        seen.insert(o);
        expectBlocksOnTheirCells("blocks_shuffled");
        panel->setActive(false);
        panel->setActive(true);
    }
    EXPECT_GT(seen.size(), 30u);
}

// From the fixed start 9 8 2 / 1 3 5 / 6 4 7, the gap top left.
TEST_F(SlidingBlocks, ABlockSlidesIntoTheGapBesideItAndNoOtherMoves) {
    struct Case {
        std::vector<int> taps;
        BlockOrder after;
    };
    const Case cases[] = {
        {{8}, {8, 9, 2, 1, 3, 5, 6, 4, 7}},           // top middle moves left
        {{1}, {1, 8, 2, 9, 3, 5, 6, 4, 7}},           // below the gap moves up
        {{2}, {9, 8, 2, 1, 3, 5, 6, 4, 7}},           // two cells away: nothing
        {{3}, {9, 8, 2, 1, 3, 5, 6, 4, 7}},           // diagonal: nothing
        {{8, 3, 5}, {8, 3, 2, 1, 5, 9, 6, 4, 7}},     // middle-right moves left
        {{8, 3, 5, 5}, {8, 3, 2, 1, 9, 5, 6, 4, 7}},  // the middle block moves right
        {{8, 3, 5, 2}, {8, 3, 9, 1, 5, 2, 6, 4, 7}},  // top right moves down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.taps));
        engine::Node* panel = show("blocks_fixed");
        for (int b : c.taps) {
            tap("blocks_fixed/board/btnRoot/" + std::to_string(b));
            game.wait(0.15f);
        }
        EXPECT_EQ(order("blocks_fixed"), c.after);
        expectBlocksOnTheirCells("blocks_fixed");
        world().destroyImmediate(panel);
    }
}

TEST_F(SlidingBlocks, FastTapsNeverLeaveABlockBetweenCells) {
    show("blocks_fixed");
    // Each tap lands while the block before is still sliding; 8 goes back while on its way.
    tapBlocks("blocks_fixed", {8, 8, 1, 1, 8, 3}, 0);
    game.wait(0.5f);
    EXPECT_EQ(order("blocks_fixed"), (BlockOrder{8, 3, 2, 1, 9, 5, 6, 4, 7}));
    expectBlocksOnTheirCells("blocks_fixed");
    EXPECT_EQ(cell("blocks_fixed", 8), cells()[4]);  // the gap's marker
}

TEST_F(SlidingBlocks, InOrderTheBoardCompletesOnceAndStaysSolvedWhenShownAgain) {
    engine::Node* panel = show("blocks_fixed");
    auto completions = countCompletions("blocks_fixed/board");
    tapBlocks("blocks_fixed", {1, 6, 4, 7, 5, 3, 6, 4, 7, 6, 8, 2, 3, 5, 6, 8, 5, 6}, 0.15f);
    const BlockOrder inOrder{1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(order("blocks_fixed"), inOrder);
    EXPECT_TRUE(board("blocks_fixed").isOver);
    EXPECT_EQ(*completions, 1);
    tapBlocks("blocks_fixed", {6}, 0.15f);  // ignored
    panel->setActive(false);
    panel->setActive(true);
    EXPECT_EQ(order("blocks_fixed"), inOrder);
    expectBlocksOnTheirCells("blocks_fixed");
    EXPECT_EQ(*completions, 1);
}

TEST_F(SlidingBlocks, AnotherGapBlockMovesItsOwnMarkerAndEveryMarkerComesBackOnReset) {
    engine::Node* panel = show("blocks_gap5");
    // Block 5 is the gap, middle right: 7 below it moves up, then 4 beside the new gap right.
    tapBlocks("blocks_gap5", {7, 4}, 0.15f);
    EXPECT_EQ(order("blocks_gap5"), (BlockOrder{9, 8, 2, 1, 3, 7, 6, 5, 4}));
    EXPECT_EQ(cell("blocks_gap5", 4), cells()[7]);  // marker 5 follows the gap
    expectBlocksOnTheirCells("blocks_gap5", 5);
    panel->setActive(false);
    panel->setActive(true);
    EXPECT_EQ(order("blocks_gap5"), (BlockOrder{9, 8, 2, 1, 3, 5, 6, 4, 7}));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(cell("blocks_gap5", i), i == 4 ? cells()[5] : cells()[std::size_t(i)])
            << "marker " << i + 1;
    expectBlocksOnTheirCells("blocks_gap5", 5);
}

}  // namespace

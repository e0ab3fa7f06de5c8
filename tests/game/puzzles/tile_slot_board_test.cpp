/*
 * Plays a board on which small and large pieces are put into slots of their own size until six
 * shapes are made. New pieces wait in a tray and are used up when placed, while pieces already in
 * slots can be selected and moved to empty ones. Filling the slots of a shape shows its node and
 * empties those slots again, and the sixth shape completes the board if its condition holds. The
 * tests tap slots and pieces, then read active pictures, highlights and the selection fields.
 */
#include <gtest/gtest.h>

#include "game/puzzles/tile_slot_board.h"
#include "puzzle_test_support.h"

namespace {

using puzzle_test::json;

// A slot has its piece picture as first child; `filledSmall` / `filledLarge` start filled.
json slot(int k, int x, int y, bool filled) {
    // The piece covers the middle of its slot, so it must not take taps itself: with raycastTarget
    // off, a tap on a filled slot reaches the slot.
    json piece = puzzle_test::picture("piece", {0, 0, 40, 40});
    piece["active"] = filled;
    piece["image"]["raycastTarget"] = false;
    return {{"name", std::to_string(k)},
            {"rect", {x, y, 50, 50}},
            {"image", json::object()},
            {"children", {piece}}};
}

// The lists name by number, from 1, the slots that start filled. Small slots are under "put" and
// large ones under "put_da"; the tray "gzi" holds new small pieces as 1_k and new large ones as
// 2_k. The shape nodes under "ok" start hidden, so a shown one means a completed shape.
json slotBoard(std::vector<int> filledSmall = {}, std::vector<int> filledLarge = {},
               bool guarded = false) {
    auto has = [](const std::vector<int>& v, int k) {
        return std::find(v.begin(), v.end(), k) != v.end();
    };
    json small = json::array(), large = json::array(), fresh = json::array(), ok = json::array();
    for (int k = 1; k <= 13; ++k)
        small.push_back(slot(k, -600 + k * 60, 250, has(filledSmall, k)));
    for (int k = 1; k <= 7; ++k)
        large.push_back(slot(k, -600 + k * 60, 150, has(filledLarge, k)));
    for (int k = 1; k <= 6; ++k)
        fresh.push_back(
            puzzle_test::picture("1_" + std::to_string(k), {-600 + k * 60, -150, 40, 40}));
    for (int k = 1; k <= 4; ++k)
        fresh.push_back(
            puzzle_test::picture("2_" + std::to_string(k), {-600 + k * 60, -250, 40, 40}));
    for (int k = 1; k <= 6; ++k)
        ok.push_back({{"name", std::to_string(k)}, {"active", false}});
    json fields = puzzle_test::completion({{"type", "pingtuOP_g1_kaimen"}}, guarded);
    return {{"name", "slots"},
            {"rect", {0, 0, 1334, 750}},
            {"components", {fields}},
            {"children",
             {{{"name", "put"}, {"children", small}},
              {{"name", "put_da"}, {"children", large}},
              {{"name", "gzi"}, {"children", fresh}},
              {{"name", "ok"}, {"children", ok}}}}};
}

class SlotBoard : public puzzle_test::PuzzleTest {
  protected:
    game::pingtuOP_g1_kaimen& puzzle() { return *node("slots")->get<game::pingtuOP_g1_kaimen>(); }
    bool smallFilled(int k) { return shown("slots/put/" + std::to_string(k) + "/piece"); }
    bool largeFilled(int k) { return shown("slots/put_da/" + std::to_string(k) + "/piece"); }
    void small(int k) { tapOn("slots/put/" + std::to_string(k), 0.1f); }
    void large(int k) { tapOn("slots/put_da/" + std::to_string(k), 0.1f); }
    void newSmall(int k) { tapOn("slots/gzi/1_" + std::to_string(k), 0.1f); }
    void newLarge(int k) { tapOn("slots/gzi/2_" + std::to_string(k), 0.1f); }
    bool shapeShown(int k) { return shown("slots/ok/" + std::to_string(k)); }
};

TEST_F(SlotBoard, ANewPieceFillsAnEmptySlotOnceAndIsUsedUp) {
    build(slotBoard());
    // A new piece is selected by a tap, then placed by tapping an empty slot. Placing it hides it
    // in the tray and clears the selection, so one piece can't fill two slots.
    newSmall(1);
    EXPECT_TRUE(highlighted("slots/gzi/1_1"));
    small(2);
    EXPECT_TRUE(smallFilled(2));
    EXPECT_FALSE(shown("slots/gzi/1_1"));
    EXPECT_FALSE(puzzle().seleNewXiao);
    EXPECT_FALSE(highlighted("slots/put/2/piece"));
    // Nothing is selected now: an empty slot takes nothing.
    small(3);
    EXPECT_FALSE(smallFilled(3));
}

TEST_F(SlotBoard, AFilledSlotTappedWithANewPieceSelectedIsSelectedInstead) {
    build(slotBoard({2}));
    newSmall(1);
    small(2);
    // The new piece loses its selection but stays in the tray, since it wasn't placed.
    EXPECT_FALSE(puzzle().seleNewXiao);
    EXPECT_FALSE(highlighted("slots/gzi/1_1"));
    EXPECT_TRUE(shown("slots/gzi/1_1"));
    EXPECT_EQ(puzzle().seleXiao.get(), node("slots/put/2"));
    EXPECT_TRUE(highlighted("slots/put/2/piece"));
}

TEST_F(SlotBoard, PiecesMoveOnlyOntoEmptySlotsOfTheirSize) {
    struct Case {
        bool large;
        int from, to;
        std::vector<int> filled;
        bool moves;
    };
    // The refused moves differ from the others only in that the target starts filled.
    const Case cases[] = {
        {false, 2, 3, {2}, true},
        {false, 2, 3, {2, 3}, false},
        {true, 2, 5, {2}, true},
        {true, 2, 5, {2, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.large ? "large " : "small ") << c.from << " to " << c.to);
        engine::Node* b = build(c.large ? slotBoard({}, c.filled) : slotBoard(c.filled));
        auto tapSlot = [&](int k) { c.large ? large(k) : small(k); };
        auto filled = [&](int k) { return c.large ? largeFilled(k) : smallFilled(k); };
        tapSlot(c.from);
        tapSlot(c.to);
        // A piece that moves leaves its slot empty, one that is refused stays; the target is
        // filled either way.
        EXPECT_EQ(filled(c.from), !c.moves);
        EXPECT_TRUE(filled(c.to));
        auto& p = puzzle();
        // The selection ends even when the move is refused: a tap on a second filled slot doesn't
        // select that slot.
        EXPECT_FALSE(c.large ? p.seleDA : p.seleXiao);
        EXPECT_FALSE(highlighted(std::string(c.large ? "slots/put_da/" : "slots/put/") +
                                 std::to_string(c.from) + "/piece"));
        world().destroyImmediate(b);
    }
}

TEST_F(SlotBoard, ANewLargePieceGoesOnAnEmptyLargeSlotAndTheSelectedSlotStaysSelected) {
    build(slotBoard({}, {2}));
    // Here the slot is selected before the new piece, and both selections stand side by side; in
    // the other order, a tap on a filled slot drops the new piece.
    large(2);
    newLarge(1);
    EXPECT_EQ(puzzle().seleDA.get(), node("slots/put_da/2"));
    // Only one new large piece is selected at a time, so 2_2 takes over from 2_1.
    newLarge(2);
    EXPECT_FALSE(highlighted("slots/gzi/2_1"));
    EXPECT_TRUE(highlighted("slots/gzi/2_2"));
    // The selected slot's piece moves first; the new piece waits for the next empty slot.
    large(5);
    EXPECT_TRUE(largeFilled(5));
    EXPECT_FALSE(largeFilled(2));
    large(6);
    EXPECT_TRUE(largeFilled(6));
    EXPECT_FALSE(shown("slots/gzi/2_2"));
}

TEST_F(SlotBoard, AShapeCompletesWhenAllItsSlotsAreFilledAtACheck) {
    build(slotBoard());
    newSmall(1);
    small(6);  // shape 5: small slot 6 alone
    // The piece did land, but completing the shape emptied its slot at once, so only the shape
    // node tells that it was filled.
    EXPECT_FALSE(smallFilled(6));
    EXPECT_TRUE(shapeShown(5));

    newLarge(1);
    large(4);  // shape 2 needs small slot 10 as well
    EXPECT_TRUE(largeFilled(4));
    EXPECT_FALSE(shapeShown(2));
    // Small slot 10 is the last one shape 2 needs: both its slots are emptied, the large one
    // filled earlier included. Two shapes of six don't complete the board.
    newSmall(2);
    small(10);
    EXPECT_FALSE(largeFilled(4));
    EXPECT_FALSE(smallFilled(10));
    EXPECT_TRUE(shapeShown(2));
    EXPECT_EQ(completions(), 0);
}

TEST_F(SlotBoard, SixShapesCompleteTheBoardOnceItsConditionHolds) {
    build(slotBoard({}, {}, true));
    // Pairs of tray piece and target slot. The ten new pieces are each used once, here and below,
    // and together fill just what the six shapes need.
    const std::pair<int, int> largePieces[] = {{1, 1}, {2, 4}, {3, 7}, {4, 3}};
    for (auto [piece, slot] : largePieces) {
        newLarge(piece);
        large(slot);
    }
    const std::pair<int, int> smallPieces[] = {{1, 10}, {2, 12}, {3, 8}, {4, 13}, {5, 6}};
    for (auto [piece, slot] : smallPieces) {
        newSmall(piece);
        small(slot);
    }
    EXPECT_EQ(completions(), 0);  // shape 6 still needs small slot 11
    // The flag is set before the last piece goes in, so the check made on placing it finds the
    // sixth shape complete and the condition true.
    conditionHolds(true);
    newSmall(6);
    small(11);
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(shapeShown(k)) << "shape " << k;
    EXPECT_EQ(completions(), 1);
}

}  // namespace

/*
 * Checks the picture puzzles: pieces that rotate, pieces that slide between set positions, cells
 * that step through pictures, and a clue that shows one object out of several. JSON builders lay
 * out each puzzle, and taps change a per-piece index that is compared with the targets, so tests
 * read both that index and the angle, position or picture it leads to. Variants chosen by a stored
 * index need the preference written before the puzzle is built. Where a test wants to keep
 * tapping, it sets a target that cannot be reached, because a solved puzzle ignores taps on its
 * pieces.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/headless_audio.h"
#include "engine/platform/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/audio_manager.h"
#include "game/core/game_prefs.h"
#include "game/puzzles/picture_change.h"
#include "game/puzzles/picture_clue.h"
#include "game/puzzles/picture_rotate.h"
#include "game/puzzles/picture_slide.h"
#include "game/register_components.h"
#include "puzzle_test_support.h"

namespace {

using puzzle_test::json;

// Pieces are named from "1" and stand 120 apart at a width of 100, so they do not overlap. Extra
// nodes follow them as siblings.
json pieces(int count, json extra = json::array()) {
    json children = json::array();
    for (int k = 1; k <= count; ++k)
        children.push_back(puzzle_test::picture(std::to_string(k), {-500 + k * 120, 0, 100, 100}));
    for (auto& e : extra)
        children.push_back(e);
    return children;
}

json rotating(json fields, int count) {
    json extra = json::array();
    // Plain pic_ro is built without a reset button; the other rotation types get one, placed well
    // below the row of pieces.
    if (fields["type"] != "pic_ro")
        extra.push_back(puzzle_test::picture("rstartBtn", {0, -250, 100, 60}));
    return {{"name", "ro"},
            {"rect", {0, 0, 1200, 700}},
            {"components", {fields}},
            {"children", pieces(count, extra)}};
}

class Pictures : public puzzle_test::PuzzleTest {
  protected:
    engine::Prefs& prefs() { return game::gamePrefs(world()); }
    float angle(const std::string& path) { return node(path)->rotation().z; }
};

TEST_F(Pictures, APieceTurnsAStepATapAndBackToZeroAtAFullTurn) {
    struct Case {
        float jiaodu;
        int taps;
        int step;
    };
    // A full turn has 360 / |jiaodu| steps: four at 90 or -90 and six at 60. The step counts up
    // for a negative angle too, and returns to 0 when the turn is complete.
    const Case cases[] = {{90, 3, 3}, {90, 4, 0}, {-90, 1, 1}, {-90, 4, 0}, {60, 6, 0}, {60, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "jiaodu " << c.jiaodu << " taps " << c.taps);
        // No step ever equals 99, so the puzzle stays unsolved and accepts all the taps.
        engine::Node* ro = build(
            rotating(puzzle_test::completion(
                         {{"type", "pic_ro"}, {"jiaodu", c.jiaodu}, {"btnCount", 1}, {"a1", 99}}),
                     2));
        for (int i = 0; i < c.taps; ++i)
            tapOn("ro/1", 0.3f);
        auto& p = *ro->get<game::pic_ro>();
        EXPECT_EQ(p.star[1], c.step);
        float expected = c.jiaodu * float(c.step);
        float shown = angle("ro/1");
        // Compares angles modulo a full turn, since -90 and 270 are the same picture: 270 + 90 +
        // 720 is 1080, which leaves 0. Adding 720 keeps the dividend positive.
        EXPECT_NEAR(std::fmod(shown - expected + 720.0f, 360.0f), 0, 0.01f) << shown;
        world().destroyImmediate(ro);
    }
}

TEST_F(Pictures, ARotationPuzzleStartsAtItsStepsAndOpensOnceAtItsTargets) {
    // Piece 1 needs two taps, from step 3 over 0 to 1, while piece 2 already stands on its target.
    // Piece 3 is at step 0 with target 2, but btnCount 2 leaves it out.
    build(rotating(puzzle_test::completion({{"type", "pic_ro"},
                                            {"jiaodu", 90},
                                            {"btnCount", 2},
                                            {"star1", 3},
                                            {"star2", 1},
                                            {"a1", 1},
                                            {"a2", 1},
                                            {"a3", 2}}),
                   3));
    EXPECT_FLOAT_EQ(angle("ro/1"), 270);
    EXPECT_FLOAT_EQ(angle("ro/2"), 90);
    tapOn("ro/1", 0.3f);
    EXPECT_EQ(completions(), 0);
    tapOn("ro/1", 0.3f);
    EXPECT_EQ(completions(), 1);  // piece 3 is not tested
    tapOn("ro/2", 0.3f);
    EXPECT_FLOAT_EQ(angle("ro/2"), 90);  // solved: taps are ignored
}

TEST_F(Pictures, TheResetButtonTurnsTheFirstThreePiecesBackEvenWhenSolved) {
    engine::Node* ro = build(rotating(puzzle_test::completion({{"type", "pic_ro_g1"},
                                                               {"jiaodu", 90},
                                                               {"btnCount", 1},
                                                               {"star1", 1},
                                                               {"star2", 2},
                                                               {"star4", 3},
                                                               {"star6", 1},
                                                               {"a1", 2}}),
                                      6));
    // Piece 1 goes from step 1 to its target 2 with a single tap, so the reset below is pressed on
    // a solved puzzle.
    auto& p = *ro->get<game::pic_ro_g1>();
    tapOn("ro/1", 0.3f);
    EXPECT_TRUE(p.isOver);
    tapOn("ro/rstartBtn", 0.05f);
    // The steps drop to 0 at once, while the pictures follow later; the index and the angle
    // disagree for a moment after a reset.
    EXPECT_EQ(p.star[1], 0);
    EXPECT_FLOAT_EQ(angle("ro/1"), 180);  // the pieces wait for the button's first turn
    game.wait(0.5f);
    // Entry 0 is a filler, as pieces count from 1. Pieces 4 and 6 keep their starting steps 3 and
    // 1, because the reset stops at piece 3.
    const int expected[] = {0, 0, 0, 0, 3, 0, 1};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(p.star[std::size_t(k)], expected[k]) << "piece " << k;
        EXPECT_NEAR(angle("ro/" + std::to_string(k)), 90.0f * float(expected[k]), 0.01f);
    }
    EXPECT_FLOAT_EQ(angle("ro/rstartBtn"), 0);
    EXPECT_EQ(completions(), 1);  // no test after a reset
}

TEST_F(Pictures, TheVariantRotationPuzzleTakesItsTargetsFromTheStoredIndex) {
    struct Case {
        int stored;
        std::vector<int> targets;
    };
    // Variant 0 has three parts, so a4 and a5 stay 0. Variant 2 has five, and all are copied
    // although btnCount is 3. Index 9 is outside the list and falls back to variant 0.
    const Case cases[] = {{0, {1, 2, 3, 0, 0}},
                          {2, {3, 3, 3, 1, 2}},
                          {1, {1, 2, 3, 0, 0}},  // too short: variant 0
                          {9, {1, 2, 3, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored);
        prefs().setInt("rundom_numb_1", c.stored);
        engine::Node* ro =
            build(rotating(puzzle_test::completion({{"type", "pic_ro_g2"},
                                                    {"jiaodu", 90},
                                                    {"btnCount", 3},
                                                    {"ans", {"1,2,3", "2,2", "3,3,3,1,2"}}}),
                           6));
        auto& p = *ro->get<game::pic_ro_g2>();
        for (std::size_t i = 0; i < c.targets.size(); ++i)
            EXPECT_EQ(p.a[i + 1], c.targets[i]) << "a" << i + 1;
        world().destroyImmediate(ro);
    }
}

// Both pieces are movable, and the node "Image" gives a tap something to hit that is neither a
// piece nor the background.
json sliding(json fields) {
    json children = {{{"name", "op"},
                      {"children",
                       {puzzle_test::picture("1", {-150, 100, 80, 80}),
                        puzzle_test::picture("2", {150, -100, 80, 80})}}},
                     puzzle_test::picture("Image", {0, 300, 300, 60}),
                     {{"name", "openRoot"}}};
    if (!fields.contains("type")) fields["type"] = "pic_R_L_move";
    if (!fields.contains("btnCount")) fields["btnCount"] = 2;
    return {{"name", "slide"},
            {"rect", {0, 0, 1200, 700}},
            {"image", {{"color", "#000000b0"}}},
            {"components", {fields}},
            {"children", children}};
}

class Sliding : public puzzle_test::PuzzleTest {
  protected:
    // This lookup also finds the pic_UP_Down_move component, which the last sliding test relies
    // on.
    game::pic_R_L_move& puzzle() { return *node("slide")->get<game::pic_R_L_move>(); }
};

TEST_F(Sliding, APieceGoesBackAndForthThroughItsPositions) {
    struct Case {
        int levelCount, start;
        bool down;
        std::vector<int> visits;
    };
    // In the first case the piece climbs to 2, turns round, comes down to 0 and climbs again. The
    // second starts at the top while still marked as going up, so its first step must already go
    // down.
    const Case cases[] = {
        {3, 0, false, {1, 2, 1, 0, 1, 2}},
        {4, 3, false, {2, 1, 0, 1}},
        {2, 1, true, {0, 1, 0}},
        {1, 0, false, {0, 0}},  // one position: the piece stays
        {0, 0, false, {0}},     // none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "levelCount " << c.levelCount << " start " << c.start);
        int index = c.start;
        bool down = c.down;
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.visits.size(); ++i) {
            // The call also updates the direction in `down`. The index alone is not enough: from 1
            // the piece goes to 2 on the way up and to 0 on the way down.
            index = game::pic_R_L_move::nextIndex(index, down, c.levelCount);
            seen.push_back(index);
        }
        EXPECT_EQ(seen, c.visits);
    }
}

TEST_F(Sliding, TapsMoveAPieceToItsCoordinateAndOpenAtTheTargets) {
    build(sliding(puzzle_test::completion({{"levelCount", 3},
                                           {"targetPos1", -200},
                                           {"targetPos2", 0},
                                           {"targetPos3", 200},
                                           {"lock1", 0},
                                           {"lock2", 9},
                                           {"ans1", 2},
                                           {"ans2", 1}})));
    // The pieces slide to their starting places during set-up, so their positions are read only
    // after that movement.
    game.wait(0.4f);
    EXPECT_FLOAT_EQ(node("slide/op/1")->position().x, -200);
    EXPECT_FLOAT_EQ(node("slide/op/2")->position().x, 200);  // clamped to the last position
    EXPECT_TRUE(game.log().contains("piece 2 starts at 9, outside 0 to 2"));
    // Piece 1 goes from 0 to 1 and piece 2 from 2 down to its target 1. Only the next tap brings
    // piece 1 to 2 and completes the pair.
    tapOn("slide/op/1");
    tapOn("slide/op/2");
    EXPECT_EQ(completions(), 0);
    tapOn("slide/op/1");
    EXPECT_FLOAT_EQ(node("slide/op/1")->position().x, 200);
    EXPECT_EQ(completions(), 1);
    EXPECT_TRUE(puzzle().isOpen);
}

TEST_F(Sliding, APuzzleLaidOutSolvedOpensAtSetUp) {
    // Piece 2 has neither a start nor an answer given, and both count as 0, so it is in place as
    // well. The puzzle tests itself during set-up, without a tap.
    build(sliding(puzzle_test::completion({{"levelCount", 3}, {"lock1", 1}, {"ans1", 1}})));
    EXPECT_EQ(completions(), 1);
}

TEST_F(Sliding, ABackgroundTapClosesItAndATapOnItsImageDoesNothing) {
    engine::Node* slide = build(sliding(puzzle_test::completion({{"levelCount", 3}, {"ans1", 2}})));
    game.wait(0.6f);
    EXPECT_FLOAT_EQ(slide->scale().x, 1);
    // The layout's alpha b0 is 176 / 255, about 0.690, which lies outside the tolerance. The 0.7
    // therefore has to come from the puzzle's own opening fade.
    EXPECT_NEAR(slide->get<engine::Image>()->color.a, 0.7f, 1e-3);
    tapOn("slide/Image");
    EXPECT_TRUE(slide->activeSelf());
    EXPECT_EQ(puzzle().lock[1], 0);
    // This point is on the 1200 by 700 background but clear of both pieces and of "Image".
    game.script().tapAt({400, -250});
    game.wait(0.5f);
    EXPECT_FALSE(slide->activeSelf());
}

// On the bundled content, where the button sound exists.
TEST(SlidingSound, SetUpMovesAreSilentAndEveryTapIsHeard) {
    // This test sets up its own game, since it needs real content and the headless audio that
    // records what was played. It therefore also creates the sound node and the canvas that the
    // puzzle hangs under.
    test_support::TestGame::Options o;
    o.contentDir = SLEUTH_CONTENT_DIR;
    o.registerComponents = game::registerComponents;
    o.headlessAudio = true;
    test_support::TestGame game{o};
    engine::World& world = game.world();
    world.createNode("sound")->add<game::addMusicManager>();
    engine::Node* canvas = world.createNode("Canvas_scene");
    canvas->setSize({1334, 750});
    canvas->add<engine::Canvas>();
    game.frames(1);
    for (const char* type : {"pic_R_L_move", "pic_UP_Down_move"}) {
        SCOPED_TRACE(type);
        auto& played = game.audio()->played();
        std::size_t before = played.size();
        engine::Node* slide = world.attach(
            engine::buildTree(
                world, sliding({{"type", type}, {"levelCount", 3}, {"lock1", 2}, {"ans1", 0}}),
                "sliding"),
            canvas);
        game.wait(0.5f);
        EXPECT_EQ(played.size(), before);
        ASSERT_TRUE(game.tap("Canvas_scene/slide/op/1").ok);
        // An ASSERT, because the next line reads the last entry, which must exist and belong to
        // this tap.
        ASSERT_EQ(played.size(), before + 1);
        EXPECT_NE(played.back().file.find("btnCommon"), std::string::npos);
        world.destroyImmediate(slide);
    }
}

TEST_F(Sliding, TheUpDownPuzzleAsksItsConditionAndIgnoresTapsOnceOpen) {
    // With two positions a tap simply swaps them. The first tap reaches the answer at y 120 while
    // the condition fails, so the piece remains movable.
    engine::Node* slide = build(sliding(puzzle_test::completion(
        {{"type", "pic_UP_Down_move"}, {"levelCount", 2}, {"targetPos2", 120}, {"ans1", 1}},
        true)));
    tapOn("slide/op/1");
    EXPECT_FLOAT_EQ(node("slide/op/1")->position().y, 120);
    EXPECT_EQ(completions(), 0);  // solved, but its condition fails
    conditionHolds(true);
    // Two taps are needed: the piece leaves the answer for position 0 and comes back to 1, where
    // the test runs again with the condition met.
    tapOn("slide/op/1");
    tapOn("slide/op/1");
    EXPECT_EQ(completions(), 1);
    tapOn("slide/op/1");
    EXPECT_EQ(puzzle().lock[1], 1);
    EXPECT_FLOAT_EQ(node("slide/op/1")->position().y, 120);
    game.script().tapAt({400, -250});  // no close handler here
    game.wait(0.5f);
    EXPECT_TRUE(slide->activeSelf());
}

}  // namespace

namespace {

// Each cell is a tappable picture with `pictures` numbered children stacked on it, and the puzzle
// shows one of them at a time.
json cells(json fields, int count, int pictures) {
    json children = json::array();
    for (int k = 1; k <= count; ++k) {
        json pics = json::array();
        for (int p = 1; p <= pictures; ++p) {
            json pic = puzzle_test::picture(std::to_string(p));
            // The pictures lie over their cell and would otherwise catch the tap meant for it.
            pic["image"]["raycastTarget"] = false;
            pics.push_back(pic);
        }
        children.push_back({{"name", std::to_string(k)},
                            {"rect", {-400 + k * 120, 0, 100, 100}},
                            {"image", json::object()},
                            {"children", pics}});
    }
    if (!fields.contains("type")) fields["type"] = "Change_picture_op";
    return {{"name", "cells"},
            {"rect", {0, 0, 1200, 600}},
            {"components", {fields}},
            {"children", children}};
}

class PictureCells : public puzzle_test::PuzzleTest {
  protected:
    // Gives the number of the visible picture, 0 when none is visible and -1 when several are, so
    // comparing with a single number also proves that the others are hidden. Six is the largest
    // number of pictures built here.
    int showing(int cell) {
        int found = 0;
        for (int p = 1; p <= 6; ++p)
            if (shown("cells/" + std::to_string(cell) + "/" + std::to_string(p)))
                found = found ? -1 : p;
        return found;
    }
    void tapCell(int k, int times = 1) {
        for (int i = 0; i < times; ++i)
            tapOn("cells/" + std::to_string(k), 0.05f);
    }
};

TEST_F(PictureCells, ATapShowsTheNextPictureAndTheLastWrapsToTheFirst) {
    struct Case {
        int start, taps, shows;
    };
    // With MAXImage 4, a start of 3 goes to 4 and then to 1 in two taps. Six pictures are built so
    // that a start of 6 has something to show before it wraps.
    const Case cases[] = {{1, 1, 2}, {4, 1, 1}, {3, 2, 1},
                          {1, 4, 1}, {6, 1, 1},  // a start above MAXImage wraps as well
                          {0, 1, 1}};            // no picture at first
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " taps " << c.taps);
        engine::Node* n =
            build(cells(puzzle_test::completion(
                            {{"MAXImage", 4}, {"btnCount", 1}, {"start1", c.start}, {"a1", 9}}),
                        1, 6));
        tapCell(1, c.taps);
        EXPECT_EQ(showing(1), c.shows);
        world().destroyImmediate(n);
    }
}

TEST_F(PictureCells, OpensOnceTheCellsInUseShowTheirTargets) {
    auto* n = build(cells(puzzle_test::completion({{"MAXImage", 4},
                                                   {"btnCount", 2},
                                                   {"start1", 1},
                                                   {"start2", 4},
                                                   {"start3", 2},
                                                   {"a1", 3},
                                                   {"a2", 2},
                                                   {"a3", 1}}),
                          3, 4));
    EXPECT_EQ(showing(2), 4);
    // Cell 1 goes from 1 to 3. Cell 2 then goes from 4 over 1 to 2, which opens the puzzle even
    // though cell 3 shows 2 and its a3 is 1: only btnCount cells are compared.
    tapCell(1, 2);
    EXPECT_EQ(completions(), 0);
    tapCell(2, 2);
    EXPECT_EQ(completions(), 1);
    tapCell(3);
    EXPECT_EQ(showing(3), 2);  // open: the pictures stay
    EXPECT_TRUE(n->get<game::Change_picture_op>()->isOpen);
}

TEST_F(PictureCells, ShowingAgainRestoresTheStartingPicturesUntilSolved) {
    // Cell 2 has no start, so it begins with no picture and must return to none, not keep the one
    // its tap brought up.
    engine::Node* n = build(
        cells(puzzle_test::completion({{"MAXImage", 4}, {"btnCount", 1}, {"start1", 2}, {"a1", 4}}),
              2, 4));
    tapCell(1);
    tapCell(2);
    n->setActive(false);
    n->setActive(true);
    EXPECT_EQ(showing(1), 2);
    EXPECT_EQ(showing(2), 0);
    // Two taps from the restored picture 2 reach 4, the answer. From then on, hiding and showing
    // must keep the solved picture.
    tapCell(1, 2);
    EXPECT_EQ(completions(), 1);
    n->setActive(false);
    n->setActive(true);
    EXPECT_EQ(showing(1), 4);
}

TEST_F(PictureCells, TheRandomFormTakesFourOrFiveTargetsFromTheStoredIndex) {
    struct Case {
        int stored, btnCount;
        std::vector<int> targets;  // a1 ... a5
    };
    // Variant 1 has five parts, but the fifth is taken only when btnCount is 5; with 4, a5 stays
    // 0.
    const Case cases[] = {{1, 4, {2, 2, 2, 2, 0}},
                          {1, 5, {2, 2, 2, 2, 3}},
                          {2, 4, {1, 1, 1, 1, 0}}};  // three parts: variant 0
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << " btnCount " << c.btnCount);
        game::gamePrefs(world()).setInt("rundom_numb_1", c.stored);
        engine::Node* n =
            build(cells(puzzle_test::completion({{"type", "Change_picture_op_random"},
                                                 {"MAXImage", 4},
                                                 {"btnCount", c.btnCount},
                                                 {"ans", {"1,1,1,1", "2,2,2,2,3", "3,3,3"}}}),
                        5, 4));
        auto& p = *n->get<game::Change_picture_op_random>();
        for (std::size_t i = 0; i < c.targets.size(); ++i)
            EXPECT_EQ(p.a[i + 1], c.targets[i]) << "a" << i + 1;
        world().destroyImmediate(n);
    }
}

class Clue : public puzzle_test::PuzzleTest {
  protected:
    // Builds four empty objects and passes them as "@" references in order, so that a stored index
    // k selects the object "v" plus k.
    engine::Node* clue(const std::string& key) {
        json children = json::array(), refs = json::array();
        for (int k = 0; k < 4; ++k) {
            children.push_back({{"name", "v" + std::to_string(k)}});
            refs.push_back("@v" + std::to_string(k));
        }
        return build(
            {{"name", "clue"},
             {"components", {{{"type", "randomChange"}, {"allRandom", refs}, {"randomName", key}}}},
             {"children", children}});
    }
    // Joins the indices of all visible objects, so two at once would give something like "03" and
    // fail a comparison with a single digit.
    std::string visible() {
        std::string out;
        for (int k = 0; k < 4; ++k)
            if (shown("clue/v" + std::to_string(k))) out += std::to_string(k);
        return out;
    }
};

TEST_F(Clue, ShowsTheObjectOfTheStoredIndexAlone) {
    struct Case {
        const char* key;
        int stored;  // -1: missing
        const char* visible;
    };
    const Case cases[] = {{"rundom_numb", 3, "3"},
                          {"rundom_numb", 0, "0"},
                          {"rundom_numb_1", 4, "0"},  // beyond the list: the first
                          {"rundom_numb", -1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.stored);
        auto& prefs = game::gamePrefs(world());
        if (c.stored >= 0)
            prefs.setInt(c.key, c.stored);
        else
            prefs.deleteKey(c.key);
        engine::Node* n = clue(c.key);
        std::string expected = c.visible;
        // With no stored index the clue draws one during build() and saves it, so the expected
        // object can only be read from the preferences afterwards.
        if (c.stored < 0) expected = std::to_string(prefs.getInt(c.key, -1));  // drawn now
        EXPECT_EQ(visible(), expected);
        world().destroyImmediate(n);
    }
}

}  // namespace

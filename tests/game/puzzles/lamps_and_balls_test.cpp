/*
 * Drives lamp boards, a two-picture fade and a pair of ball rings from the player's side and
 * checks their state and completions. A test shows a template, hooks a completion counter to its
 * container, then taps or activates it; the counter misses whatever came before it was attached.
 * Lamp state comes from the board component and its pictures, ball state from comparing node
 * positions with markers. The waits let the animations settle before positions and scales are
 * read.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/image.h"
#include "game/puzzles/balls_two_rings.h"
#include "game/puzzles/lamps_nine_board.h"
#include "mini_games_test_support.h"

namespace {

using mini_games_test::PuzzleTest;

class NineLamps : public PuzzleTest {
  protected:
    void SetUp() override {
        panel = show("lamps_nine");
        game.wait(0.4f);  // popped in
    }
    // Reads the lamps from the component and checks them against the pictures in the same pass, so
    // a test that compares this set also verifies what is drawn.
    std::set<int> lit() {
        std::set<int> on;
        auto* board = at(kBoard)->get<game::change_color_9gge>();
        for (int n = 1; n <= 9; ++n) {
            if (board->lit(n)) on.insert(n);
            // The unlit picture always shows the other state.
            EXPECT_NE(at(kBoard + "/ximieRoot /" + std::to_string(n)) != nullptr, board->lit(n));
        }
        return on;
    }
    void press(std::initializer_list<int> keys) {
        for (int k : keys)
            tap("lamps_nine/lamps/btnRoot/" + std::to_string(k));
    }
    // Hiding and showing the panel is how these tests get a fresh board. The wait matches the one
    // in SetUp, so the board has popped in before the next tap.
    void showAgain() {
        panel->setActive(false);
        panel->setActive(true);
        game.wait(0.4f);
    }
    const std::string kBoard = "Canvas_scene/PanelRoot/lamps_nine/lamps";
    engine::Node* panel = nullptr;
};

// The fixture's lamp pictures take taps and lie over the keys: a key can only be pressed when
// the board lets taps through its pictures.
TEST_F(NineLamps, AKeyTogglesItsLampAndTheLampsBesideAboveAndBelow) {
    struct Case {
        int key;
        std::set<int> lit;
    };
    // The lamps form a 3 by 3 grid numbered by rows. Key 3 has no lamp to its right, so it must
    // not reach lamp 4, which starts the next row.
    const Case cases[] = {{1, {1, 2, 4}}, {5, {2, 4, 5, 6, 8}}, {9, {6, 8, 9}}, {3, {2, 3, 6}}};
    for (const Case& c : cases) {
        press({c.key});
        EXPECT_EQ(lit(), c.lit) << "key " << c.key;
        showAgain();  // every lamp off again
        EXPECT_TRUE(lit().empty());
    }
}

TEST_F(NineLamps, SolvedWithEveryLampButTheCentreAndOnlyThen) {
    auto completions = countCompletions("lamps_nine/lamps");
    // An odd number of toggles leaves a lamp lit. Lamp 2 is toggled by keys 1, 3 and 5, lamp 5 by
    // key 5 alone, and so all nine end up lit, which is not the solution.
    press({1, 3, 5, 7, 9});
    EXPECT_EQ(lit().size(), 9u);
    EXPECT_EQ(*completions, 0);
    showAgain();
    // Lamp 5 is toggled four times, by keys 2, 4, 6 and 8, and ends dark. Lamp 1 is toggled three
    // times, by keys 1, 2 and 4, and ends lit.
    press({1, 2, 3, 4, 6, 7, 8, 9});
    EXPECT_EQ(lit(), (std::set<int>{1, 2, 3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(*completions, 1);
    press({5});  // solved: ignored
    EXPECT_EQ(lit().count(5), 0u);
    EXPECT_EQ(*completions, 1);
}

TEST_F(NineLamps, ATapBesideTheLampsPutsTheBoardAwaySolvedOrNot) {
    for (bool solve : {false, true}) {
        if (solve) press({1, 2, 3, 4, 6, 7, 8, 9});
        game.script().tapAt({500, 300});
        game.wait(0.5f);
        EXPECT_FALSE(panel->find("lamps")->activeSelf()) << "solved " << solve;
        // The tap deactivates the lamps node, not the panel, so that node must be shown again
        // before the next pass. The scale check makes sure that closing leaves no shrunken board
        // behind.
        panel->find("lamps")->setActive(true);
        game.wait(0.4f);
        EXPECT_FLOAT_EQ(panel->find("lamps")->scale().x, 1);
    }
}

class KeyedLampsAndFades : public PuzzleTest {};

TEST_F(KeyedLampsAndFades, KeyedLampsMatchAnAnswerSetExactly) {
    struct Case {
        std::vector<const char*> keys;
        bool solved;
    };
    // Answers "1,3" and "2,5".
    const Case cases[] = {{{"1", "4", "3"}, false},
                          {{"1", "4", "3", "4"}, true},
                          {{"2", "5"}, true},
                          {{"1", "2", "3", "5"}, false}};
    for (const Case& c : cases) {
        engine::Node* panel = show("lamps_keyed");
        auto completions = countCompletions("lamps_keyed/windows");
        for (const char* k : c.keys)
            tap(std::string("lamps_keyed/windows/keys/") + k);
        EXPECT_EQ(*completions, c.solved ? 1 : 0) << testing::PrintToString(c.keys);
        // The next pass shows a panel under the same name, so this one must be gone for the paths
        // to lead to the new one.
        world().destroyImmediate(panel);
    }
}

TEST_F(KeyedLampsAndFades, AKeyWithoutALampIsIgnoredWithADiagnostic) {
    show("lamps_keyed");
    tap("lamps_keyed/windows/keys/6");
    EXPECT_TRUE(game.log().contains("key 6 has no lamp"));
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(shown("lamps_keyed/windows/dianLiangRoot/" + std::to_string(n)));
}

TEST_F(KeyedLampsAndFades, AFadeOfTwoPicturesIsSavedWhenShownAndCompletesOnceWhenItEnds) {
    engine::Node* glow = show("fade")->find("glow");
    int completions = 0;
    glow->get<game::baseGuizi>()->OverEvent.add([&completions] { ++completions; });
    auto* container = glow->get<game::baseGuizi>();
    // This has to be set while the glow is still hidden, because the save happens on activation.
    // Its three numbers are the ones the database is asked for below.
    container->CallOverMethodString = "1,4,7";
    glow->setActive(true);
    EXPECT_EQ(db().GetOverGuiZi(1, 4, 7), 1);  // saved when shown, before the fade
    EXPECT_FLOAT_EQ(glow->find("picture")->get<engine::Image>()->color.a, 0.2f);
    // The two waits bracket the end of the fade: it is still running after 0.3 seconds and is over
    // by 0.7.
    game.wait(0.3f);
    EXPECT_EQ(completions, 0);
    game.wait(0.4f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(glow->find("sprite")->activeSelf());
    EXPECT_FLOAT_EQ(glow->find("sprite")->get<engine::Image>()->color.a, 1);
}

class BallRings : public PuzzleTest {
  protected:
    // The number of the marker each ball stands on, by ball.
    std::map<int, int> places(const std::string& name) {
        std::map<int, int> at;
        engine::Node* rings = pageRoot()->find(name + "/rings");
        for (int b = 1; b <= 12; ++b) {
            engine::Node* ball = rings->find("balls/" + std::to_string(b));
            // Positions are compared exactly. A ball still sliding matches no marker and is left
            // out of the map, so a map of twelve entries means that all the balls have landed.
            for (int m = 1; m <= 12; ++m)
                if (ball->position() == rings->find("pos/" + std::to_string(m))->position())
                    at[b] = m;
        }
        return at;
    }
    void press(const std::string& name, std::initializer_list<int> buttons, float between) {
        for (int b : buttons) {
            tap(name + "/rings/btn/" + std::to_string(b));
            if (between > 0) game.wait(between);
        }
    }
};

TEST_F(BallRings, TheLeftRingTurnsByOnePlace) {
    show("rings");
    press("rings", {1}, 0.3f);
    auto at = places("rings");
    EXPECT_EQ(at[2], 1);  // from marker 2 to marker 1
    EXPECT_EQ(at[1], 6);  // from marker 1 to the last place
    EXPECT_EQ(at[7], 7);  // the right ring stays
}

// The fixture starts solved, so the exchanges come after the turns.
TEST_F(BallRings, FastTapsEndOnMarkersAndTwoExchangesGiveTheBallsBack) {
    show("rings");
    // Three turns take ball 10 from marker 10 over 9 and 8 to 7, and the left turn takes ball 2 to
    // marker 1 and ball 5 to marker 4. The exchange then swaps the balls on markers 4 and 7.
    press("rings", {3, 3, 3, 1}, 0);  // each lands while the balls still slide
    game.wait(0.3f);
    auto before = places("rings");
    EXPECT_EQ(before.size(), 12u) << testing::PrintToString(before);
    EXPECT_EQ(before[10], 7);
    EXPECT_EQ(before[2], 1);
    press("rings", {2}, 0.3f);
    EXPECT_EQ(places("rings")[5], 7);  // left slot 3 to the right ring's first place
    EXPECT_EQ(places("rings")[10], 4);
    press("rings", {2}, 0.3f);
    EXPECT_EQ(places("rings"), before);
}

TEST_F(BallRings, EveryBallOnItsPlaceCompletesOnceAndTheRingsStop) {
    show("rings_one_turn");
    auto completions = countCompletions("rings_one_turn/rings");
    press("rings_one_turn", {1}, 0.3f);
    EXPECT_EQ(*completions, 1);
    auto solved = places("rings_one_turn");
    // Tries the left turn, the exchange and the right turn in that order; a solved puzzle must
    // ignore all three.
    press("rings_one_turn", {1, 2, 3}, 0.3f);
    EXPECT_EQ(places("rings_one_turn"), solved);
    EXPECT_EQ(*completions, 1);
}

TEST_F(BallRings, RingsTooSmallToExchangeOrTurnIgnoreTheTap) {
    show("rings_short");  // three balls left, none right
    engine::Node* ball = pageRoot()->find("rings_short/rings/balls/1");
    engine::Vec3 before = ball->position();
    press("rings_short", {2, 3}, 0.3f);
    EXPECT_TRUE(game.log().contains("the rings are too small to exchange a ball"));
    EXPECT_TRUE(game.log().contains("a ring of 0 balls cannot turn"));
    EXPECT_EQ(ball->position(), before);
}

}  // namespace

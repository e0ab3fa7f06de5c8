/*
 * Plays the puzzle panels by tapping nodes by path, then checks what is shown, how far parts have
 * turned or moved, how often the puzzle completes and what progress is kept. A test shows a panel,
 * takes a completion counter for its container and only then enters the solution, as the counter
 * is read afterwards. Waits stand where a turn, slide or flight must end before its result is
 * read. The fixtures add small readers and tap helpers for one puzzle, and the restart tests open
 * two sessions in turn over one folder.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/game_prefs.h"
#include "game/puzzles/g1_gauges.h"
#include "game/puzzles/g1_knob_lamps.h"
#include "game/puzzles/g1_sliders.h"
#include "mini_games_test_support.h"
#include "support/temp_dir.h"

namespace {

using mini_games_test::PuzzleSession;
using mini_games_test::PuzzleTest;

// The shown children of `path` below the page root, by name.
std::set<std::string> shownChildren(PuzzleSession& s, const std::string& path) {
    // A path that finds no node gives an empty set, just like a node whose children are all
    // hidden. Children that share a name count once, so callers that use the size need distinct
    // names.
    std::set<std::string> names;
    if (engine::Node* root = s.pageRoot()->find(path))
        for (engine::Node* child : root->children())
            if (child->activeSelf()) names.insert(child->name());
    return names;
}

// The z rotation in degrees. The node must exist, since the lookup is not checked.
float turn(PuzzleSession& s, const std::string& path) {
    return s.pageRoot()->find(path)->rotation().z;
}

class Dial : public PuzzleTest {
  protected:
    // Fixes the variant before a panel is shown, so the tests know which digits solve it.
    void SetUp() override { game::gamePrefs(world()).setInt("rundom_numb", 2); }
};

// Variant 2 of the dial is 3, 1, 4; the others are 9.
TEST_F(Dial, TheInstallationsVariantIsEnteredInOrderAndAWrongDigitStartsOver) {
    struct Case {
        std::vector<const char*> keys;
        bool solved;
    };
    // In 3, 3, 1, 4 the second 3 clears the entry, and then neither 1 nor 4 matches the leading 3.
    // Adding 3, 1, 4 solves it, which shows that a failed entry leaves nothing behind. In the
    // fourth row the reset drops 3 and 1, so the 4 stands alone.
    const Case cases[] = {
        {{"3", "1", "4"}, true},
        {{"3", "3", "1", "4"}, false},  // the second 3 is wrong and not a new start
        {{"3", "3", "1", "4", "3", "1", "4"}, true},
        {{"3", "1", "reStart", "4"}, false},
        {{"9"}, false},
    };
    for (const Case& c : cases) {
        engine::Node* panel = show("dial");
        auto completions = countCompletions("dial/dial");
        // The reset node lies beside the "keys" node, not below it, so its path has no "keys/"
        // part.
        for (const char* k : c.keys)
            tap(std::string("dial/dial/") + (std::string(k) == "reStart" ? "" : "keys/") + k);
        EXPECT_EQ(*completions, c.solved ? 1 : 0) << testing::PrintToString(c.keys);
        // The next round shows the same panel under the same path, so this one must go first for
        // lookups to reach the fresh one.
        world().destroyImmediate(panel);
    }
}

TEST_F(Dial, ThePointerShowsTheKeyAndStopsOnceSolved) {
    show("dial");
    // The angles follow 45 - 45 * key: 0 gives 45, 1 gives 0 and 3 gives -90.
    const std::pair<const char*, float> keys[] = {{"0", 45}, {"1", 0}, {"3", -90}};
    for (auto [key, angle] : keys) {
        tap(std::string("dial/dial/keys/") + key);
        game.wait(0.15f);
        EXPECT_FLOAT_EQ(turn(*this, "dial/dial/item"), angle) << "key " << key;
    }
    // The last key tapped was 3, a right first digit. Without the reset, the 3 that opens the
    // solution would count as a wrong second digit.
    tap("dial/dial/reStart");
    game.wait(0.15f);
    EXPECT_FLOAT_EQ(turn(*this, "dial/dial/item"), 0);
    taps("dial/dial/keys/", {"3", "1", "4", "7"}, 0.15f);
    // -135 is the angle of the 4, from 45 - 45 * 4.
    EXPECT_FLOAT_EQ(turn(*this, "dial/dial/item"), -135);  // the 7 after the solution is ignored
}

class KnobsAndSegments : public PuzzleTest {};

TEST_F(KnobsAndSegments, KnobsEnterTheirNumberAndAWrongEntrySnapsThemBack) {
    show("knobs");
    auto completions = countCompletions("knobs/lock");
    // The 2 is right as a first entry, so the knob keeps its 30 degree turn until the wrong 7
    // comes.
    tap("knobs/lock/btn/2");
    game.wait(0.25f);
    EXPECT_FLOAT_EQ(turn(*this, "knobs/lock/btn/2"), 30);
    tap("knobs/lock/keys/7");  // the code is 2, 5, 1, 3
    game.wait(0.25f);
    EXPECT_FLOAT_EQ(turn(*this, "knobs/lock/btn/2"), 0);
    // Knobs and keys feed one sequence: this enters 2, 5, 1, 3. It also shows that the wrong 7
    // left no part of the earlier entry.
    taps("knobs/lock/", {"btn/2", "keys/5", "btn/1", "btn/3"}, 0.25f);
    EXPECT_EQ(*completions, 1);
    EXPECT_FLOAT_EQ(turn(*this, "knobs/lock/btn/1"), 0);  // the last entry snaps them back too
    tap("knobs/lock/btn/1");
    game.wait(0.25f);
    EXPECT_FLOAT_EQ(turn(*this, "knobs/lock/btn/1"), 0);  // solved: no more turning
}

TEST_F(KnobsAndSegments, SegmentSwitchesFollowTheirTable) {
    struct Case {
        std::vector<const char*> switches;
        std::set<std::string> lit;
        int completions;
    };
    // Each row runs on a fresh panel. The last one solves the puzzle and then resets it: the
    // segments go dark, but the completion already counted stays.
    const Case cases[] = {
        {{"btn3", "btn4", "btn2", "btn1"}, {"1", "2", "3", "4", "5"}, 1},
        {{"btn1", "btn2"}, {"2", "3"}, 0},
        {{"btn5", "btn3"}, {"2", "3", "5"}, 0},
        {{"btn3", "btn4", "btn2", "btn1", "reStartBtn"}, {}, 1},
    };
    for (const Case& c : cases) {
        engine::Node* panel = show("segments");
        auto completions = countCompletions("segments/fuse");
        for (const char* s : c.switches)
            tap(std::string("segments/fuse/") + s);
        EXPECT_EQ(shownChildren(*this, "segments/fuse/root"), c.lit)
            << testing::PrintToString(c.switches);
        EXPECT_EQ(*completions, c.completions);
        world().destroyImmediate(panel);
    }
}

class Gauges : public PuzzleTest {
  protected:
    // A gauge's reading is the number of its shown units, so 2, 5, 4 means two units lit in the
    // first gauge, five in the second and four in the third.
    std::vector<std::size_t> reading() {
        std::vector<std::size_t> units;
        for (int g = 1; g <= 3; ++g)
            units.push_back(shownChildren(*this, "gauges/machine/root" + std::to_string(g)).size());
        return units;
    }
};

TEST_F(Gauges, ButtonsFillAndEmptyTheGaugesWithinTheirSixUnits) {
    show("gauges");
    EXPECT_EQ(reading(), (std::vector<std::size_t>{2, 5, 4}));
    tap("gauges/machine/btn1");
    // Button 1 adds 3 to the first gauge and takes 2 from the second. Pressed again, it would
    // bring the first to 8, which is held at 6, while the second still drops from 3 to 1.
    EXPECT_EQ(reading(), (std::vector<std::size_t>{5, 3, 4}));
    tap("gauges/machine/btn1");
    EXPECT_EQ(reading(), (std::vector<std::size_t>{6, 1, 4}));
    taps("gauges/machine/", {"btn2", "btn2", "btn2", "btn2"});
    // Four presses are more than the first and third gauges can give, so both stop at 0 instead of
    // going below it.
    EXPECT_EQ(reading(), (std::vector<std::size_t>{0, 1, 0}));
}

TEST_F(Gauges, TheyShowTheirStartWheneverItComesBackAndSolveAtFourTwoFour) {
    engine::Node* panel = show("gauges");
    auto completions = countCompletions("gauges/machine");
    taps("gauges/machine/", {"btn1", "btn2"});
    tap("gauges/machine/reStart");
    EXPECT_EQ(reading(), (std::vector<std::size_t>{2, 5, 4}));
    tap("gauges/machine/btn3");
    // Hiding and showing the panel must bring back the start values just as the reset button does.
    panel->setActive(false);
    panel->setActive(true);
    EXPECT_EQ(reading(), (std::vector<std::size_t>{2, 5, 4}));
    // Relies on the start values being back: the same buttons from another reading would not be
    // sure to end at 4, 2, 4.
    taps("gauges/machine/", {"btn1", "btn2", "btn1", "btn2", "btn3"});
    EXPECT_EQ(reading(), (std::vector<std::size_t>{4, 2, 4}));
    EXPECT_EQ(*completions, 1);
}

class Wires : public PuzzleTest {
  protected:
    // A wire takes two taps, left terminal first; the left one stays selected until a right one is
    // tapped.
    void wire(int left, int right) {
        tap("wires/wires/btn/" + std::to_string(left));
        tap("wires/wires/btn2/" + std::to_string(right));
    }
};

TEST_F(Wires, ATakenRightTerminalIsRefusedUntilTheWiresAreUndone) {
    show("wires");
    wire(1, 3);
    // A wire shows in two places: under its left terminal by the number of the right one, and in
    // "linkBool", which marks the right terminal as taken.
    EXPECT_EQ(shownChildren(*this, "wires/wires/link/1"), (std::set<std::string>{"3"}));
    EXPECT_EQ(shownChildren(*this, "wires/wires/linkBool"), (std::set<std::string>{"3"}));
    tap("wires/wires/btn/2");
    EXPECT_EQ(shownChildren(*this, "wires/wires/sele"), (std::set<std::string>{"2"}));
    tap("wires/wires/btn2/3");
    // The refused tap draws no wire and also drops the selection, so a left terminal must be
    // picked again before the next try.
    EXPECT_TRUE(shownChildren(*this, "wires/wires/link/2").empty());
    EXPECT_TRUE(shownChildren(*this, "wires/wires/sele").empty());
    tap("wires/wires/reStart");
    EXPECT_TRUE(shownChildren(*this, "wires/wires/link/1").empty());
    EXPECT_TRUE(shownChildren(*this, "wires/wires/linkBool").empty());
    // Terminal 3 was refused to 2 above; after the reset it is free again.
    wire(2, 3);
    EXPECT_EQ(shownChildren(*this, "wires/wires/link/2"), (std::set<std::string>{"3"}));
}

TEST_F(Wires, EachLeftTerminalOnItsOwnRightOneCompletesOnceAndOnlyAlone) {
    show("wires");
    auto completions = countCompletions("wires/wires");
    wire(1, 2);
    wire(2, 3);
    // Now all four right terminals are taken once the next wire is drawn, yet left terminal 4 has
    // none, so a count of wires alone must not complete the puzzle.
    wire(2, 4);  // a second wire from 2
    wire(3, 1);
    EXPECT_EQ(*completions, 0);
    tap("wires/wires/reStart");
    // The answer pairs 1-2, 2-3, 3-1 and 4-4, with each terminal used once on either side.
    for (auto [l, r] : {std::pair{1, 2}, {2, 3}, {3, 1}, {4, 4}})
        wire(l, r);
    EXPECT_EQ(*completions, 1);
    tap("wires/wires/reStart");  // solved: the wires stay
    tap("wires/wires/btn/1");
    EXPECT_EQ(shownChildren(*this, "wires/wires/link/1"), (std::set<std::string>{"2"}));
}

class StoveKnob : public PuzzleTest {
  protected:
    void turns(const std::string& name, int n) {
        for (int i = 0; i < n; ++i)
            tap(name + "/stove/1");
    }
    // Reads the step the component keeps, which is separate from the drawn angle and needs no
    // wait.
    int step(const std::string& name) {
        return pageRoot()->find(name + "/stove")->get<game::g1_s1_zhuananniu>()->star1;
    }
};

TEST_F(StoveKnob, NineNotchesLightTwoLampsAndCompleteTwelveComeRoundToNone) {
    show("stove");
    auto completions = countCompletions("stove/stove");
    turns("stove", 8);
    EXPECT_EQ(*completions, 0);
    // Eight notches leave the count at 0, so it is this ninth one that completes.
    turns("stove", 1);
    game.wait(0.25f);
    EXPECT_EQ(*completions, 1);
    EXPECT_EQ(shownChildren(*this, "stove/stove/lightRoot").size(), 2u);
    // Nine notches of 30 degrees make 270; three more reach 360, a full turn, and the step returns
    // to 0.
    EXPECT_FLOAT_EQ(turn(*this, "stove/stove/1"), 270);
    turns("stove", 3);
    EXPECT_EQ(step("stove"), 0);
    EXPECT_TRUE(shownChildren(*this, "stove/stove/lightRoot").empty());
}

// Steps of 10 degrees go past the twelve entries of the lamp table, steps of 0 never come round.
TEST_F(StoveKnob, SmallOrNoStepsKeepToTheLampTable) {
    for (const char* name : {"stove_small_steps", "stove_no_steps"}) {
        show(name);
        // Twenty steps of 10 degrees make 200 and twenty of 0 make 0. Neither reaches a full turn,
        // so the step climbs to 20 and the lamps must stay on the table's last entry.
        turns(name, 20);
        EXPECT_EQ(step(name), 20) << name;
        EXPECT_EQ(shownChildren(*this, std::string(name) + "/stove/lightRoot").size(), 6u)
            << name;  // the table's last entry
    }
}

class Sliders : public PuzzleTest {
  protected:
    // A slider at value v stands at x = -365 + 46 * v, so value 0 is at -365 and value 5 at -135.
    float x(int slider) {
        return pageRoot()->find("sliders/mixer/s" + std::to_string(slider))->position().x;
    }
    int value(int slider) {
        // Slider names count from 1, the values from 0.
        return pageRoot()
            ->find("sliders/mixer")
            ->get<game::g1_s23_xiaoGame>()
            ->curValues[std::size_t(slider - 1)];
    }
};

TEST_F(Sliders, ASelectedSliderMovesANotchWithinItsRange) {
    show("sliders");
    tap("sliders/mixer/right_btn");  // nothing selected
    EXPECT_EQ(value(1), 2);
    tap("sliders/mixer/s1");
    EXPECT_TRUE(shown("sliders/mixer/s1/hl"));
    // Three taps from value 2 go to 1, then 0, and the third changes nothing.
    taps("sliders/mixer/", {"lift_btn", "lift_btn", "lift_btn"}, 0.25f);
    EXPECT_EQ(value(1), 0);
    EXPECT_FLOAT_EQ(x(1), -365);
    tap("sliders/mixer/s2");
    // Selecting another slider takes the highlight off the first, so one tap moves just one
    // slider.
    EXPECT_FALSE(shown("sliders/mixer/s1/hl"));
    tap("sliders/mixer/right_btn");  // at its highest already
    game.wait(0.25f);
    EXPECT_EQ(value(2), 5);
    EXPECT_FLOAT_EQ(x(2), -365 + 46 * 5);
}

TEST_F(Sliders, TheAnswerCountsOnlyWhenASliderMoves) {
    show("sliders");
    auto completions = countCompletions("sliders/mixer");
    // Brings slider 1 from 2 to 0, slider 2 from 5 to 4 and slider 3 one notch down. Slider 3
    // stays selected for the moves further on.
    taps("sliders/mixer/", {"s1", "lift_btn", "lift_btn", "s2", "lift_btn", "s3", "lift_btn"});
    for (int i = 0; i < 6; ++i)
        tap("sliders/mixer/change_btn");
    EXPECT_EQ(shownChildren(*this, "sliders/mixer/pics"), (std::set<std::string>{"7"}));
    EXPECT_EQ(*completions, 0);  // the picture came last
    // Moves slider 3 away and back. The values end where they were, but this time the last move is
    // a slider's, so the answer is checked with picture 7 in place.
    taps("sliders/mixer/", {"right_btn", "lift_btn"});
    EXPECT_EQ(*completions, 1);
    taps("sliders/mixer/", {"change_btn", "change_btn"});  // round to the first again
    // Two changes from picture 7 come round to 1, so there are eight pictures. Leaving the answer
    // does not take back the completion.
    EXPECT_EQ(shownChildren(*this, "sliders/mixer/pics"), (std::set<std::string>{"1"}));
}

class ItemSpot : public PuzzleTest {};

TEST_F(ItemSpot, ATapCompletesOnlyOnceTheItemLiesThereAndTheItemIsPlacedOnce) {
    show("book");
    auto completions = countCompletions("book/book");
    tap("book/book/click");
    EXPECT_EQ(*completions, 0);
    level->select(world(), "g_page");
    tap("book/book/click");
    EXPECT_EQ(count("use:g_page"), 1);
    // Use and progress are recorded at the tap, while the item itself appears in its place only
    // when the flight ends.
    EXPECT_TRUE(db().GetPutItemState("g_page", 1, 4));
    EXPECT_EQ(db().GetOverGuiZi(1, 4, 6), 1);
    EXPECT_TRUE(shown("book/book/mark"));
    EXPECT_FALSE(shown("book/book/itemRoot/g_page"));  // still flying
    EXPECT_EQ(*completions, 0);
    level->select(world(), "g_page");  // a second tap during the flight
    tap("book/book/click");
    EXPECT_EQ(count("use:g_page"), 1);
    // Completion needs the item to be recorded as placed, not to have landed: this second tap
    // counts during the flight and spends no second item.
    EXPECT_EQ(*completions, 1);
    game.wait(0.6f);
    EXPECT_TRUE(shown("book/book/itemRoot/g_page"));
}

TEST(ItemSpotRestart, APlacedItemIsThereAgainAfterARestart) {
    // Declared before both sessions, so the folder outlives them.
    test_support::TempFolder dir;
    {
        // The block ends the first session before the second opens the same folder.
        PuzzleSession first(dir.path().string());
        first.show("book");
        EXPECT_TRUE(first.shown("book/book/shelf/1"));
        first.level->select(first.world(), "g_page");
        first.tap("book/book/click");
        first.game.frames(1);
    }
    PuzzleSession restarted(dir.path().string());
    restarted.show("book");
    EXPECT_TRUE(restarted.shown("book/book/itemRoot/g_page"));
    // The shelf shows child 1 before the item is placed and child 2 after it, and the restarted
    // session must pick the second from the saved progress.
    EXPECT_TRUE(restarted.shown("book/book/shelf/2"));
    EXPECT_FALSE(restarted.shown("book/book/shelf/1"));
    auto completions = restarted.countCompletions("book/book");
    // No item is selected in this session; the one placed before the restart is enough for the tap
    // to complete.
    restarted.tap("book/book/click");
    EXPECT_EQ(*completions, 1);
}

}  // namespace

namespace {

// These games keep taking taps once solved: reaching the answer again gives nothing twice.
class RecurringWins : public PuzzleTest {};

TEST_F(RecurringWins, AWinningStateReachedAgainCompletesOnce) {
    struct Case {
        const char* game;
        const char* container;
        std::vector<const char*> taps;  // below the container; solved twice over
    };
    // The gauges go back to their start and are solved again. The sliders get their picture first,
    // so the fourth "lift_btn" solves them, and the right and left moves after it reach the answer
    // a second time.
    const Case cases[] = {
        {"segments", "fuse", {"btn3", "btn4", "btn2", "btn1", "btn1"}},
        {"gauges",
         "machine",
         {"btn1", "btn2", "btn1", "btn2", "btn3", "reStart", "btn1", "btn2", "btn1", "btn2",
          "btn3"}},
        {"sliders",
         "mixer",
         {"change_btn", "change_btn", "change_btn", "change_btn", "change_btn", "change_btn", "s1",
          "lift_btn", "lift_btn", "s2", "lift_btn", "s3", "lift_btn", "right_btn", "lift_btn"}},
    };
    for (const Case& c : cases) {
        show(c.game);
        std::string container = std::string(c.game) + "/" + c.container;
        auto completions = countCompletions(container);
        for (const char* t : c.taps)
            tap(container + "/" + t);
        EXPECT_EQ(*completions, 1) << c.game;
    }
    show("stove");
    auto completions = countCompletions("stove/stove");
    for (int i = 0; i < 21; ++i)  // step 9, round, and step 9 again
        tap("stove/stove/1");
    // The ninth tap solves it, the twelfth brings the step to 0 and the twenty-first reaches step
    // 9 again, as 21 - 12 = 9.
    EXPECT_EQ(*completions, 1) << "stove";
}

}  // namespace

namespace {

// A dial or a knob lock stays on show once solved; after a restart it is still solved. The
// fixtures mark sub-goal 9 of scene 4 when solved.
TEST(SolvedLocksRestart, ADialOrKnobLockSolvedBeforeARestartTakesNoMoreEntries) {
    struct Case {
        const char* game;
        const char* container;
        std::vector<const char*> solution;
    };
    const Case cases[] = {{"dial_saved", "dial", {"keys/3", "keys/1", "keys/4"}},
                          {"knobs_saved", "lock", {"btn/2", "keys/5", "btn/1", "btn/3"}}};
    for (const Case& c : cases) {
        test_support::TempFolder dir;
        const std::string container = std::string(c.game) + "/" + c.container;
        {
            PuzzleSession first(dir.path().string());
            game::gamePrefs(first.world()).setInt("rundom_numb", 2);
            first.show(c.game);
            for (const char* t : c.solution)
                first.tap(container + "/" + t);
            // Makes sure the first session really recorded the solution; otherwise the restart
            // below would prove nothing.
            EXPECT_EQ(first.db().GetOverGuiZi(1, 4, 9), 1) << c.game;
            first.game.frames(1);
        }
        PuzzleSession restarted(dir.path().string());
        restarted.show(c.game);
        auto completions = restarted.countCompletions(container);
        // Enters the full solution again, which would complete an unsolved lock, so a count of 0
        // means the entries were ignored.
        for (const char* t : c.solution)
            restarted.tap(container + "/" + t);
        EXPECT_EQ(*completions, 0) << c.game;
    }
}

}  // namespace

/*
 * Checks three kinds of lock: digit wheels, a keypad and text fields. Small builder functions make
 * each lock as a JSON tree, with the puzzle's settings in one component, and the fixtures tap or
 * type on it by node path. Settings and stored preferences must be in place before build(), since
 * the lock takes its code from them while it is set up. Loops destroy each lock before building
 * the next under the same name. Several tests also withhold the lock's condition, to show that a
 * right code alone does not open it.
 */
#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "engine/ui/input_field.h"
#include "game/core/game_prefs.h"
#include "game/puzzles/lock_wheels.h"
#include "puzzle_test_support.h"

namespace {

using puzzle_test::json;

// Wheels "1" ... `wheels`, each showing `digit` in its "Text" child.
json wheelLock(json fields, int wheels = 4, const char* digit = "0") {
    // Wheels are 80 wide and stand 100 apart, so a tap on one cannot land on its neighbour. The
    // node names are the numbers by which the tests address them.
    json children = json::array();
    for (int k = 1; k <= wheels; ++k)
        children.push_back({{"name", std::to_string(k)},
                            {"rect", {-300 + k * 100, 0, 80, 120}},
                            {"image", json::object()},
                            {"children", {{{"name", "Text"}, {"text", {{"value", digit}}}}}}});
    // Plain wheels are the default; a test of the random variant passes its own type, which is
    // kept.
    if (!fields.contains("type")) fields["type"] = "inputNumbPassWord";
    return {{"name", "lock"},
            {"rect", {0, 0, 800, 400}},
            {"components", {fields}},
            {"children", children}};
}

class Locks : public puzzle_test::PuzzleTest {
  protected:
    void turn(int wheel, int times = 1) {
        for (int i = 0; i < times; ++i)
            tapOn("lock/" + std::to_string(wheel), 0.05f);
    }
    std::string digit(int wheel) { return textAt("lock/" + std::to_string(wheel) + "/Text"); }
    engine::Prefs& prefs() { return game::gamePrefs(world()); }
};

TEST_F(Locks, AWheelTurnsUpAndPastNineToZero) {
    // No a1 to a4 is given, so the lock cannot open and stop the wheel during the eleven taps. The
    // first takes 9 to 0 and the next ten go once round, back to 0.
    build(wheelLock(puzzle_test::completion({{"btnCount", 4}}), 4, "9"));
    turn(2);
    EXPECT_EQ(digit(2), "0");
    EXPECT_EQ(digit(1), "9");
    turn(2, 10);
    EXPECT_EQ(digit(2), "0");
}

TEST_F(Locks, AWheelThatShowsNoDigitTurnsAsIfItShowedZero) {
    // The unreadable "?" counts as 0, so the first tap shows 1 and the second shows 2, which is
    // the answer.
    build(wheelLock(puzzle_test::completion({{"btnCount", 1}, {"a1", "2"}}), 1, "?"));
    turn(1);
    EXPECT_EQ(digit(1), "1");
    turn(1);
    EXPECT_EQ(completions(), 1);
}

TEST_F(Locks, OnlyTheFirstBtnCountWheelsAreTested) {
    struct Case {
        int btnCount;
        int wheels;
        const char* code;  // a1 ... a4, the digits turned to from 0
        bool opens;
    };
    const Case cases[] = {
        {3, 4, "123", true},                           // wheel 4 shows whatever it shows
        {4, 4, "123", false},                          // a4 is empty: no digit matches it
        {1, 4, "5", true},    {12, 4, "1234", false},  // wheels 5 to 8 are missing: never a match
        {0, 4, "7", true},                             // below one: wheel 1 alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "btnCount " << c.btnCount << " code " << c.code);
        // Clears what earlier cases recorded, so that completions() counts this lock alone.
        lines().clear();
        json fields = puzzle_test::completion({{"btnCount", c.btnCount}});
        std::string code = c.code;
        // The string counts from 0 and the fields from 1: "123" gives a1 = "1", a2 = "2" and a3 =
        // "3", and leaves a4 unset.
        for (std::size_t i = 0; i < code.size(); ++i)
            fields["a" + std::to_string(i + 1)] = std::string(1, code[i]);
        engine::Node* lock = build(wheelLock(fields, c.wheels));
        // Wheels start at 0, so the digit is also the number of taps: code "123" takes one, two
        // and three taps on wheels 1 to 3.
        for (std::size_t i = 0; i < code.size(); ++i)
            turn(int(i) + 1, code[i] - '0');
        EXPECT_EQ(completions(), c.opens ? 1 : 0);
        if (c.opens) {
            turn(1);  // an open lock ignores taps
            EXPECT_EQ(digit(1), std::string(1, code[0]));
        }
        world().destroyImmediate(lock);
    }
    EXPECT_TRUE(game.log().contains("btnCount 12 is not 1 to 8"));
}

TEST_F(Locks, ShowingTheLockAgainResetsEveryWheelButTheFirstShowingDoesNot) {
    // The answer 4,4 keeps the lock closed: one tap brings wheel 1 to 4 while wheel 2 still shows
    // 3. The first showing must keep the 3 given in the layout, and only the second sets the
    // wheels to 0.
    engine::Node* lock = build(
        wheelLock(puzzle_test::completion({{"btnCount", 2}, {"a1", "4"}, {"a2", "4"}}), 2, "3"));
    EXPECT_EQ(digit(1), "3");
    turn(1);
    lock->setActive(false);
    lock->setActive(true);
    EXPECT_EQ(digit(1), "0");
    EXPECT_EQ(digit(2), "0");
}

TEST_F(Locks, ARightCodeWhoseConditionFailsLeavesTheLockUsable) {
    build(wheelLock(puzzle_test::completion({{"btnCount", 1}, {"a1", "1"}}, true)));
    turn(1);
    EXPECT_EQ(completions(), 0);
    EXPECT_TRUE(game.log().contains("the code is right but the lock's conditions are not met"));
    conditionHolds(true);
    // The code is tested on a tap, so meeting the condition does not open the lock by itself. Ten
    // taps take the wheel from 1 through 9 and 0 back to 1, where the test now succeeds.
    turn(1, 10);
    EXPECT_EQ(completions(), 1);
}

TEST_F(Locks, ARandomVariantLockTakesTheCodeTheStoredIndexChooses) {
    // A usable variant at index i repeats the digit i + 1, so the code reveals which one was
    // taken. Index 3 is too short for three wheels; index 2 has a part to spare, which does no
    // harm.
    const std::vector<std::string> variants{"1,1,1", "2,2,2", "3,3,3,3", "4,4", "5,5,5"};
    struct Case {
        int stored;  // -1: missing
        int code;    // the digit every wheel must show
    };
    const Case cases[] = {{0, 1},  {1, 2}, {2, 3},
                          {4, 5},  {3, 1},  // fewer than three parts: variant 0
                          {7, 1},           // outside the list: variant 0
                          {-1, -1}};        // missing: drawn now and kept
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored);
        // The index must be stored or deleted before build(), because the lock reads it during
        // set-up and draws one if the key is missing.
        if (c.stored >= 0)
            prefs().setInt("rundom_numb_1", c.stored);
        else
            prefs().deleteKey("rundom_numb_1");
        json fields = puzzle_test::completion(
            {{"type", "inputNumbPassWord_random"}, {"btnCount", 3}, {"ans", variants}});
        engine::Node* lock = build(wheelLock(fields, 3));
        auto& p = *lock->get<game::inputNumbPassWord_random>();
        int code = c.code;
        if (c.stored < 0) {
            int drawn = prefs().getInt("rundom_numb_1", -1);
            ASSERT_GE(drawn, 0);
            ASSERT_LE(drawn, 4);
            // A drawn 3 names the short variant and falls back to variant 0, so the digit is 1.
            // Any other index gives itself plus one, for example 4 gives 5.
            code = drawn == 3 ? 1 : drawn + 1;
        }
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(p.a[std::size_t(k)], std::to_string(code)) << "a" << k;
        world().destroyImmediate(lock);
    }
    EXPECT_TRUE(game.log().contains("variant 3 has fewer than 3 parts; variant 0 is used"));
    EXPECT_TRUE(game.log().contains("random variant rundom_numb_1 = 7 is not one of its 5"));
}

TEST_F(Locks, ARandomVariantKeepsItsCodeUntilTheProgressIsReset) {
    prefs().deleteKey("rundom_numb_1");
    // The variants differ only in their third part, so a[3] alone tells which was chosen.
    json fields = puzzle_test::completion({{"type", "inputNumbPassWord_random"},
                                           {"btnCount", 3},
                                           {"ans", {"0,0,1", "0,0,2", "0,0,3", "0,0,4", "0,0,5"}}});
    engine::Node* first = build(wheelLock(fields, 3));
    std::string code = first->get<game::inputNumbPassWord_random>()->a[3];
    world().destroyImmediate(first);
    // Five rebuilds make a lucky match unlikely: if each drew evenly among the five variants, all
    // would agree with the first only once in 3125 runs.
    for (int i = 0; i < 5; ++i) {
        engine::Node* again = build(wheelLock(fields, 3));
        EXPECT_EQ(again->get<game::inputNumbPassWord_random>()->a[3], code);
        world().destroyImmediate(again);
    }
}

// Builds a pad with the keys 0 to 9, an empty display and a reset button. The keys are 80 wide and
// 100 apart, so taps stay on the key they are meant for.
json keypad(json fields) {
    json keys = json::array();
    for (int k = 0; k <= 9; ++k)
        keys.push_back({{"name", std::to_string(k)},
                        {"rect", {-450 + k * 100, 0, 80, 80}},
                        {"image", json::object()},
                        {"components", {{{"type", "btnClick"}}}}});
    fields["type"] = "jisuanqiPassWord";
    return {{"name", "pad"},
            {"rect", {0, 0, 1200, 500}},
            {"components", {fields}},
            {"children",
             {{{"name", "InputText"}, {"rect", {0, 150, 400, 60}}, {"text", json::object()}},
              {{"name", "ReSetBtn"}, {"rect", {0, -150, 120, 60}}, {"image", json::object()}},
              {{"name", "keys"}, {"children", keys}}}}};
}

class Keypad : public puzzle_test::PuzzleTest {
  protected:
    void press(const std::string& keys) {
        for (char k : keys)
            tapOn(std::string("pad/keys/") + k, 0.05f);
    }
    std::string display() { return textAt("pad/InputText"); }
};

TEST_F(Keypad, KeysTypeUntilTheCodeIsAsLongAsTheAnswer) {
    struct Case {
        const char* keys;
        bool reset;  // ReSetBtn after the keys
        const char* display;
        long opens;
    };
    // The answer has four characters, so nothing is judged before the fourth key: "140" simply
    // stays on the display. At the fourth key the code either opens the pad or is wiped.
    const Case cases[] = {
        {"140", false, "140", 0},    {"1409", false, "", 0},  // wrong fourth key: wiped
        {"14", true, "", 0},         {"1408", false, "1408", 1},
        {"14085", false, "1408", 1},  // open: keys ignored
        {"1408", true, "1408", 1},    // open: the reset does nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys << (c.reset ? " reset" : ""));
        lines().clear();
        engine::Node* pad = build(keypad(puzzle_test::completion({{"Answerstr", "1408"}})));
        press(c.keys);
        if (c.reset) tapOn("pad/ReSetBtn", 0.05f);
        EXPECT_EQ(display(), c.display);
        EXPECT_EQ(completions(), c.opens);
        world().destroyImmediate(pad);
    }
}

TEST_F(Keypad, AWrongCodeIsRefusedAndTheRightOneOpensAudibly) {
    listen();
    build(keypad(puzzle_test::completion({{"Answerstr", "1408"}})));
    press("1409");
    // No reset is needed between the codes: the refused one is wiped, so these four keys start
    // from an empty display. One sound is expected per finished code, and none for the keys before
    // it.
    press("1408");
    EXPECT_EQ(heard(), (std::vector<std::string>{"locked", "unlock"}));
}

TEST_F(Keypad, ARightCodeWhoseConditionFailsIsWipedAndShowingAgainStartsEmpty) {
    engine::Node* pad = build(keypad(puzzle_test::completion({{"Answerstr", "12"}}, true)));
    press("12");
    EXPECT_EQ(display(), "");
    EXPECT_EQ(completions(), 0);
    // Leaves a half-typed code behind for the next showing to clear. If the 1 survived, the later
    // "12" would be judged as "11", wiped, and end as a lone 2 without opening.
    press("1");
    pad->setActive(false);
    pad->setActive(true);
    EXPECT_EQ(display(), "");
    conditionHolds(true);
    press("12");
    EXPECT_EQ(completions(), 1);
}

// Each input field points at its own "Text" child through an "@" path. No character limit is set
// here, which the last test relies on.
json textLock(json fields, int count) {
    json children = json::array();
    for (int k = 1; k <= count; ++k)
        children.push_back({{"name", std::to_string(k)},
                            {"rect", {-300 + k * 150, 0, 120, 60}},
                            {"image", json::object()},
                            {"inputField", {{"textComponent", "@" + std::to_string(k) + "/Text"}}},
                            {"children", {{{"name", "Text"}, {"text", json::object()}}}}});
    fields["type"] = "inputPasword";
    return {{"name", "words"},
            {"rect", {0, 0, 1000, 400}},
            {"components", {fields}},
            {"children", children}};
}

class TextLock : public puzzle_test::PuzzleTest {
  protected:
    // The ASSERT ends only this helper when typing fails; the calling test goes on to its own
    // checks.
    void type(int field, const std::string& text) {
        auto r = game.script().type("Canvas_scene/PanelRoot/words/" + std::to_string(field), text);
        ASSERT_TRUE(r.ok) << r.message;
    }
    engine::InputField& field(int k) {
        return *node("words/" + std::to_string(k))->get<engine::InputField>();
    }
};

TEST_F(TextLock, OpensWhenEveryFieldInUseHoldsItsAnswerExactly) {
    build(textLock(puzzle_test::completion({{"btnCount", 2}, {"a1", "Rose"}, {"a2", "24"}}), 3));
    type(1, "rose");
    type(2, "24");
    EXPECT_EQ(completions(), 0);  // case counts
    // Typing replaces the field's text instead of adding to it, so the field now holds "Rose" and
    // not "roseRose".
    type(1, "Rose");
    EXPECT_EQ(completions(), 1);
    // Field 3 lies beyond btnCount and has no part in the answer, yet opening must lock it as
    // well.
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(field(k).interactable) << "field " << k;
    auto r = game.script().type("Canvas_scene/PanelRoot/words/3", "x");
    EXPECT_FALSE(r.ok);
}

TEST_F(TextLock, ARightTextWhoseConditionFailsStaysEditable) {
    build(textLock(puzzle_test::completion({{"btnCount", 1}, {"a1", "K"}}, true), 1));
    type(1, "K");
    EXPECT_EQ(completions(), 0);
    EXPECT_TRUE(field(1).interactable);
    conditionHolds(true);
    // The same text is entered again on purpose: entering it is what makes the lock test its
    // answer and condition once more, and the changed condition alone does not.
    type(1, "K");
    EXPECT_EQ(completions(), 1);
}

TEST_F(TextLock, AFieldWithoutALimitTakesAtMostThirtyTwoCharacters) {
    build(textLock(puzzle_test::completion({{"btnCount", 1}, {"a1", "K"}}), 1));
    type(1, std::string(100, 'x'));
    EXPECT_EQ(field(1).text(), std::string(32, 'x'));
}

}  // namespace

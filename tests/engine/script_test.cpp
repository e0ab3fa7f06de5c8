/*
 * Checks the small script language that plays a game by itself: parsing lines into steps, loading
 * files with includes, and running steps against a test game. parseScript and loadScript give no
 * steps on an error and explain it in a string, whereas runLine and run return a result with a
 * message. Errors name the line they come from, so many cases pass a line number and look for it.
 * Tests that run steps load a scene first, as the paths are looked up in it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/app/script.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/recorder.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

TEST(ScriptParse, RejectsUnknownStepsAndMissingArgumentsNamingTheLine) {
    struct Case {
        const char* source;
        const char* error;  // "" : parses
    };
    const Case cases[] = {
        {"# comment\n\nwait 0.5\ntap Canvas_ui/btn\ntap 10 -20\nquit\n", ""},
        {"wait\n", "line 1: 'wait' needs an argument"},
        {"wait 1\njump x\n", "line 2: unknown step 'jump'"},
        {"wait soon\n", "line 1: wait needs seconds"},
        {"wait -1\n", "line 1: wait needs seconds"},
        {"pace fast\n", "line 1: pace needs a factor"},
        {"expect-text a/b Hello there\n", ""},
        {"type a/b\n", "line 1: 'type' needs a field and a text"},
        {"type a/b 1408\n", ""},
        {"back\nback twice\n", "line 2: 'back' takes nothing after it"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto steps = engine::parseScript(c.source, error);
        EXPECT_EQ(steps.has_value(), std::string(c.error).empty()) << c.source;
        // For a source that parses, the expected text is empty and find returns 0, so this check
        // passes by itself and the one above it decides.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    auto steps = engine::parseScript("expect-text a/b Hello there", error);
    ASSERT_TRUE(steps);
    // The first word becomes the argument, and the rest of the line stays one text with its
    // spaces.
    EXPECT_EQ((*steps)[0].arg, "a/b");
    EXPECT_EQ((*steps)[0].text, "Hello there");
}

// "more.txt" is found in lib because lib/enter.txt names it, not main.txt. Steps come out in one
// flat list, each with the name of its file, which stays empty for the script that was loaded
// first. The quit after the include shows that the outer file goes on.
TEST(ScriptLoad, IncludesPlayInPlaceRelativeToTheIncludingFile) {
    test_support::TempFolder dir;
    std::filesystem::create_directories(dir.path() / "lib");
    test_support::writeFile(dir.file("main.txt"), "wait 1\ninclude lib/enter.txt\nquit\n");
    test_support::writeFile(dir.file("lib/enter.txt"), "tap a/b\ninclude more.txt\n");
    test_support::writeFile(dir.file("lib/more.txt"), "expect-visible c\n");
    std::string error;
    auto steps = engine::loadScript(dir.file("main.txt"), error);
    ASSERT_TRUE(steps) << error;
    std::vector<std::string> verbs;
    for (const auto& s : *steps)
        verbs.push_back(s.verb + "@" + s.file);
    EXPECT_EQ(verbs, (std::vector<std::string>{"wait@", "tap@enter.txt", "expect-visible@more.txt",
                                               "quit@"}));
}

// A script that includes itself is stopped by a limit on how deep includes may nest, so loading
// ends with an error.
TEST(ScriptLoad, AMissingOrSelfIncludingScriptIsAnErrorNotALoop) {
    test_support::TempFolder dir;
    test_support::writeFile(dir.file("missing.txt"), "include nowhere.txt\n");
    test_support::writeFile(dir.file("self.txt"), "include self.txt\n");
    std::string error;
    EXPECT_FALSE(engine::loadScript(dir.file("missing.txt"), error));
    EXPECT_NE(error.find("cannot read script"), std::string::npos) << error;
    EXPECT_FALSE(engine::loadScript(dir.file("self.txt"), error));
    EXPECT_NE(error.find("nest deeper"), std::string::npos) << error;
}

class Script : public ::testing::Test {
  protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without its
    // scene. Each test gets its own game.
    void SetUp() override { ASSERT_TRUE(game.world().loadSceneNow("script")); }
    test_support::TestGame game{test_support::registerTestComponents};
};

// A node that does not exist counts as hidden, but tapping one that is hidden is a failure. The 7
// stands for the place in a script and has to come back in the message of every failing line.
TEST_F(Script, ExpectationsPassAndFailNamingTheLine) {
    struct Case {
        const char* line;
        bool ok;
    };
    const Case cases[] = {
        {"expect-visible Canvas_ui/btn", true},
        {"expect-visible Canvas_ui/off", false},
        {"expect-hidden Canvas_ui/off", true},
        {"expect-hidden Canvas_ui/nothing", true},
        {"expect-hidden Canvas_ui/btn", false},
        {"expect-text Canvas_ui/label 你好 world", true},
        {"expect-text Canvas_ui/label hello", false},
        {"tap Canvas_ui/off", false},
        {"tap Canvas_ui/btn", true},
        {"screenshot /tmp/x.png", false},  // no drawing backend in this runner
    };
    for (const auto& c : cases) {
        auto r = game.script().runLine(c.line, 7);
        EXPECT_EQ(r.ok, c.ok) << c.line << ": " << r.message;
        if (!c.ok) {
            EXPECT_NE(r.message.find("line 7"), std::string::npos) << r.message;
        }
    }
}

// All three lines succeed, yet only the shown button is clicked, so the counter is what tells a
// tap from a step that was passed over.
TEST_F(Script, TapIfShownTapsWhatATapReachesAndGoesOnPastTheRest) {
    int clicks = 0;
    game.world().find("Canvas_ui/btn")->get<engine::Button>()->onClick.add([&clicks] { ++clicks; });
    for (const char* line : {"tap-if-shown Canvas_ui/off", "tap-if-shown Canvas_ui/nothing",
                             "tap-if-shown Canvas_ui/btn"}) {
        auto r = game.script().runLine(line);
        EXPECT_TRUE(r.ok) << line << ": " << r.message;
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(Script, TypeFillsATextFieldAndEndsItsEdit) {
    auto* field = game.world().find("Canvas_ui/field")->get<engine::InputField>();
    std::vector<std::string> ended;
    field->onEndEdit.add([&ended](const std::string& t) { ended.push_back(t); });

    // Everything after the path is the text to type, spaces included. The field takes six
    // characters, "14 08" and the space after it, and drops the rest without failing the step.
    auto r = game.script().runLine("type Canvas_ui/field 14 08 and more", 3);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(field->text(), "14 08 ");  // its own limit of six characters holds
    // Read before the second `type` line, so exactly one end of edit has been reported, with the
    // shortened text.
    EXPECT_EQ(ended, std::vector<std::string>{"14 08 "});
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(game.world().find("Canvas_ui/field/Text")->get<engine::Text>()->value, "14 08 ");
    ASSERT_TRUE(game.script().runLine("type Canvas_ui/field 99").ok);
    EXPECT_EQ(field->text(), "99");  // what it held is cleared first

    // Typing is refused for all three targets, and the message names both the line and the step.
    for (const char* line :
         {"type Canvas_ui/lockedField x", "type Canvas_ui/btn x", "type Canvas_ui/off x"}) {
        auto bad = game.script().runLine(line, 4);
        EXPECT_FALSE(bad.ok) << line;
        EXPECT_NE(bad.message.find("line 4: type into Canvas_ui/"), std::string::npos)
            << bad.message;
    }
}

// Compares the world's own clock, not real time, so the test does not depend on how fast the
// frames run.
TEST_F(Script, WaitRunsFramesOfGameTime) {
    double before = game.world().time().time;
    game.script().runLine("wait 1");
    EXPECT_NEAR(game.world().time().time - before, 1.0, 1e-3);
}

TEST_F(Script, PaceStretchesFramesToWallClockTime) {
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(game.script().runLine("pace 0.5").ok);
    // At a pace of 0.5 a frame of 1/30 s takes at least 1/60 s of real time, so six take about 100
    // ms. The check asks for 95 to leave a little room, and sets no upper limit because a busy
    // machine may be slower.
    game.script().runLine("wait 0.2");  // six frames of 1/30 s, each at least 1/60 s long
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(95));
    game.script().runLine("pace 0");
}

// "nowhere" would fail the second step, so an ok result shows that the run ended at quit and did
// not reach it.
TEST_F(Script, QuitStopsTheScript) {
    std::string error;
    auto steps = engine::parseScript("quit\nexpect-visible nowhere\n", error);
    auto r = game.script().run(*steps);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.quit);
}

}  // namespace

namespace {

// In "drag -300 0" the first word is taken as the path, which leaves one number where two are
// needed.
TEST(ScriptParse, DragNeedsAPathAndTwoNumbers) {
    const std::pair<const char*, bool> cases[] = {
        {"drag Canvas_ui/view -300 0", true},
        {"drag Canvas_ui/view -300", false},
        {"drag -300 0", false},
        {"drag Canvas_ui/view left 0", false},
    };
    for (const auto& [line, ok] : cases) {
        std::string error;
        EXPECT_EQ(engine::parseScript(line, error).has_value(), ok) << line << ": " << error;
    }
}

// Makes its own game because it needs another scene than the one the Script fixture loads. The
// drag is aimed at the view, but the movement is read from its child "map". Once the view is
// inactive, the same line has to fail and name its place in the script.
TEST(ScriptDrag, MovesAScrollViewLikeAFingerAndRefusesAHiddenNode) {
    test_support::TestGame game{test_support::registerTestComponents};
    ASSERT_TRUE(game.world().loadSceneNow("script_drag"));
    auto r = game.script().runLine("drag Canvas_ui/view -300 0");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_FLOAT_EQ(game.world().find("Canvas_ui/view/map")->position().x, -300);
    game.world().find("Canvas_ui/view")->setActive(false);
    r = game.script().runLine("drag Canvas_ui/view -300 0", 3);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("line 3"), std::string::npos) << r.message;
}

}  // namespace

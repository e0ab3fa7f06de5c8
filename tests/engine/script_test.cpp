#include <gtest/gtest.h>

#include "engine/app/script.h"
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
        {"expect-text a/b Hello there\n", ""},
    };
    for (const auto& c : cases) {
        std::string error;
        auto steps = engine::parseScript(c.source, error);
        EXPECT_EQ(steps.has_value(), std::string(c.error).empty()) << c.source;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    auto steps = engine::parseScript("expect-text a/b Hello there", error);
    ASSERT_TRUE(steps);
    EXPECT_EQ((*steps)[0].arg, "a/b");
    EXPECT_EQ((*steps)[0].text, "Hello there");
}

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
    void SetUp() override { ASSERT_TRUE(game.world().loadSceneNow("script")); }
    test_support::TestGame game{test_support::registerTestComponents};
};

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

TEST_F(Script, WaitRunsFramesOfGameTime) {
    double before = game.world().time().time;
    game.script().runLine("wait 1");
    EXPECT_NEAR(game.world().time().time - before, 1.0, 1e-3);
}

TEST_F(Script, QuitStopsTheScript) {
    std::string error;
    auto steps = engine::parseScript("quit\nexpect-visible nowhere\n", error);
    auto r = game.script().run(*steps);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.quit);
}

}  // namespace

namespace {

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

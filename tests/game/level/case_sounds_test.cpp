// What a player hears of the bundled case, played by taps from the boot scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/script.h"
#include "engine/audio/headless_audio.h"
#include "support/bundled_case.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(SLEUTH_CONTENT_DIR) / "scripts";

// GoogleTest builds a new fixture for each test, so the game, its list of played clips and `seen_`
// start afresh every time.
class CaseSounds : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.runtime().start()); }
    // An ASSERT in a helper returns from the helper only, so after a failed script the test goes
    // on to its own checks.
    void play(const std::string& steps) {
        std::string error;
        auto parsed = engine::parseScript(steps, error);
        ASSERT_TRUE(parsed) << error;
        auto result = game.script().run(*parsed);
        ASSERT_TRUE(result.ok) << "line " << result.line << ": " << result.message;
    }
    void include(const std::string& lib) {
        std::string error;
        auto steps = engine::loadScript((kScripts / "lib" / lib).string(), error);
        ASSERT_TRUE(steps) << error;
        auto result = game.script().run(*steps);
        ASSERT_TRUE(result.ok) << lib << " line " << result.line << ": " << result.message;
    }
    // The clips started since the last call, by name.
    std::vector<std::string> heard() {
        // Clips are compared by bare name: `music/nothingHere.wav` becomes `nothingHere`.
        std::vector<std::string> names;
        const auto& played = game.audio()->played();
        for (std::size_t i = seen_; i < played.size(); ++i)
            names.push_back(fs::path(played[i].file).stem().string());
        // Moving the mark makes each call use up what it returns; a second call straight after
        // gives an empty list.
        seen_ = played.size();
        return names;
    }
    static bool has(const std::vector<std::string>& names, const char* clip) {
        return std::find(names.begin(), names.end(), clip) != names.end();
    }

    test_support::TestGame game{test_support::bundledCase()};

  private:
    std::size_t seen_ = 0;
};

TEST_F(CaseSounds, TheHomeAndTheCaseHaveTheirOwnMusicAndEachStepIsHeard) {
    play("wait 2.5");  // the loading scene, then a second of the home screen
    EXPECT_TRUE(has(heard(), "mainMusic"));
    include("enter_case.txt");
    // Kept in a variable because three checks read it, and another `heard()` would no longer
    // contain these clips.
    auto entering = heard();
    EXPECT_TRUE(has(entering, "caseMusic"));
    EXPECT_TRUE(has(entering, "talkLine")) << "the opening dialogue's first line";
    EXPECT_FALSE(has(entering, "mainMusic")) << "the home music is not asked for again";

    struct Step {
        const char* steps;
        const char* clip;
    };
    const Step steps[] = {
        {"tap Canvas_scene/PanelRoot/scene27/btn_3\nwait 1.1", "openDoor"},  // down to the hallway
        {"tap -300 -250\nwait 0.3", "nothingHere"},                          // bare floor
        {"tap Canvas_scene/PanelRoot/scene29/btn_1\nwait 1.1", "openDoor"},  // into room 21
    };
    // The order of the steps matters, as each one starts where the one before it ended. Calling
    // `heard()` once per step ties the clip to that step, so the second `openDoor` can't be
    // satisfied by the first.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.steps);
        play(s.steps);
        EXPECT_TRUE(has(heard(), s.clip));
    }
}

TEST_F(CaseSounds, GoldEarnedIsHeard) {
    include("enter_case.txt");
    play(
        "tap Canvas_ui/Root/uiPanel/mask/root/Button_Gold\nwait 0.5\n"
        "tap Canvas_ui/Root/uiPanel/PanelManager/root/lookVedioBtn\nwait 0.2\n");
    // The result is dropped on purpose: it moves the mark past the earlier clips, so `gold` has to
    // come from the steps below.
    heard();
    play(
        "tap AdOverlay/video/watch\nwait 0.2\nexpect-text "
        "Canvas_ui/Root/uiPanel/PanelManager/count +3");
    EXPECT_TRUE(has(heard(), "gold"));
}

}  // namespace

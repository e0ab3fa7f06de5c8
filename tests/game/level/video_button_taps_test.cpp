/*
 * Plays the bundled case in the lobby and checks what a tap at the video button's place does.
 * SetUp brings a fresh game to the lobby; each test then steps frames with waitFor until the
 * button has the size it needs, taps, and looks for the advert overlay. A button at full scale
 * must open the video, while one already shrinking must not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/tap.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/register_components.h"
#include "support/test_game.h"

namespace {

constexpr const char* kVideoButton = "Canvas_ui/Root/uiPanel/Button_vedio";
constexpr float kFrame = 1.0f / 30;

// The bundled case with adverts allowed (consent given on an earlier run), in the lobby.
class VideoButtonTaps : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::TestGame::Options o;
        o.contentDir = SLEUTH_CONTENT_DIR;
        o.registerComponents = game::registerComponents;
        game = std::make_unique<test_support::TestGame>(o);
        // A loopback address keeps this URL from leading to an outside host. It and the preference
        // below are set before the scene loads, so they hold from its first frame.
        game::GameManager::statics(world()).MoreGameURL = "http://127.0.0.1:9";
        game::gamePrefs(world()).setInt("CM_FirstInGame", 0);
        ASSERT_TRUE(world().loadSceneNow("gameScene"));
        game->wait(1.2f);
        // The pass node may be absent, and tapping a missing node would fail the assertion, so it
        // is looked up first.
        if (world().find("Canvas_scene/PanelRoot/PanelManager/pass")) {
            ASSERT_TRUE(game->tap("Canvas_scene/PanelRoot/PanelManager/pass").ok);
        }
        game->wait(0.5f);
    }

    engine::World& world() { return game->world(); }
    engine::Node* button() { return world().find(kVideoButton); }
    bool videoOnScreen() { return world().find("AdOverlay/video") != nullptr; }

    // Frames until `done` holds, for at most `seconds`.
    template <class Done>
    bool waitFor(Done done, float seconds) {
        // Time is summed from the frames stepped, not read from a clock: 40 seconds is about 1200
        // checks.
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            game->wait(kFrame);
        }
        // One more check after the last frame, so a condition that comes true on that frame still
        // counts.
        return done();
    }

    std::unique_ptr<test_support::TestGame> game;
};

TEST_F(VideoButtonTaps, ATapOnTheShrinkingButtonGoesToTheRoomNotToAVideo) {
    ASSERT_TRUE(waitFor([&] { return button() && button()->scale().x >= 1; }, 40))
        << "the video button never came fully into view";
    // Kept while the button exists; the later tap aims at this point, not at a node.
    engine::Vec2 at = button()->worldPosition();

    // Accepts a vanished button too, so that the wait ends and the next assertion can tell
    // vanishing at once from shrinking.
    ASSERT_TRUE(waitFor([&] { return !button() || button()->scale().x < 0.9f; }, 20))
        << "the video button never went";
    ASSERT_NE(button(), nullptr) << "gone at once, with no animation to catch a tap";
    game->script().tapAt(at);
    game->wait(0.5f);
    EXPECT_FALSE(videoOnScreen());
    EXPECT_EQ(world().find(kVideoButton), nullptr);
}

TEST_F(VideoButtonTaps, AShownButtonOpensTheVideo) {
    ASSERT_TRUE(waitFor([&] { return button() && button()->scale().x >= 1; }, 40));
    ASSERT_TRUE(game->tap(kVideoButton).ok);
    game->wait(0.2f);
    EXPECT_TRUE(videoOnScreen());
}

}  // namespace

/*
 * Checks how the game moves between its scenes: from boot through loading to home, and from a
 * passed case through Passloading back to the game. The in-between scenes wait about a second and
 * then choose the next scene from cur_level in the statics, so the tests set that value and step
 * time across the limit. The signal onLoadeOver is a second way out of the loading scene and
 * follows a different rule. The last test covers the animated dots of the loading label.
 */
#include <gtest/gtest.h>

#include "core_test_support.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/scene_loading.h"

namespace {

using game::GameManager;

class SceneLoading : public ::testing::Test {
  protected:
    void SetUp() override { core_test::keepSwitchLocal(game.world()); }
    // Returns a reference, so tests can assign the current case through it.
    int& curLevel() { return GameManager::statics(game.world()).cur_level; }
    test_support::TestGame game{core_test::bundled()};
};

TEST_F(SceneLoading, TheLoadingSceneGoesOnAfterOneSecondByTheCurrentCase) {
    struct Case {
        int level;
        const char* next;
    };
    // Only case 1 leads to the game scene; another case, the home value 122, zero and a negative
    // value all lead home.
    for (Case c : {Case{1, "gameScene"}, Case{2, "home"}, Case{122, "home"}, Case{0, "home"},
                   Case{-1, "home"}}) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(game.world().loadSceneNow("loading"));
        // Set after the scene has loaded, yet it still decides the target: the case is read when
        // the second is over, not on entry.
        curLevel() = c.level;
        game.wait(0.9f);
        EXPECT_EQ(game.world().sceneName(), "loading");
        game.wait(0.2f);
        EXPECT_EQ(game.world().sceneName(), c.next);
    }
}

TEST_F(SceneLoading, TheContentSignalOnlyLooksAtTheSignOfTheCase) {
    struct Case {
        int level;
        const char* next;  // "" : stays
    };
    for (const char* loader : {"SceneLoadManager", "SceneLoadManager2"}) {
        // Zero stays, a negative case goes home and a positive one enters the game. So 122 leads
        // to gameScene here, while the timed way above sends it home.
        for (Case c :
             {Case{0, ""}, Case{-1, "home"}, Case{122, "gameScene"}, Case{1, "gameScene"}}) {
            SCOPED_TRACE(std::string(loader) + " " + std::to_string(c.level));
            ASSERT_TRUE(game.world().loadSceneNow("loading"));
            game.world().createNode("extra")->addComponent(game.world().registry().create(loader));
            curLevel() = c.level;
            game.world().find("extra")->sendMessage("onLoadeOver");
            EXPECT_EQ(game.world().pendingScene(), c.next);
            // Lets the requested load happen before the next round loads its own scene.
            game.frames(1);
        }
    }
}

TEST_F(SceneLoading, TheStartTriggerGoesHomeThroughTheLoadingScene) {
    ASSERT_TRUE(game.world().loadSceneNow("boot"));
    EXPECT_EQ(curLevel(), 1);
    // The trigger needs a couple of frames: it sets the current case to 122 and then enters the
    // loading scene, whose timer does the rest.
    game.frames(2);
    EXPECT_EQ(curLevel(), 122);
    EXPECT_EQ(game.world().sceneName(), "loading");
    game.wait(1.1f);
    EXPECT_EQ(game.world().sceneName(), "home");
}

TEST_F(SceneLoading, FinishingACaseGoesThroughThePassSceneBackToTheGame) {
    ASSERT_TRUE(game.world().loadSceneNow("gameScene"));
    GameManager::passLevel_sly3(game.world(), 1);
    game.frames(1);
    EXPECT_EQ(game.world().sceneName(), "Passloading");
    game.wait(1.1f);
    EXPECT_EQ(game.world().sceneName(), "gameScene");
    // Passing a case leaves the current one at 1, and the player is back in the game scene with
    // it.
    EXPECT_EQ(curLevel(), 1);
}

TEST_F(SceneLoading, LoadingDotsAreTypedOverOneSecondAgainAndAgain) {
    ASSERT_TRUE(game.world().loadSceneNow("gameScene"));
    engine::Node* label = game.world().createNode("dots", game.world().find("Canvas_ui/Root"));
    auto* text = label->add<engine::Text>();
    text->setText("loading");
    label->addComponent(game.world().registry().create("loadingText"));
    game.wait(0.1f);
    // The component replaces the label's text with five dots and types them by raising
    // visibleChars.
    EXPECT_EQ(text->value, ".....");
    // Five dots in one second make 0.5 of a dot after 0.1 seconds and 4.5 after 0.9. At 1.2
    // seconds the second pass is 0.2 seconds old, about one dot, hence the limit of 2 below.
    EXPECT_LE(text->visibleChars, 1);
    game.wait(0.8f);
    EXPECT_GE(text->visibleChars, 4);
    game.wait(0.3f);  // typed again from the start
    EXPECT_EQ(text->value, ".....");
    EXPECT_GE(text->visibleChars, 0);
    EXPECT_LE(text->visibleChars, 2);
}

}  // namespace

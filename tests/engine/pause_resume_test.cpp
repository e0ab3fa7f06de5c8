/*
 * Checks that time spent in the background does not reach the game, and that a stalled clock is
 * capped. The first test runs a tween, a delayed call and a sound side by side, leaves for ten
 * minutes, then makes sure all three go on from where they stopped. The second feeds the frame
 * clock times by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/frame_clock.h"
#include "engine/audio/headless_audio.h"
#include "engine/platform/prefs.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;
using test_support::TestGame;

// Exists only to own the delayed call.
struct Owner : engine::Component {};

// What another process would read of the store right now: a copy of its files, opened apart.
int storedInt(const std::string& dataDir, const std::string& key) {
    test_support::TempFolder copy;
    // Matching by prefix also takes along files whose names continue after prefs.db.
    for (const auto& f : fs::directory_iterator(dataDir))
        if (f.path().filename().string().rfind("prefs.db", 0) == 0)
            fs::copy_file(f.path(), copy.path() / f.path().filename());
    engine::Log log;
    log.setEcho(false);
    // Declared after the temporary folder, so the store is closed before its files are removed.
    engine::Prefs prefs;
    prefs.open(copy.str(), log);
    // -1 tells a missing key from the stored 7.
    return prefs.getInt(key, -1);
}

TEST(PauseAndResume, TenMinutesAwayIsNoTimeForTheGame) {
    TestGame::Options o;
    o.headlessAudio = true;
    TestGame g(o);
    engine::World& w = g.world();
    engine::Node* mover = w.createNode("mover");
    auto* owner = mover->add<Owner>();
    bool fired = false;
    owner->invoke(2.0f, [&] { fired = true; });
    w.tweens().moveX(mover, 100, 1.0f);
    int voice = g.audio()->play(SLEUTH_TEST_DATA_DIR "/audio/long.wav", false, 1);  // 1.5 s

    // The window loop's clock, fed a steady 30 frames a second.
    engine::FrameClock clock;
    double now = 0;
    // The first call only gives the clock its starting point; its result is not used.
    clock.frameTime(now);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            now += 1.0 / 30;
            g.runtime().step(clock.frameTime(now));
        }
    };
    // Half a second: the tween, the sound and the call are all still under way.
    frames(15);
    g.runtime().prefs().setInt("written before leaving", 7);
    float before = mover->position().x;

    g.runtime().enterBackground();
    EXPECT_TRUE(g.audio()->paused());
    EXPECT_EQ(storedInt(g.dataDir(), "written before leaving"), 7)
        << "a background app may be ended without another frame";
    now += 600;
    g.runtime().enterForeground();
    // Moves the starting point past the ten minutes. Without it the next frame would be measured
    // from before the pause.
    clock.restart(now);
    EXPECT_FALSE(g.audio()->paused());

    frames(1);
    // An even pace would be 100 / 30, about 3.3 a frame; 10 leaves room for easing.
    EXPECT_LT(mover->position().x - before, 10) << "the tween goes on by one frame";
    EXPECT_FALSE(fired);
    EXPECT_TRUE(g.audio()->isPlaying(voice));
    frames(45);  // 2.03 s of game time in all
    EXPECT_TRUE(fired);
    EXPECT_FLOAT_EQ(mover->position().x, 100);
    EXPECT_FALSE(g.audio()->isPlaying(voice));
}

TEST(PauseAndResume, AStallWithoutAPauseIsOneLongFrameAtMost) {
    engine::FrameClock clock(0.25);
    clock.frameTime(0);
    EXPECT_FLOAT_EQ(clock.frameTime(1.0 / 30), 1.0f / 30);
    EXPECT_FLOAT_EQ(clock.frameTime(600), 0.25f);
    // Time never runs backwards for the game: the result is 0, not -1.
    EXPECT_FLOAT_EQ(clock.frameTime(599), 0) << "a clock that went back";
}

}  // namespace

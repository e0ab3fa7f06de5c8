/*
 * Runs the simulated ad network inside a headless game and checks its callbacks, counters, overlay
 * nodes and text commands. The usual path is to change the settings, register a listener for a
 * kind and placement, load, run a frame so the load can finish, and then show. Load times are set
 * to zero where a test shows an advert, because one frame must then be enough. Countdowns and
 * video lengths pass through game time, which the tests advance themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/sim_ad_network.h"
#include "support/test_game.h"

namespace {

using engine::AdKind;
using engine::SimAdNetwork;
using engine::SimAdSettings;

// A fill of 0.5 lets a load go either way, and the zero load time gives its answer within the
// single frame that fills() runs.
SimAdSettings halfFilled() {
    SimAdSettings s;
    s.rewarded.fill = 0.5f;
    s.rewarded.loadSeconds = 0;
    return s;
}

// Which of `n` loads, one after another, were filled.
std::string fills(std::uint64_t seed, int n) {
    test_support::TestGame::Options o;
    // The seed is the one input that differs between runs of equal length, so the resulting string
    // depends on it alone.
    o.seed = seed;
    test_support::TestGame game(o);
    SimAdNetwork& sim = *game.runtime().adSim();
    sim.settings() = halfFilled();
    std::string out;
    engine::AdListener l;
    // A filled load adds '1' and a failed one '0', so the string keeps the outcomes in order.
    l.loaded = [&out](const std::string&) { out += '1'; };
    l.loadFailed = [&out](const std::string&, const std::string&) { out += '0'; };
    sim.setListener(AdKind::Rewarded, "p", l);
    for (int i = 0; i < n; ++i) {
        sim.load(AdKind::Rewarded, "p", {});
        // Lets each load be answered before the next one starts.
        game.frames(1);
    }
    return out;
}

TEST(SimAdNetwork, TheSameSeedFillsTheSameLoads) {
    std::string a = fills(7, 40);
    // One character per load: 40 loads gave 40 answers, none lost or doubled.
    EXPECT_EQ(a.size(), 40u);
    EXPECT_EQ(a, fills(7, 40));
    EXPECT_NE(a, fills(8, 40));
    // Both outcomes must occur, otherwise equal strings would prove nothing about the random
    // choice.
    EXPECT_NE(a.find('0'), std::string::npos);
    EXPECT_NE(a.find('1'), std::string::npos);
}

TEST(SimAdNetwork, CountsLoadsAndShowsPerKind) {
    test_support::TestGame game;
    SimAdNetwork& sim = *game.runtime().adSim();
    sim.settings().interstitial.loadSeconds = 0;
    sim.load(AdKind::Interstitial, "i", {});
    // Loading the same placement again before a frame has passed still counts, which makes two
    // loads against one show.
    sim.load(AdKind::Interstitial, "i", {});
    game.frames(1);
    sim.show(AdKind::Interstitial, "i", {});
    EXPECT_EQ(sim.loads(AdKind::Interstitial), 2);
    EXPECT_EQ(sim.shows(AdKind::Interstitial), 1);
    EXPECT_EQ(sim.loads(AdKind::Rewarded), 0);
    std::string error;
    EXPECT_TRUE(sim.command("expect interstitial shows 1", error)) << error;
    // A failed expectation returns false and puts both the actual and the expected count into the
    // message.
    EXPECT_FALSE(sim.command("expect interstitial loads 3", error));
    EXPECT_EQ(error, "ads: interstitial loads 2, expected 3");
}

TEST(SimAdNetwork, AnInterstitialCanBeClosedOnlyAfterItsCountdown) {
    test_support::TestGame game;
    SimAdNetwork& sim = *game.runtime().adSim();
    sim.settings().interstitial.loadSeconds = 0;
    sim.settings().interstitialCountdown = 2;
    int closed = 0;
    engine::AdListener l;
    l.closed = [&closed](const std::string&) { ++closed; };
    sim.setListener(AdKind::Interstitial, "i", l);
    sim.load(AdKind::Interstitial, "i", {});
    game.frames(1);
    sim.show(AdKind::Interstitial, "i", {});
    game.frames(1);
    // One frame is far short of the two-second countdown, so the tap on the close button must
    // fail.
    EXPECT_FALSE(game.tap("AdOverlay/interstitial/close").ok);
    // Slightly more than the countdown of 2, so that frame rounding cannot leave it unfinished.
    game.wait(2.1f);
    ASSERT_TRUE(game.tap("AdOverlay/interstitial/close").ok);
    game.frames(1);
    EXPECT_EQ(closed, 1);
    // Closing also takes the advert's node out of the overlay, besides calling the listener.
    EXPECT_EQ(game.world().find("AdOverlay/interstitial"), nullptr);
}

TEST(SimAdNetwork, AVideoLeftToPlayEndsWithItsReward) {
    test_support::TestGame game;
    SimAdNetwork& sim = *game.runtime().adSim();
    sim.settings().rewarded.loadSeconds = 0;
    sim.settings().videoSeconds = 1;
    std::vector<std::string> events;
    engine::AdListener l;
    l.rewarded = [&events](const std::string&) { events.push_back("reward"); };
    l.closed = [&events](const std::string&) { events.push_back("close"); };
    sim.setListener(AdKind::Rewarded, "v", l);
    sim.load(AdKind::Rewarded, "v", {});
    game.frames(1);
    sim.show(AdKind::Rewarded, "v", {});
    // Outlasts the one-second video with no tap at all; the reward has to arrive before the close.
    game.wait(1.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "close"}));
}

TEST(SimAdNetwork, TheOverlayOutlivesSceneLoads) {
    test_support::TestGame game;
    SimAdNetwork& sim = *game.runtime().adSim();
    sim.settings().banner.loadSeconds = 0;
    sim.loadBanner("b", 2668, 180);
    game.frames(1);
    sim.showBanner("b", engine::BannerPosition::Top);
    ASSERT_TRUE(game.world().loadSceneNow("boot"));
    game.frames(1);
    EXPECT_TRUE(sim.bannerVisible());
    // Positive y is the upper half, which matches the requested top position.
    EXPECT_GT(game.world().find("AdOverlay/banner")->position().y, 0);
}

TEST(SimAdNetwork, CommandsThatMeanNothingAreRefused) {
    test_support::TestGame game;
    SimAdNetwork& sim = *game.runtime().adSim();
    // Covers a missing outcome, unknown words, an outcome that does not suit the kind, a fill that
    // is too large or not a number, and an unknown counter.
    for (const char* bad :
         {"", "video", "video dance", "popup complete", "banner skip", "video fill 2",
          "video fill x", "expect video views 1", "expect video shows x", "consent agree"}) {
        std::string error;
        EXPECT_FALSE(sim.command(bad, error)) << bad;
        // Searching backwards from position 0 can match just at the start, so this tests for the
        // prefix.
        EXPECT_EQ(error.rfind("ads: ", 0), 0u) << bad << ": " << error;
    }
}

TEST(SimAdNetwork, APlayScriptTellsTheNetworkWhatToDo) {
    test_support::TestGame game;
    EXPECT_TRUE(game.script().runLine("ads video load-fail").ok);
    // The 4 is the line number to report, and it comes back in the result's `line`.
    engine::ScriptResult r = game.script().runLine("ads video dance", 4);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 4);
    EXPECT_NE(r.message.find("unknown outcome 'dance'"), std::string::npos) << r.message;
}

// The back button on an advert does what its own buttons would, and never reaches the game
// while the advert is up.
TEST(SimAdNetwork, TheBackButtonSkipsAVideoAndClosesAnInterstitialOnceItMay) {
    test_support::TestGame game;
    SimAdNetwork& sim = *game.runtime().adSim();
    sim.settings().interstitial.loadSeconds = 0;
    sim.settings().rewarded.loadSeconds = 0;
    sim.settings().interstitialCountdown = 2;
    std::vector<std::string> events;
    engine::AdListener l;
    l.rewarded = [&events](const std::string& p) { events.push_back(p + " reward"); };
    l.closed = [&events](const std::string& p) { events.push_back(p + " close"); };
    sim.setListener(AdKind::Rewarded, "v", l);
    sim.setListener(AdKind::Interstitial, "i", l);
    // False means the press was not used, so the caller may pass it on.
    EXPECT_FALSE(sim.back()) << "nothing of the network on screen";

    sim.load(AdKind::Rewarded, "v", {});
    game.frames(1);
    sim.show(AdKind::Rewarded, "v", {});
    game.frames(1);
    EXPECT_TRUE(sim.back());
    game.frames(2);
    EXPECT_FALSE(sim.showing(AdKind::Rewarded));
    // Skipping ends the video with a close alone, unlike a video left to play, which gives its
    // reward first.
    EXPECT_EQ(events, std::vector<std::string>{"v close"}) << "skipped: no reward";

    sim.load(AdKind::Interstitial, "i", {});
    game.frames(1);
    sim.show(AdKind::Interstitial, "i", {});
    game.frames(1);
    EXPECT_TRUE(sim.back()) << "the press is used up during the countdown";
    // Using up the press and closing the advert are separate: back() returns true here although
    // the interstitial stays.
    EXPECT_TRUE(sim.showing(AdKind::Interstitial));
    game.wait(2.1f);
    EXPECT_TRUE(sim.back());
    game.frames(2);
    EXPECT_FALSE(sim.showing(AdKind::Interstitial));
    EXPECT_EQ(events.back(), "i close");

    bool answered = false;
    sim.showConsentDialog([&answered] { answered = true; });
    EXPECT_TRUE(sim.back()) << "the consent dialog waits for its answer";
    // Gives a late answer time to show up; back() was used up but must not answer the dialog for
    // the player.
    game.frames(5);
    EXPECT_FALSE(answered);
}

}  // namespace

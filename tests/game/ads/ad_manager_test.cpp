/*
 * Runs the advert managers against a simulated network in a headless game and checks loads, shows,
 * rewards and messages. A typical test builds an AdGame, calls start() to give consent and wait
 * until the first loads have answered, asks for an advert through the manager, steps some frames
 * and reads the network's counts. Forced load and show failures are queued before the call they
 * should hit, while outcomes such as complete or close are sent once the advert is showing.
 * Settings that shape start-up go in before start().
 */
#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "engine/ui/text.h"
#include "game/core/game_prefs.h"
#include "game/core/message_show.h"
#include "tests/game/ads/ads_test_support.h"

namespace {

using ads_test::AdGame;
using engine::AdKind;
using game::Ads::AdvertisementManager;
using game::Ads::OrvoADManager;

// Native is left out of the sum; the first test below checks on its own that it stays at zero.
int loadsOfEveryKind(engine::SimAdNetwork& n) {
    return n.loads(AdKind::Banner) + n.loads(AdKind::Interstitial) + n.loads(AdKind::Rewarded);
}

// Consent and start-up.

TEST(AdStartUp, NothingLoadsUntilTheFirstRunConsentIsGiven) {
    AdGame g;
    g.ads();
    // One second is far more than the 0.05 s of start-up and the 0.05 s of a load, so zero loads
    // here means waiting, not slowness.
    g.game.wait(1);
    EXPECT_FALSE(g.network().initialized());
    EXPECT_EQ(loadsOfEveryKind(g.network()), 0);
    EXPECT_FALSE(g.ads().BannerReady());

    OrvoADManager::ConsentGiven(g.world());
    g.game.wait(0.2f);
    EXPECT_TRUE(g.network().initialized());
    EXPECT_EQ(g.network().loads(AdKind::Banner), 1);
    EXPECT_EQ(g.network().loads(AdKind::Interstitial), 1);
    EXPECT_EQ(g.network().loads(AdKind::Rewarded), 1);
    EXPECT_EQ(g.network().loads(AdKind::Native), 0);  // no native placement
    EXPECT_TRUE(g.ads().BannerReady());
    // The fallback is 1, so a key that was never written fails this check; only a stored 0 passes.
    EXPECT_EQ(game::gamePrefs(g.world()).getInt(OrvoADManager::kConsentKey, 1), 0);
}

TEST(AdStartUp, ConsentFromAnEarlierRunStartsAtOnce) {
    AdGame g;
    // Written before the manager is first fetched, as a value left by an earlier run would be.
    // ConsentGiven is not called in this test, so the loads can only come from the stored 0.
    game::gamePrefs(g.world()).setInt(OrvoADManager::kConsentKey, 0);
    g.ads();
    g.game.wait(0.2f);
    EXPECT_TRUE(g.network().initialized());
    EXPECT_EQ(g.network().loads(AdKind::Rewarded), 1);
}

TEST(AdStartUp, TheHomeScreenWaitsForTheConsentPanel) {
    AdGame g;
    g.ads();
    g.world().loadSceneNow("home");
    g.game.wait(0.5f);
    EXPECT_FALSE(g.network().initialized());
    EXPECT_EQ(loadsOfEveryKind(g.network()), 0);
    // Consent comes from the button itself here, not from a direct call, so this also covers the
    // link between the panel and the manager.
    ASSERT_TRUE(g.game.tap("Canvas_ui/Root/FirstInPanel/root/Button_EnterGame").ok);
    g.game.wait(0.2f);
    EXPECT_TRUE(g.network().initialized());
    EXPECT_EQ(game::gamePrefs(g.world()).getInt(OrvoADManager::kConsentKey, 1), 0);
}

TEST(AdStartUp, ConsentGivenTwiceStartsOnce) {
    AdGame g;
    g.start();
    // start() has already given consent once; this second call must leave the rewarded count at 1.
    OrvoADManager::ConsentGiven(g.world());
    g.game.wait(0.2f);
    EXPECT_EQ(g.network().loads(AdKind::Rewarded), 1);
}

// The last field is the expected result. Of the cases listed, only EU traffic at level 2 brings up
// the dialog; level 1, or level 2 without EU traffic, goes straight on to loading.
struct ConsentCase {
    bool euTraffic;
    int level;
    bool dialog;
};

class SdkConsent : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(SdkConsent, TheSdkDialogComesBeforeAnyLoad) {
    auto sim = AdGame::quickSim();
    sim.euTraffic = GetParam().euTraffic;
    sim.consentLevel = GetParam().level;
    // The settings must be complete by now, because the constructor hands them to the network
    // before start() runs.
    AdGame g(sim);
    g.start();
    if (!GetParam().dialog) {
        EXPECT_EQ(g.world().find("AdOverlay/consent"), nullptr);
        EXPECT_TRUE(g.ads().BannerReady());
        return;
    }
    EXPECT_NE(g.world().find("AdOverlay/consent"), nullptr);
    // start() has already waited 0.2 s, longer than start-up and a load take together, so it is
    // the open dialog that holds the loads back.
    EXPECT_EQ(loadsOfEveryKind(g.network()), 0);
    EXPECT_FALSE(g.ads().BannerReady());
    ASSERT_TRUE(g.game.tap("AdOverlay/consent/agree").ok);
    g.game.wait(0.2f);
    EXPECT_EQ(g.world().find("AdOverlay/consent"), nullptr);
    EXPECT_EQ(g.network().loads(AdKind::Rewarded), 1);
    EXPECT_TRUE(g.ads().BannerReady());
}

INSTANTIATE_TEST_SUITE_P(Ads, SdkConsent,
                         ::testing::Values(ConsentCase{true, 2, true}, ConsentCase{true, 1, false},
                                           ConsentCase{false, 2, false}));

TEST(AdStartUp, AFailedSdkStartIsLoggedAndTheGameGoesOn) {
    auto sim = AdGame::quickSim();
    sim.initFails = true;
    AdGame g(sim);
    g.start();
    EXPECT_TRUE(g.game.log().contains("Developer callback SDK initFail:"));
    EXPECT_FALSE(g.network().initialized());
}

// Banner.

TEST(AdBanner, NothingBeforeStartUpThenBottomFirst) {
    AdGame g;
    g.ads().ShowBanner();
    g.ads().HideBanner();
    EXPECT_TRUE(g.game.log().contains("banner not ready"));
    g.start();
    // The early ShowBanner is not kept for later: start-up loads a banner but shows none until a
    // new request comes.
    EXPECT_EQ(g.network().shows(AdKind::Banner), 0);
    g.ads().ShowBanner();
    g.game.frames(1);
    ASSERT_TRUE(g.network().bannerVisible());
    EXPECT_LT(g.world().find("AdOverlay/banner")->position().y, 0);
    EXPECT_TRUE(g.manager().isShowBanner);
}

TEST(AdBanner, HiddenOnlyWhenEveryPanelThatShowedItHasLetItGo) {
    AdGame g;
    g.start();
    g.ads().ShowBanner();  // a panel
    g.ads().ShowBanner();  // a second panel opened from it
    // Shows and hides are counted. Two shows less one hide leaves 1, so the banner stays; the next
    // hide brings it to 0.
    g.ads().HideBanner();  // the first one closes
    g.game.frames(1);
    EXPECT_TRUE(g.network().bannerVisible());
    g.ads().HideBanner();
    g.game.frames(1);
    EXPECT_FALSE(g.network().bannerVisible());
    // If the count fell to -1 here, the following ShowBanner would only bring it back to 0 and the
    // banner would stay hidden.
    g.ads().HideBanner();  // one hide too many does not count below zero
    g.ads().ShowBanner();
    g.game.frames(1);
    EXPECT_TRUE(g.network().bannerVisible());
}

TEST(AdBanner, AnEmptyPlacementTurnsBannersOff) {
    AdGame g;
    // The placement has to be emptied before start(), since that is when the first loads go out.
    g.manager().androidBannerID.clear();
    g.start();
    g.ads().ShowBanner();
    g.game.frames(1);
    EXPECT_EQ(g.network().loads(AdKind::Banner), 0);
    EXPECT_FALSE(g.network().bannerVisible());
}

// Interstitials.

TEST(AdInterstitial, WithoutPacingEachRequestShowsWhenOneIsReady) {
    AdGame g;
    g.ads()._st.controlInterstitials = false;
    g.start();
    g.ads().ShowInterstitial();
    g.game.frames(1);
    EXPECT_TRUE(g.network().showing(AdKind::Interstitial));
    g.command("interstitial close");
    g.game.wait(0.2f);  // closed: the next one loads
    // One load from start-up and one set off by the close.
    EXPECT_EQ(g.network().loads(AdKind::Interstitial), 2);
    g.ads().ShowInterstitial();
    g.game.frames(1);
    EXPECT_EQ(g.network().shows(AdKind::Interstitial), 2);
}

TEST(AdInterstitial, ARequestWithNothingReadyIsDroppedNotCounted) {
    auto sim = AdGame::quickSim();
    sim.interstitial.fill = 0;
    AdGame g(sim);
    g.start();
    g.ads().ShowInterstitial();
    // Pacing works from a running count of requests, so counting one that had nothing to show
    // could use up a skip.
    EXPECT_EQ(g.ads().interstitialCounter, 0);
    EXPECT_TRUE(g.game.log().contains("interstitial not ready"));
}

TEST(AdInterstitial, TwoRequestsInOneFrameArePacedAsOne) {
    AdGame g;
    g.ads()._st = {true, 0, 1, 0};  // the first due one is skipped
    g.start();
    // With one skip and no free time or interval, both requests reach the pacer as a single event,
    // which uses the skip. Counted apart, the second would have shown. The request in a later
    // frame is the second event, and it shows.
    g.ads().ShowInterstitial();
    g.ads().ShowInterstitial();
    g.game.frames(2);
    EXPECT_EQ(g.network().shows(AdKind::Interstitial), 0);
    g.ads().ShowInterstitial();
    g.game.frames(2);
    EXPECT_EQ(g.network().shows(AdKind::Interstitial), 1);
}

// Retries.

struct RetryCase {
    const char* kind;
    AdKind sdkKind;
};

class LoadRetries : public ::testing::TestWithParam<RetryCase> {};

TEST_P(LoadRetries, ThreeRetriesThenNoneUntilTheNextShowAttempt) {
    AdGame g;
    // Five failures are queued. The first load and its three retries use four, and the fifth hits
    // the load that the show attempt sets off, so load 6 is the first to fill.
    for (int i = 0; i < 5; ++i)
        g.command(std::string(GetParam().kind) + " load-fail");
    g.start();
    g.game.wait(1);
    AdKind kind = GetParam().sdkKind;
    EXPECT_EQ(g.network().loads(kind), 4);  // the first load and three retries
    // The attempt returns false as nothing is ready, yet it must start loading again, or the count
    // would stay at 4 for good.
    if (kind == AdKind::Rewarded)
        EXPECT_FALSE(AdvertisementManager::showRewardAd(g.world(), [] {}));
    else
        EXPECT_FALSE(AdvertisementManager::showInterstitialAd(g.world()));
    g.game.wait(1);
    EXPECT_EQ(g.network().loads(kind), 6);  // a load and, after its failure, one more that fills
    EXPECT_TRUE(g.network().isReady(kind, kind == AdKind::Rewarded
                                              ? g.manager().androidRewardID
                                              : g.manager().androidInterstitialID));
}

INSTANTIATE_TEST_SUITE_P(Ads, LoadRetries,
                         ::testing::Values(RetryCase{"video", AdKind::Rewarded},
                                           RetryCase{"interstitial", AdKind::Interstitial}),
                         [](const auto& p) { return std::string(p.param.kind); });

TEST(AdRetries, ASuccessfulLoadResetsTheCount) {
    AdGame g;
    g.command("video load-fail");
    g.command("video load-fail");
    g.start();
    g.game.wait(1);
    // Two failures and one success make three loads. The failure count then goes back to 0, so a
    // later failure gets its full number of retries.
    EXPECT_EQ(g.network().loads(AdKind::Rewarded), 3);
    EXPECT_EQ(g.manager().RewardFailLoadCount, 0);
}

// Rewarded videos.

struct RewardCase {
    const char* outcome;
    int paid;
};

class RewardOutcomes : public ::testing::TestWithParam<RewardCase> {};

TEST_P(RewardOutcomes, PaysOnlyOnTheRewardEventAndAtMostOnce) {
    AdGame g;
    g.start();
    int paid = 0;
    // Stops the test if no video is ready; otherwise the cases that expect no payment would pass
    // without a video ever being shown.
    ASSERT_TRUE(g.ads().RewardVideoReady());
    g.ads().ShowRewardVideo([&paid] { ++paid; });
    g.game.frames(1);
    // Simulated videos last 600 s, so this command decides how the video ends, not the passing of
    // time.
    g.command(std::string("video ") + GetParam().outcome);
    g.game.wait(0.2f);
    EXPECT_EQ(paid, GetParam().paid);
    // A stray reward event after the video pays nothing more.
    AdvertisementManager::notifiRewardResult(g.world());
    EXPECT_EQ(paid, GetParam().paid);
    EXPECT_FALSE(g.network().showing(AdKind::Rewarded));
    // The start-up load plus one more once the video is over, whatever its outcome, a failed
    // playback included.
    EXPECT_EQ(g.network().loads(AdKind::Rewarded), 2) << "the next video is preloaded";
}

INSTANTIATE_TEST_SUITE_P(Ads, RewardOutcomes,
                         ::testing::Values(RewardCase{"complete", 1}, RewardCase{"skip", 0},
                                           RewardCase{"reward-twice", 1},
                                           RewardCase{"play-fail", 0}),
                         [](const auto& p) {
                             std::string n = p.param.outcome;
                             // Test names may not contain a dash, so "reward-twice" becomes
                             // "rewardtwice".
                             std::erase(n, '-');
                             return n;
                         });

TEST(AdReward, AShowFailureClearsTheRewardAndLoadsTheNext) {
    AdGame g;
    g.start();
    // Queued before the request, so that it hits the next show.
    g.command("video show-fail");
    int paid = 0;
    g.ads().ShowRewardVideo([&paid] { ++paid; });
    g.game.wait(0.2f);
    EXPECT_EQ(g.network().shows(AdKind::Rewarded), 0);
    // The failed show must have dropped the callback, or this late event would pay for a video
    // nobody saw.
    AdvertisementManager::notifiRewardResult(g.world());
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(g.network().loads(AdKind::Rewarded), 2);
}

TEST(AdReward, NoVideoReadyNeverRunsTheCallback) {
    auto sim = AdGame::quickSim();
    sim.rewarded.fill = 0;
    AdGame g(sim);
    g.start();
    int paid = 0;
    g.ads().ShowRewardVideo([&paid] { ++paid; });
    g.game.wait(0.2f);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(g.game.log().contains("reward video not ready"));
}

TEST(AdReward, ALoadThatNeverAnswersTimesOut) {
    AdGame g;
    // Must come before start(), because it is meant for the first rewarded load.
    g.command("video no-answer");
    g.start();
    EXPECT_TRUE(g.manager().isLoadRewardAD);
    EXPECT_FALSE(g.ads().RewardVideoReady());
    // The extra half second leaves time for the replacement load, which takes 0.05 s, to answer
    // after the timeout.
    g.game.wait(g.manager().config.rewardLoadTimeoutSeconds + 0.5f);
    // The load that got no answer and the one that replaced it.
    EXPECT_EQ(g.network().loads(AdKind::Rewarded), 2);
    EXPECT_TRUE(g.ads().RewardVideoReady());
    EXPECT_FALSE(g.manager().isLoadRewardAD);
}

TEST(AdReward, PerNetworkSettingsAreJsonObjects) {
    auto settings = AdvertisementManager::addsetting();
    EXPECT_EQ(settings.size(), 13u);
    EXPECT_EQ(settings.at("2"), "{}");
    // accept() only tests whether the text parses and does not throw, so a bad entry is reported
    // with its key.
    for (const char* n : {"13", "14", "15"})
        EXPECT_TRUE(nlohmann::json::accept(settings.at(n))) << n;
    EXPECT_NE(settings.at("15").find("\"rewardName\":\"金币\""), std::string::npos);
}

// The not-ready message.

struct NotReadyCase {
    const char* language;
    const char* title;
    const char* message;
};

class NotReadyMessage : public ::testing::TestWithParam<NotReadyCase> {};

TEST_P(NotReadyMessage, IsInTheSystemLanguage) {
    AdGame g(AdGame::quickSim(), GetParam().language);
    // The message box is looked up below this scene's Canvas_ui/Root, so the scene has to be
    // loaded before the message is asked for.
    g.world().loadSceneNow("gameScene");
    g.game.frames(1);
    g.ads().ADNotReady();
    g.game.frames(1);
    engine::Node* box = g.world().find("Canvas_ui/Root/PanelManager");
    // Both checks are fatal because the lines after them go through these pointers.
    ASSERT_NE(box, nullptr);
    auto* show = box->get<game::messageShow>();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->Tatilmessage->get<engine::Text>()->value, GetParam().title);
    EXPECT_EQ(show->messageText->get<engine::Text>()->value, GetParam().message);
}

// Both Chinese tags expect the same simplified text; the region makes no difference to this
// message.
INSTANTIATE_TEST_SUITE_P(
    Ads, NotReadyMessage,
    ::testing::Values(NotReadyCase{"en-US", "Tips", "The AD is not ready, please try later"},
                      NotReadyCase{"ja-JP", "友情のしるし", "広告未準備が少々お待ちください、试"},
                      NotReadyCase{"zh-CN", "友情提示", "广告未准备好，请稍后尝试"},
                      NotReadyCase{"zh-TW", "友情提示", "广告未准备好，请稍后尝试"}));

}  // namespace

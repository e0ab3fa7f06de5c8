/*
 * Starts the advert SDK once consent is known and passes the game's requests on to
 * AdvertisementManager. Consent found by awake, given through ConsentGiven or implied by the home
 * scene in update leads to Initialize, whose completion callback runs finishStartUp. With pacing
 * on, ShowInterstitial just raises a counter, which update feeds to the pacer.
 */
#include "game/ads/orvo_ad_manager.h"

#include "engine/scene/world.h"
#include "game/ads/ads_log.h"
#include "game/ads/advertisement_manager.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/data/world_tables.h"

namespace game::Ads {

namespace {
constexpr const char* kHomeScene = "home";
}  // namespace

OrvoADManager& OrvoADManager::GetInstance(engine::World& world) {
    auto& s = world.classState<OrvoADManagerStatics>();
    if (!s.Instance) {
        engine::Node* n = world.createNode("OrvoADManager");
        world.dontDestroyOnLoad(n);
        s.Instance = n->add<OrvoADManager>();
    }
    return *s.Instance;
}

OrvoADManager* OrvoADManager::Instance(engine::World& world) {
    return world.classState<OrvoADManagerStatics>().Instance.get();
}

void OrvoADManager::ConsentGiven(engine::World& world) {
    // Stored first, so an awake that runs during GetInstance reads consent as given. The explicit
    // Initialize serves a manager made earlier; a second call returns at its guard.
    gamePrefs(world).setInt(kConsentKey, 0);
    GetInstance(world).Initialize();
}

void OrvoADManager::ShowLog(engine::World& world, const std::string& s) {
    adsLog(world, s);
}

void OrvoADManager::awake() {
    auto& s = world().classState<OrvoADManagerStatics>();
    if (!s.Instance) s.Instance = this;
    // Read before Initialize, because finishStartUp takes the pacing switch and the pacer's limits
    // from _st.
    _st = AdvertisementManager::statics(world()).config.settings;
    if (gamePrefs(world()).getInt(kConsentKey, 1) == 0) Initialize();
}

double OrvoADManager::realNow() const {
    return world().time().unscaledTime;
}

void OrvoADManager::Initialize() {
    if (initializing_) return;
    // The flag stays set, so update takes its post-consent path even before the SDK has reported
    // back.
    initializing_ = true;
    startedAt_ = realNow();
    ShowLog(world(), "starting");
    // The callback may come after this component has gone, so it tests a Ref instead of using a
    // bare this.
    engine::Ref<OrvoADManager> self(this);
    AdvertisementManager::initAds(world(), [self] {
        if (self) self->finishStartUp();
    });
}

void OrvoADManager::finishStartUp() {
    if (_st.UseInterstitialMessage()) {
        // Matches the new pacer's last_ of 0, so requests counted during start-up do not come out
        // as an event.
        interstitialCounter = 0;
        pacer_.emplace(_st);
    }
    _initDone = true;
}

void OrvoADManager::update(float) {
    if (!initializing_) {
        if (AdvertisementManager::statics(world()).config.homeCountsAsConsent &&
            world().sceneName() == kHomeScene) {
            ShowLog(world(), "no consent panel: the home screen counts as consent");
            Initialize();
        }
        return;
    }
    AdvertisementManager::checkRewardLoadTimeout(world());
    // Time counts from the Initialize call: with a free time of 60 and Initialize at second 10,
    // events before second 70 are dropped.
    if (pacer_ && pacer_->sample(interstitialCounter, realNow() - startedAt_))
        AdvertisementManager::showInterstitialAd(world());
}

bool OrvoADManager::InterstitialReady() {
    return AdvertisementManager::hasInterstitialAdReady(world());
}

bool OrvoADManager::RewardVideoReady() {
    return AdvertisementManager::hasRewardADReady(world());
}

void OrvoADManager::ShowBanner() {
    // Counted even before start-up is done, so the caller's later HideBanner still has its match.
    ++bannerRequests_;
    if (!_initDone) {
        ShowLog(world(), "banner not ready");
        return;
    }
    AdvertisementManager::showBannerAd(world(), false);
}

void OrvoADManager::HideBanner() {
    // Two open panels give 2: the first hide leaves 1 and the banner stays, the second reaches 0.
    // Stopping at 0 keeps an unmatched hide from cancelling a later show.
    if (bannerRequests_ > 0) --bannerRequests_;
    if (bannerRequests_ == 0) AdvertisementManager::hideBannerAd(world());
}

void OrvoADManager::ShowInterstitial() {
    if (!InterstitialReady()) {
        ShowLog(world(), "interstitial not ready");
        return;
    }
    if (!_st.UseInterstitialMessage()) {
        AdvertisementManager::showInterstitialAd(world());
        return;
    }
    ++interstitialCounter;
}

void OrvoADManager::ShowRewardVideo(std::function<void()> RewardCallback) {
    // When no video is ready the callback is dropped without being run.
    if (!RewardVideoReady()) {
        ShowLog(world(), "reward video not ready");
        return;
    }
    AdvertisementManager::showRewardAd(world(), [cb = std::move(RewardCallback)] {
        if (cb) cb();
    });
}

void OrvoADManager::ADNotReady() {
    std::string title = "Tips", message = "The AD is not ready, please try later";
    switch (languageGroup(currentLanguage(world()))) {
        case LanguageGroup::Chinese:
            title = "友情提示";
            message = "广告未准备好，请稍后尝试";
            break;
        case LanguageGroup::Japanese:
            title = "友情のしるし";
            message = "広告未準備が少々お待ちください、试";
            break;
        case LanguageGroup::Other:
            break;
    }
    GameManager::GetInstance(world()).showMessage(title, message);
}

}  // namespace game::Ads

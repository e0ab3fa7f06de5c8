/*
 * Drives banner, interstitial, rewarded and native adverts through the world's AdSdk, with the
 * state kept per world in AdvertisementManagerStatics. initAds starts a load of each kind that has
 * a placement id, and the first load of a kind registers its listener. After that the listeners
 * keep the cycle going: a failed interstitial or reward load is retried up to a limit, and one
 * that closes or fails to show loads the next. Banner and native adverts displace each other. The
 * reward timeout acts only when checkRewardLoadTimeout is called, since no timer is set.
 */
#include "game/ads/advertisement_manager.h"

#include "engine/platform/ad_sdk.h"
#include "engine/scene/world.h"
#include "game/ads/ads_log.h"

namespace game::Ads {

namespace {

using engine::AdKind;

// Null when the world has no SDK, so each public entry point tests it before use.
engine::AdSdk* sdk(engine::World& world) {
    return world.ads();
}

// Unscaled, so slowing or pausing game time does not stretch the reward load timeout.
double realNow(engine::World& world) {
    return world.time().unscaledTime;
}

// Called from loadInterstitialAd, which has already checked the SDK and the id. The lambdas
// outlive this call, so they capture the world's pointer and look the statics up afresh.
void registerInterstitialListener(engine::World& world) {
    auto& s = AdvertisementManager::statics(world);
    if (s.callback) return;
    s.callback = true;
    engine::World* w = &world;
    engine::AdListener l;
    l.loaded = [w](const std::string&) {
        AdvertisementManager::statics(*w).InterstitialFailLoadCount = 0;
    };
    l.loadFailed = [w](const std::string&, const std::string& error) {
        adsLog(*w, "interstitial load failed: " + error);
        AdvertisementManager::reloadInterstitialAd(*w);
    };
    // The shown advert is used up whether it closed or failed, so the next one is loaded with a
    // full set of retries.
    auto next = [w] {
        AdvertisementManager::statics(*w).InterstitialFailLoadCount = 0;
        AdvertisementManager::loadInterstitialAd(*w);
    };
    l.showFailed = [w, next](const std::string&, const std::string& error) {
        adsLog(*w, "interstitial show failed: " + error);
        next();
    };
    l.closed = [next](const std::string&) { next(); };
    l.playFailed = [w, next](const std::string&, const std::string& error) {
        adsLog(*w, "interstitial play failed: " + error);
        next();
    };
    sdk(world)->setListener(AdKind::Interstitial, s.androidInterstitialID, l);
}

void registerRewardListener(engine::World& world) {
    auto& s = AdvertisementManager::statics(world);
    if (s.callbackRewardListener) return;
    s.callbackRewardListener = true;
    engine::World* w = &world;
    engine::AdListener l;
    l.loaded = [w](const std::string&) {
        auto& st = AdvertisementManager::statics(*w);
        st.isLoadRewardAD = false;
        st.RewardFailLoadCount = 0;
    };
    l.loadFailed = [w](const std::string&, const std::string& error) {
        adsLog(*w, "reward video load failed: " + error);
        // Must be cleared before the retry: loadRewardAD returns at once while a load is marked as
        // running.
        AdvertisementManager::statics(*w).isLoadRewardAD = false;
        AdvertisementManager::reloadRewardAD(*w);
    };
    l.rewarded = [w](const std::string&) { AdvertisementManager::notifiRewardResult(*w); };
    // A reward can only be earned while its video is up: once it is gone, a late or repeated
    // reward event pays nothing.
    auto next = [w] {
        auto& st = AdvertisementManager::statics(*w);
        st.notiRewardResult = nullptr;
        st.RewardFailLoadCount = 0;
        AdvertisementManager::loadRewardAD(*w);
    };
    l.closed = [next](const std::string&) { next(); };
    l.playFailed = [w, next](const std::string&, const std::string& error) {
        adsLog(*w, "reward video play failed: " + error);
        next();
    };
    l.showFailed = [w, next](const std::string&, const std::string& error) {
        adsLog(*w, "reward video show failed: " + error);
        next();
    };
    sdk(world)->setListener(AdKind::Rewarded, s.androidRewardID, l);
    sdk(world)->setNetworkSettings(AdvertisementManager::addsetting());
}

void logBannerEvent(engine::World& w, const char* what) {
    adsLog(w, std::string("banner ") + what);
}

}  // namespace

// Reads the config on first access and copies the ids out; later calls return the same state.
// configRead is set even if the file is missing, so a config added later is not picked up.
AdvertisementManagerStatics& AdvertisementManager::statics(engine::World& world) {
    auto& s = world.classState<AdvertisementManagerStatics>();
    if (!s.configRead) {
        s.configRead = true;
        s.config = readAdsConfig(world.resources());
        s.androidAppId = s.config.appId;
        s.androidAppKey = s.config.appKey;
        s.androidInterstitialID = s.config.interstitialId;
        s.androidBannerID = s.config.bannerId;
        s.androidRewardID = s.config.rewardId;
        s.androidNativeID = s.config.nativeId;
    }
    return s;
}

const std::string& AdvertisementManager::getInterstitialID(engine::World& world) {
    return statics(world).androidInterstitialID;
}
const std::string& AdvertisementManager::getBannerID(engine::World& world) {
    return statics(world).androidBannerID;
}
const std::string& AdvertisementManager::getRewardID(engine::World& world) {
    return statics(world).androidRewardID;
}
const std::string& AdvertisementManager::getNativeID(engine::World& world) {
    return statics(world).androidNativeID;
}

// Without an SDK this returns early and `ready` is not run. Otherwise the loads start right after
// initialize() or, if consent has to be asked, when the dialog calls back; they do not wait for
// init.succeeded, which only logs.
void AdvertisementManager::initAds(engine::World& world, std::function<void()> ready) {
    engine::AdSdk* ads = sdk(world);
    if (!ads) {
        adsLog(world, "no advertising SDK");
        return;
    }
    auto& s = statics(world);
    ads->setChannel(s.config.channel);
    ads->setCustomData(s.config.customData);
    ads->setDebugLogging(false);
    engine::World* w = &world;
    engine::AdInitListener init;
    init.succeeded = [w] { adsLog(*w, "Developer Develop callback SDK initSuccess"); };
    init.failed = [w](const std::string& e) { adsLog(*w, "Developer callback SDK initFail:" + e); };
    ads->initialize(s.androidAppId, s.androidAppKey, init);
    auto loadAll = [w, ready = std::move(ready)] {
        loadBannerAd(*w);
        loadInterstitialAd(*w);
        loadRewardAD(*w);
        loadNative(*w);
        if (ready) ready();
    };
    if (ads->isEuTraffic() && ads->consentLevel() == 2) {
        adsLog(world, "showing the consent dialog");
        ads->showConsentDialog(loadAll);
    } else {
        loadAll();
    }
}

// Banner.

void AdvertisementManager::loadBannerAd(engine::World& world) {
    auto& s = statics(world);
    engine::AdSdk* ads = sdk(world);
    if (!ads || getBannerID(world).empty()) return;
    // The flag keeps repeated loads from registering again, and the listener goes in before the
    // load so that its first events are heard. These handlers only log; a failed banner load is
    // not retried here.
    if (!s.bannerCallback) {
        s.bannerCallback = true;
        engine::World* w = &world;
        engine::AdListener l;
        l.refreshed = [w](const std::string&) { logBannerEvent(*w, "refreshed"); };
        l.refreshFailed = [w](const std::string&, const std::string& e) {
            logBannerEvent(*w, ("refresh failed: " + e).c_str());
        };
        l.clicked = [w](const std::string&) { logBannerEvent(*w, "clicked"); };
        l.closed = [w](const std::string&) { logBannerEvent(*w, "closed"); };
        l.shown = [w](const std::string&) { logBannerEvent(*w, "impression"); };
        l.loaded = [w](const std::string&) { logBannerEvent(*w, "loaded"); };
        l.loadFailed = [w](const std::string&, const std::string& e) {
            logBannerEvent(*w, ("load failed: " + e).c_str());
        };
        ads->setListener(AdKind::Banner, getBannerID(world), l);
    }
    ads->loadBanner(getBannerID(world), ads->screenWidth(), kBannerHeightPx);
}

// Takes the native advert down first, as showNative hides the banner. isTop counts only on the
// first show: later calls pass no position, and hideBannerAd leaves isShowBanner set.
void AdvertisementManager::showBannerAd(engine::World& world, bool isTop) {
    hiddenNativeAd(world);
    engine::AdSdk* ads = sdk(world);
    if (!ads || getBannerID(world).empty()) return;
    auto& s = statics(world);
    if (!s.isShowBanner) {
        s.isShowBanner = true;
        ads->showBanner(getBannerID(world),
                        isTop ? engine::BannerPosition::Top : engine::BannerPosition::Bottom);
    } else {
        ads->showBanner(getBannerID(world), std::nullopt);
    }
}

void AdvertisementManager::hideBannerAd(engine::World& world) {
    if (engine::AdSdk* ads = sdk(world); ads && !getBannerID(world).empty())
        ads->hideBanner(getBannerID(world));
}

// Interstitial.

void AdvertisementManager::loadInterstitialAd(engine::World& world) {
    if (!sdk(world) || getInterstitialID(world).empty()) return;
    registerInterstitialListener(world);
    sdk(world)->load(AdKind::Interstitial, getInterstitialID(world), {});
}

// With a limit of 3, a failing load is tried four times in all: the first and three retries.
// Loading then rests until showInterstitialAd finds nothing ready and resets the count.
void AdvertisementManager::reloadInterstitialAd(engine::World& world) {
    auto& s = statics(world);
    if (s.InterstitialFailLoadCount >= s.InterstitialFailLoadMaxCount) return;
    ++s.InterstitialFailLoadCount;
    loadInterstitialAd(world);
}

bool AdvertisementManager::hasInterstitialAdReady(engine::World& world) {
    if (!sdk(world) || getInterstitialID(world).empty()) return false;
    return sdk(world)->isReady(AdKind::Interstitial, getInterstitialID(world));
}

// True means a show was requested, not that the advert appeared; a failure arrives later through
// showFailed or playFailed. False with an SDK and an id means a fresh load was asked for.
bool AdvertisementManager::showInterstitialAd(engine::World& world) {
    if (!sdk(world) || getInterstitialID(world).empty()) return false;
    if (hasInterstitialAdReady(world)) {
        sdk(world)->show(AdKind::Interstitial, getInterstitialID(world), {});
        return true;
    }
    statics(world).InterstitialFailLoadCount = 0;
    loadInterstitialAd(world);
    return false;
}

// Rewarded video.

void AdvertisementManager::loadRewardAD(engine::World& world) {
    auto& s = statics(world);
    if (!sdk(world) || getRewardID(world).empty() || s.isLoadRewardAD) return;
    // Marks the load as running until loaded, loadFailed or the timeout clears it. It is set
    // before load() so that an answer given during that call is not overwritten.
    s.isLoadRewardAD = true;
    s.rewardLoadStartedAt = realNow(world);
    // Drops any cached video first, so calling loadRewardAD while one is ready throws that one
    // away.
    cleanad(world);
    registerRewardListener(world);
    sdk(world)->setPlacementCustomData(getRewardID(world),
                                       {{"placement_custom_key", "placement_custom"}});
    sdk(world)->load(AdKind::Rewarded, getRewardID(world), {});
}

void AdvertisementManager::reloadRewardAD(engine::World& world) {
    auto& s = statics(world);
    if (s.RewardFailLoadCount >= s.RewardFailLoadMaxCount) return;
    ++s.RewardFailLoadCount;
    loadRewardAD(world);
}

// Covers an SDK that never answers. With the default of 30 seconds, a load started at 100 is left
// alone at 129 and given up at 130, which uses one retry like an ordinary failure.
void AdvertisementManager::checkRewardLoadTimeout(engine::World& world) {
    auto& s = statics(world);
    if (!s.isLoadRewardAD) return;
    if (realNow(world) - s.rewardLoadStartedAt < s.config.rewardLoadTimeoutSeconds) return;
    adsLog(world, "reward video load timed out");
    s.isLoadRewardAD = false;
    reloadRewardAD(world);
}

bool AdvertisementManager::hasRewardADReady(engine::World& world) {
    if (!sdk(world) || getRewardID(world).empty()) return false;
    bool ready = sdk(world)->isReady(AdKind::Rewarded, getRewardID(world));
    world.log().debug("Developer isReady video....", ready ? "True" : "False");
    return ready;
}

bool AdvertisementManager::showRewardAd(engine::World& world, std::function<void()> notiReward) {
    if (!sdk(world) || getRewardID(world).empty()) return false;
    auto& s = statics(world);
    // When no video is ready, notiReward is dropped, not kept for the video being loaded; the
    // caller must ask again.
    if (!hasRewardADReady(world)) {
        s.RewardFailLoadCount = 0;
        loadRewardAD(world);
        return false;
    }
    // Stored before show(), so the callback is in place for any reward event that follows.
    s.notiRewardResult = std::move(notiReward);
    sdk(world)->show(AdKind::Rewarded, getRewardID(world), {});
    return true;
}

void AdvertisementManager::notifiRewardResult(engine::World& world) {
    // Once: a reward reported again, or after the video, pays nothing more.
    auto reward = std::move(statics(world).notiRewardResult);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly. Doing so
    // before the call also means a reward that starts another video does not have its new callback
    // wiped.
    statics(world).notiRewardResult = nullptr;
    if (reward)
        reward();
    else
        adsLog(world, "reward event with no reward waiting");
}

void AdvertisementManager::cleanad(engine::World& world) {
    if (sdk(world) && !getRewardID(world).empty())
        sdk(world)->discardCached(AdKind::Rewarded, getRewardID(world));
}

// Maps string keys to JSON text. Ten keys get an empty object, and the value for "15" is two
// adjacent literals that join into one object.
std::map<std::string, std::string> AdvertisementManager::addsetting() {
    std::map<std::string, std::string> m;
    for (const char* n : {"2", "3", "4", "5", "6", "7", "9", "10", "11", "12"})
        m[n] = "{}";
    m["13"] = R"({"orientation":1,"isSoundEnable":true,"isBackButtonImmediatelyEnable":false})";
    m["14"] = R"({"enableConfirmationDialog":false,"enableResultsDialog":false})";
    m["15"] = R"({"requirePermission":true,"orientation":1,"supportDeepLink":true,)"
              R"("rewardName":"金币","rewardCount":1})";
    return m;
}

// Native.

void AdvertisementManager::loadNative(engine::World& world) {
    // isLoadNativeAD keeps loads from overlapping. A failure clears it without retrying, so the
    // next attempt comes from a later showNative, hiddenNativeAd or initAds.
    auto& s = statics(world);
    if (!sdk(world) || getNativeID(world).empty() || s.isLoadNativeAD) return;
    if (!s.callbackListener) {
        s.callbackListener = true;
        engine::World* w = &world;
        engine::AdListener l;
        l.loaded = [w](const std::string&) { statics(*w).isLoadNativeAD = false; };
        l.loadFailed = [w](const std::string&, const std::string& e) {
            adsLog(*w, "native load failed: " + e);
            statics(*w).isLoadNativeAD = false;
        };
        sdk(world)->setListener(AdKind::Native, getNativeID(world), l);
    }
    s.isLoadNativeAD = true;
    sdk(world)->setLocalExtras(getNativeID(world), {});
    sdk(world)->load(AdKind::Native, getNativeID(world), {});
}

bool AdvertisementManager::hasNativeAdReady(engine::World& world) {
    if (!sdk(world) || getNativeID(world).empty()) return false;
    return sdk(world)->isReady(AdKind::Native, getNativeID(world));
}

// Hides the banner even if no native advert can then be shown. When none is ready it starts a load
// and returns false.
bool AdvertisementManager::showNative(engine::World& world, bool isTop) {
    hideBannerAd(world);
    if (!sdk(world) || getNativeID(world).empty()) return false;
    if (!hasNativeAdReady(world)) {
        loadNative(world);
        return false;
    }
    auto& s = statics(world);
    engine::AdSdk& ads = *sdk(world);
    // A view still up from an earlier call is removed first, so two are not stacked.
    if (s.isShowNativeAD) ads.removeNativeView(getNativeID(world));
    s.isShowNativeAD = true;
    const int W = ads.screenWidth(), H = ads.screenHeight();
    // On a 1080 by 1920 screen A = 691, B = 138, C = 882 and D = 34: the whole height, the icon's
    // side, the text width and a text row. The 60 taken from C leaves room for the logo at the
    // right edge.
    const int A = int(0.36 * H), B = int(0.2 * A), C = W - B - 60, D = int(0.25 * B);
    engine::NativeAdLayout layout;
    // At the bottom a tenth of the height stays free: with the sizes above, y = 1920 - 691 - 192 =
    // 1037.
    layout.whole = {0, isTop ? 0 : H - A - int(0.1 * H), W, A, 17};
    layout.icon = {0, 0, B, B, 34};
    layout.mainImage = {0, B, W, A - B, 17};
    layout.title = {B, 0, C, D, 14};
    layout.description = {B, D, C, D, 10, "#ffffff", "#777777"};
    layout.callToAction = {B, 2 * D, C, int(0.45 * B), 15, "#ff21bcab", "#ffffff"};
    layout.logo = {W - 60, 0, 60, 30, 17};
    ads.renderNative(getNativeID(world), layout);
    return true;
}

// Does nothing unless a native advert is up, so showBannerAd can call it each time. A removed
// advert is replaced by a new load, ready for the next showNative.
void AdvertisementManager::hiddenNativeAd(engine::World& world) {
    auto& s = statics(world);
    if (!sdk(world) || getNativeID(world).empty() || !s.isShowNativeAD) return;
    sdk(world)->removeNativeView(getNativeID(world));
    loadNative(world);
    s.isShowNativeAD = false;
}

}  // namespace game::Ads

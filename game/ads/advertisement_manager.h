#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/ads/ads_config.h"

namespace engine {
class AdSdk;
class World;
}  // namespace engine

namespace game::Ads {

// AdvertisementManager's class-wide fields with their program-start values, one set per world.
struct AdvertisementManagerStatics {
    std::string androidAppId, androidAppKey, androidInterstitialID, androidBannerID,
        androidRewardID, androidNativeID;
    std::string iosAppId, iosAppKey, iosInterstitialID, iosBannerID, iosRewardID, iosNativeID;
    int InterstitialFailLoadCount = 0;
    int InterstitialFailLoadMaxCount = 3;
    int RewardFailLoadCount = 0;
    int RewardFailLoadMaxCount = 3;
    std::function<void()> notiRewardResult;
    // The interstitial, banner, rewarded-video and native listeners: registered once each.
    bool callback = false, bannerCallback = false, callbackRewardListener = false,
         callbackListener = false;
    bool isShowBanner = false;
    bool isShowNativeAD = false;
    bool isLoadNativeAD = false;
    bool isLoadRewardAD = false;
    double rewardLoadStartedAt = 0;  // real seconds, while isLoadRewardAD
    AdsConfig config;
    bool configRead = false;
};

// The advertising SDK with every placement's bookkeeping: loads, keeps one advert of each kind
// ready, retries failed loads a bounded number of times and hands the reward to the caller.
// Without an SDK in the world every kind is off.
class AdvertisementManager {
  public:
    static AdvertisementManagerStatics& statics(engine::World& world);

    // Channel, custom data, logging and initialisation; when the SDK asks for it, its consent
    // dialog; then `ready` once the loads of every kind are under way.
    static void initAds(engine::World& world, std::function<void()> ready);

    static void loadBannerAd(engine::World& world);
    static void showBannerAd(engine::World& world, bool isTop);
    static void hideBannerAd(engine::World& world);

    static void loadInterstitialAd(engine::World& world);
    static void reloadInterstitialAd(engine::World& world);
    static bool showInterstitialAd(engine::World& world);
    static bool hasInterstitialAdReady(engine::World& world);

    static void loadRewardAD(engine::World& world);
    static void reloadRewardAD(engine::World& world);
    static bool showRewardAd(engine::World& world, std::function<void()> notiReward);
    static bool hasRewardADReady(engine::World& world);
    static void notifiRewardResult(engine::World& world);
    static void cleanad(engine::World& world);
    static std::map<std::string, std::string> addsetting();
    // A load that has not answered within the configured time is taken as failed.
    static void checkRewardLoadTimeout(engine::World& world);

    static void loadNative(engine::World& world);
    static bool showNative(engine::World& world, bool isTop);
    static void hiddenNativeAd(engine::World& world);
    static bool hasNativeAdReady(engine::World& world);

    static const std::string& getInterstitialID(engine::World& world);
    static const std::string& getBannerID(engine::World& world);
    static const std::string& getRewardID(engine::World& world);
    static const std::string& getNativeID(engine::World& world);

    static constexpr int kBannerHeightPx = 180;
};

}  // namespace game::Ads

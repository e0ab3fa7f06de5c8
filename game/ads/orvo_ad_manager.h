#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/ads/ads_settings.h"
#include "game/ads/interstitial_pacer.h"

namespace engine {
class World;
}

namespace game::Ads {

class OrvoADManager;

struct OrvoADManagerStatics {
    engine::Ref<OrvoADManager> Instance;
};

// The one advert service the game calls: banners while certain panels are open, paced
// interstitials between scene panels, rewarded videos with a reward callback. It exists for the
// whole run but starts the SDK only once the player has consented.
class OrvoADManager : public engine::Component {
  public:
    // The preference key of the first-run consent: 1 or absent = not given yet, 0 = given.
    static constexpr const char* kConsentKey = "CM_FirstInGame";

    // Made on first use, on a node kept across scene loads, with the content's settings; starts
    // at once when consent was given on an earlier run.
    static OrvoADManager& GetInstance(engine::World& world);
    static OrvoADManager* Instance(engine::World& world);
    // The first-run consent panel's "enter game": stores the consent and starts the adverts.
    static void ConsentGiven(engine::World& world);
    static void ShowLog(engine::World& world, const std::string& s);

    void awake() override;
    void update(float dt) override;

    // Start-up: the SDK (and its own consent dialog when it asks), then every kind's first load,
    // then the interstitial pacing; _initDone at the end. Runs once.
    void Initialize();

    bool BannerReady() const { return _initDone; }
    bool InterstitialReady();
    bool RewardVideoReady();

    // Every ShowBanner is matched by a HideBanner; the banner goes only when the last panel
    // that asked for it has let it go.
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    // The callback runs at most once, when the SDK reports the reward.
    void ShowRewardVideo(std::function<void()> RewardCallback);
    void ADNotReady();

    AdsSettings _st;
    bool _initDone = false;
    int interstitialCounter = 0;

  private:
    void finishStartUp();
    double realNow() const;

    bool initializing_ = false;
    int bannerRequests_ = 0;
    double startedAt_ = 0;
    std::optional<InterstitialPacer> pacer_;
};

}  // namespace game::Ads

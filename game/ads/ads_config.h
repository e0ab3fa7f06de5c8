#pragma once

#include <map>
#include <string>

#include "game/ads/ads_settings.h"

namespace engine {
class Resources;
}

namespace game::Ads {

// The advert settings of the content ("config/ads"): credentials, placements, the SDK's channel
// and custom data, and the pacing of interstitials. An empty placement turns its kind off.
struct AdsConfig {
    std::string appId, appKey;
    std::string interstitialId, bannerId, rewardId, nativeId;
    std::string channel;
    std::map<std::string, std::string> customData;
    AdsSettings settings;
    // A rewarded-video load that has not answered after this long counts as failed.
    float rewardLoadTimeoutSeconds = 30;
    // Until the game has a first-run consent panel, reaching the home screen counts as consent.
    bool homeCountsAsConsent = false;
};

// Missing file: every kind off. Values of the wrong type are diagnostics and keep the default.
AdsConfig readAdsConfig(engine::Resources& resources);

}  // namespace game::Ads

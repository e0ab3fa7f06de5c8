#pragma once

#include <optional>
#include <string>

namespace engine {

class Resources;

// How the simulated advert network answers one kind of advert.
struct SimAdKindSettings {
    float fill = 1;            // share of loads that return an advert, 0..1
    float loadSeconds = 0.5f;  // real seconds until a load answers
};

// The simulated network's behaviour ("config/ads_sim" in the content).
struct SimAdSettings {
    SimAdKindSettings banner, interstitial, rewarded, native;
    float initSeconds = 0.2f;
    bool initFails = false;
    bool euTraffic = false;
    int consentLevel = 0;
    float interstitialCountdown = 3;  // seconds before an interstitial can be closed
    float videoSeconds = 15;          // a video that is not skipped ends by itself
    // The phone screen the adverts are laid out on, in pixels; drawn scaled onto the canvas.
    int screenWidth = 2668, screenHeight = 1500;
};

// Command-line overrides, for every kind at once.
struct SimAdOverrides {
    std::optional<float> fill;
    std::optional<float> loadSeconds;
    std::optional<bool> euConsent;  // EU traffic at consent level 2: the consent dialog shows
};

// Missing file or keys keep the defaults; a value of the wrong type is a diagnostic.
SimAdSettings readSimAdSettings(Resources& resources);
void applyOverrides(SimAdSettings& settings, const SimAdOverrides& overrides);

}  // namespace engine

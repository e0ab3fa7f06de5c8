#pragma once

#include <optional>

#include "game/ads/ads_settings.h"

namespace game::Ads {

// Decides which interstitial requests show. The request counter is sampled once a frame and
// every change is one event, so several requests in one frame count once. Events in the free
// time after start-up are dropped, then the first `skip count` events, then one passes and every
// event within the interval after it is dropped. Nothing is queued.
class InterstitialPacer {
  public:
    explicit InterstitialPacer(const AdsSettings& settings);

    // True when this frame's sample should show an interstitial.
    bool sample(int counter, double secondsSinceStart);

  private:
    float freeTime_, interval_;
    int skipLeft_;
    int last_ = 0;
    std::optional<double> lastPassed_;
};

}  // namespace game::Ads

/*
 * Turns a per-frame counter reading into a yes or no through checks whose order matters.
 */
#include "game/ads/interstitial_pacer.h"

namespace game::Ads {

InterstitialPacer::InterstitialPacer(const AdsSettings& s)
    : freeTime_(s.InterstitialMessage_StartGameFreeTime()),
      interval_(s.InterstitialMessage_ShowInterval()),
      skipLeft_(s.InterstitialMessage_SkipCount()) {}

bool InterstitialPacer::sample(int counter, double t) {
    if (counter == last_) return false;
    // Stored before the other checks, so an event they drop is used up and not retried next frame.
    last_ = counter;
    if (counter == 0) return false;
    if (t < freeTime_) return false;
    if (skipLeft_ > 0) {
        --skipLeft_;
        return false;
    }
    if (lastPassed_ && t - *lastPassed_ < interval_) return false;
    lastPassed_ = t;
    return true;
}

}  // namespace game::Ads

/*
 * Turns clock readings into frame times between 0 and the cap; the first reading gives 0.
 */
#include "engine/app/frame_clock.h"

#include <algorithm>

namespace engine {

float FrameClock::frameTime(double now) {
    double measured = started_ ? now - last_ : 0;
    restart(now);
    return float(std::clamp(measured, 0.0, max_));
}

void FrameClock::restart(double now) {
    last_ = now;
    started_ = true;
}

}  // namespace engine

/*
 * Turns linear progress into eased progress with one closed formula per ease, keeping no state.
 */
#include "engine/tween/ease.h"

namespace engine {

namespace {
// The usual overshoot of the back eases, about 10 %.
constexpr float kBack = 1.70158f;
}  // namespace

float applyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InBack:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            // u runs from -1 to 0. At t = 0.5 the result is about 1.088, already past the end
            // value.
            float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
    }
    return t;
}

}  // namespace engine

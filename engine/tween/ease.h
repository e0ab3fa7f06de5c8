#pragma once

namespace engine {

// How a tween's progress maps to its value. The back eases overshoot: they leave [0, 1] briefly.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack };

// Eased value of progress t in [0, 1]; 0 maps to 0 and 1 to 1 for every ease.
float applyEase(Ease ease, float t);

}  // namespace engine

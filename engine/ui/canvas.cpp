/*
 * Maps between window pixels and canvas units with one uniform scale and centred bars.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine {

float Letterbox::scale() const {
    return std::min(windowWidth / referenceWidth, windowHeight / referenceHeight);
}

Vec2 Letterbox::offset() const {
    float s = scale();
    return {(windowWidth - referenceWidth * s) / 2, (windowHeight - referenceHeight * s) / 2};
}

// With a 1534x750 window and a 1334x750 reference, scale is 1 and offset (100, 0), so pixel (100,
// 0) becomes (-667, 375), the top-left corner.
Vec2 Letterbox::toCanvas(Vec2 px) const {
    float s = scale();
    Vec2 o = offset();
    return {(px.x - o.x) / s - referenceWidth / 2, referenceHeight / 2 - (px.y - o.y) / s};
}

Vec2 Letterbox::toWindow(Vec2 c) const {
    float s = scale();
    Vec2 o = offset();
    return {o.x + (c.x + referenceWidth / 2) * s, o.y + (referenceHeight / 2 - c.y) * s};
}

}  // namespace engine

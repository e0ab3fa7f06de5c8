/*
 * Converts colours to and from hex text, and builds, combines and inverts 2D affine transforms.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> parseColor(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    int v[8];
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length test comes first because v has room for only 8 digits.
        if (i >= 8 || (v[i] = hexDigit(text[i])) < 0) return std::nullopt;
    }
    auto channel = [&](int i) { return float(v[2 * i] * 16 + v[2 * i + 1]) / 255.0f; };
    switch (text.size()) {
        case 3:
            // A single digit spans the whole range: 8 gives 8 / 15, the same as 88 in the long
            // form, 136 / 255.
            return Color{float(v[0]) / 15.0f, float(v[1]) / 15.0f, float(v[2]) / 15.0f, 1};
        case 6:
            return Color{channel(0), channel(1), channel(2), 1};
        case 8:
            return Color{channel(0), channel(1), channel(2), channel(3)};
        default:
            return std::nullopt;
    }
}

std::string formatColor(Color c) {
    // Clamping keeps each channel to two digits; 0.5 becomes 127.5, rounds to 128 and prints as
    // 80.
    auto b = [](float f) { return int(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(c.a));
    return buf;
}

// Scales, then rotates, then moves. With t (5, 0), 90 degrees and s (2, 1), the point (1, 0) goes
// to (2, 0), (0, 2) and then (5, 2).
Affine Affine::trs(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

// The product applies o first and this transform second, so the order of the operands matters.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

std::optional<Affine> Affine::inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone through the inverted axes: scale 2 with tx 10 gives ia 0.5 and a
    // new tx of -5, which takes 12 back to 1.
    return Affine{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine

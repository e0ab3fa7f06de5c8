/*
 * Small value types for vectors, colours, rectangles and 2D transforms, with the arithmetic that
 * joins them. The short operations are inline, while colour text and the building, combining and
 * inverting of transforms are defined out of line.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    // Compares the floats exactly, with no tolerance, so equal-looking results of different
    // arithmetic may not match.
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    Vec2 xy() const { return {x, y}; }
};

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color a, Color b) = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Parses "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);
// Writes "#rrggbbaa", alpha included, which parseColor reads back to the nearest 1/255 step.
std::string formatColor(Color c);

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y: bottom-left corner
    // All four edges count as inside, so a point on a border shared by two rectangles is in both.
    // A negative w or h contains nothing.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    // The defaults form the identity, which leaves points where they are.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine trs(Vec2 t, float degrees, Vec2 s);
    Affine operator*(const Affine& o) const;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Empty when the plane is squashed to a line or a point, as with a zero scale, so callers must
    // test the result.
    std::optional<Affine> inverse() const;
};

// t is not clamped: lerp(0, 10, 1.5) gives 15.
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace engine

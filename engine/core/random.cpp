/*
 * Maps raw 64-bit generator output to integers and floats, and takes seeds from the clock.
 */
#include "engine/core/random.h"

#include <chrono>

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, since the difference of two ints can overflow an int.
    const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
    // Rejection keeps the draw unbiased for spans that do not divide 2^64.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = engine_();
    } while (r >= limit);
    // For range(1, 7) the span is 6, so a draw of 20 gives 1 + 20 % 6 = 3.
    return int(std::int64_t(minInclusive) + std::int64_t(r % span));
}

float Random::value() {
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return float(engine_() >> 40) / float(1ull << 24);
}

std::uint64_t Random::seedFromClock() {
    return std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <random>

namespace engine {

// One generator per world. Same seed, same sequence on every platform: the mapping to a range is
// done here rather than by the standard distributions, whose results differ between libraries.
class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed), seed_(seed) {}

    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
    int range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1).
    float value();

    std::uint64_t seed() const { return seed_; }
    void reseed(std::uint64_t seed) {
        engine_.seed(seed);
        seed_ = seed;
    }
    static std::uint64_t seedFromClock();

  private:
    std::mt19937_64 engine_;
    std::uint64_t seed_;
};

}  // namespace engine

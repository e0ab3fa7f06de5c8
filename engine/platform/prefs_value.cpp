/*
 * Compares two preference values by held type first, then by content.
 */
#include "engine/platform/prefs_value.h"

#include <bit>
#include <cstdint>

namespace engine {

bool samePrefValue(const PrefValue& a, const PrefValue& b) {
    // Int 1 and float 1.0f differ; matching types also keep std::get<float>(b) from throwing.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace engine

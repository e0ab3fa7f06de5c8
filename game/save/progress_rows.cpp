/*
 * Builds the names and values of stored rows and takes the values apart again. Key "OPdoor" at
 * level 1, scene 2, index 0 becomes "L12OPdoor0"; with payload "1" the value is "L12OPdoor0|1",
 * from which payloadOf returns "1".
 */
#include "game/save/progress_rows.h"

#include <charconv>

namespace game {

std::string composeRowName(std::string_view key, std::int32_t level, std::int32_t scene,
                           std::int32_t index) {
    std::string name = "L";
    name += std::to_string(level);
    name += std::to_string(scene);
    name += key;
    name += std::to_string(index);
    return name;
}

std::string composeRowValue(std::string_view rowName, std::string_view payload) {
    std::string value;
    value.reserve(rowName.size() + 1 + payload.size());
    value += rowName;
    value += '|';
    value += payload;
    return value;
}

// The result points into `value` and must not outlive its text.
std::optional<std::string_view> payloadOf(std::string_view value) {
    const auto first = value.find('|');
    if (first == std::string_view::npos) return std::nullopt;
    const auto rest = value.substr(first + 1);
    return rest.substr(0, rest.find('|'));
}

// The end check refuses "12x", where parsing stops at the x; a number beyond 32 bits sets the
// error code.
std::optional<std::int32_t> parseInt32(std::string_view text) {
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace game

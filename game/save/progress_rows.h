#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// "L" + level + scene + key + index, plain decimal and no separators: case 1 scene 12 and case 11
// scene 2 share a prefix, which the stored rows of existing players already rely on.
std::string composeRowName(std::string_view key, std::int32_t level, std::int32_t scene,
                           std::int32_t index);

// The row name leads the value so that no two rows share one (the column is unique).
std::string composeRowValue(std::string_view rowName, std::string_view payload);

// The text between the first "|" and the next one (or the end); none when the value has no "|".
std::optional<std::string_view> payloadOf(std::string_view value);

// A whole decimal 32-bit integer, or none.
std::optional<std::int32_t> parseInt32(std::string_view text);

}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The pieces of `text` between separators, empty pieces included ("a,,b" has three).
std::vector<std::string> splitAt(std::string_view text, char separator);

// A decimal integer, surrounding blanks allowed; none for anything else.
std::optional<std::int32_t> readNumber(std::string_view text);

// A sub-goal written "level,scene,index" in the scene data.
struct SubGoalRef {
    std::int32_t level = 0;
    std::int32_t scene = 0;
    std::int32_t index = 0;
};
std::optional<SubGoalRef> readSubGoal(std::string_view text);

// A check string: "scene,index" in `currentLevel`, or "level,scene,index".
std::optional<SubGoalRef> readCheckString(std::string_view text, std::int32_t currentLevel);

// A cabinet entry "name~scene~level" of the can-open lists.
struct CabinetEntry {
    std::string name;
    std::int32_t scene = 0;
    std::int32_t level = 0;
};
std::optional<CabinetEntry> readCabinetEntry(std::string_view text);

// An OP-state entry "name", "name,scene" or "name,scene,level"; the missing parts come from the
// container's own scene and level.
struct OpStateEntry {
    std::string name;
    std::int32_t scene = 0;
    std::int32_t level = 0;
};
std::optional<OpStateEntry> readOpStateEntry(std::string_view text, std::int32_t ownScene,
                                             std::int32_t ownLevel);

}  // namespace game

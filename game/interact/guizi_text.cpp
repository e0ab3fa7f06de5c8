/*
 * Parses the short text entries that scene data uses for sub-goals, cabinets and OP states. Each
 * reader splits its text at a separator, checks the number of parts and converts the numeric ones
 * through readNumber. One bad part rejects the whole entry, so callers get either a complete value
 * or none.
 */
#include "game/interact/guizi_text.h"

#include "game/save/progress_rows.h"

namespace game {

namespace {
// A carriage return is dropped only at the end, where text with Windows line endings leaves one.
// The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}
}  // namespace

// There is always at least one piece, even for empty text, so callers may read the first without a
// check.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, at - start));
        // After a trailing separator start equals the text's length, which substr accepts, so "a,"
        // gives "a" and an empty piece.
        start = at + 1;
    }
}

std::optional<std::int32_t> readNumber(std::string_view text) {
    return parseInt32(trimmed(text));
}

std::optional<SubGoalRef> readSubGoal(std::string_view text) {
    auto parts = splitAt(text, ',');
    if (parts.size() != 3) return std::nullopt;
    auto level = readNumber(parts[0]), scene = readNumber(parts[1]), index = readNumber(parts[2]);
    if (!level || !scene || !index) return std::nullopt;
    return SubGoalRef{*level, *scene, *index};
}

// In level 5, "3,2" gives level 5, scene 3, index 2, while "4,3,2" names level 4 itself.
std::optional<SubGoalRef> readCheckString(std::string_view text, std::int32_t currentLevel) {
    auto parts = splitAt(text, ',');
    if (parts.size() == 2) {
        auto scene = readNumber(parts[0]), index = readNumber(parts[1]);
        if (!scene || !index) return std::nullopt;
        return SubGoalRef{currentLevel, *scene, *index};
    }
    return readSubGoal(text);
}

// The scene comes before the level here, the reverse of a sub-goal: "box~2~7" is scene 2, level 7.
std::optional<CabinetEntry> readCabinetEntry(std::string_view text) {
    auto parts = splitAt(text, '~');
    if (parts.size() != 3 || trimmed(parts[0]).empty()) return std::nullopt;
    auto scene = readNumber(parts[1]), level = readNumber(parts[2]);
    if (!scene || !level) return std::nullopt;
    return CabinetEntry{std::string(trimmed(parts[0])), *scene, *level};
}

// With own scene 2 and level 7, "door" gives scene 2, level 7 and "door,4" gives scene 4, level 7.
// A part that is present but not a number rejects the entry instead of falling back to the
// container's value.
std::optional<OpStateEntry> readOpStateEntry(std::string_view text, std::int32_t ownScene,
                                             std::int32_t ownLevel) {
    auto parts = splitAt(text, ',');
    if (parts.size() > 3 || trimmed(parts[0]).empty()) return std::nullopt;
    OpStateEntry entry{std::string(trimmed(parts[0])), ownScene, ownLevel};
    if (parts.size() >= 2) {
        auto scene = readNumber(parts[1]);
        if (!scene) return std::nullopt;
        entry.scene = *scene;
    }
    if (parts.size() == 3) {
        auto level = readNumber(parts[2]);
        if (!level) return std::nullopt;
        entry.level = *level;
    }
    return entry;
}

}  // namespace game

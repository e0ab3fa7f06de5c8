/*
 * Splits, joins and searches comma-separated text, with removal and search built on the split.
 * Commas are not escaped, so a name that contains one becomes two elements.
 */
#include "game/save/name_list.h"

namespace game {

std::vector<std::string> splitNames(std::string_view list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        auto comma = list.find(',', start);
        // Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty list gives one empty
        // element, not none.
        out.emplace_back(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

std::string appendName(const std::string& list, const std::string& name) {
    return list.empty() ? name : list + "," + name;
}

std::string removeName(const std::string& list, const std::string& name) {
    std::string out;
    for (auto& e : splitNames(list)) {
        if (e == name) continue;
        out = out.empty() ? e : out + "," + e;
    }
    return out;
}

bool hasElement(const std::string& list, const std::string& name) {
    for (auto& e : splitNames(list))
        if (e == name) return true;
    return false;
}

}  // namespace game

#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::unordered_map<std::string, PrefValue>;

// Floats compare by their bits so that NaN and -0 count as the values they are.
bool samePrefValue(const PrefValue& a, const PrefValue& b);

// The writes since the last commit, coalesced: a wipe first if deleteAll was called, then per key
// its latest value, or nothing for a deletion.
struct PrefChanges {
    bool wipeFirst = false;
    std::map<std::string, std::optional<PrefValue>> keys;

    bool empty() const { return !wipeFirst && keys.empty(); }
    void clear() {
        wipeFirst = false;
        keys.clear();
    }
};

}  // namespace engine

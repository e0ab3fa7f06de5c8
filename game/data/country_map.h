#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// Texts of one entry by country key. An entry has a row per language, so a short list searched
// in order beats a hash map here.
template <class T>
class CountryMap {
  public:
    T& operator[](std::string country) {
        for (auto& [key, value] : entries_)
            if (key == country) return value;
        return entries_.emplace_back(std::move(country), T{}).second;
    }

    const T* find(std::string_view country) const {
        for (const auto& [key, value] : entries_)
            if (key == country) return &value;
        return nullptr;
    }

  private:
    std::vector<std::pair<std::string, T>> entries_;
};

}  // namespace game

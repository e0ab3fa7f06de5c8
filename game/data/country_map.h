#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/language.h"

namespace game {

// Texts of one entry by country key. An entry has a row per language, so a short list searched
// in order beats a hash map here.
template <class T>
class CountryMap {
  public:
    // `country` must outlive the map (a view into the table's store).
    T& operator[](std::string_view country) {
        for (auto& [key, value] : entries_)
            if (key == country) return value;
        if (entries_.empty()) entries_.reserve(4);
        return entries_.emplace_back(country, T{}).second;
    }

    const T* find(std::string_view country) const {
        for (const auto& [key, value] : entries_)
            if (key == country) return &value;
        return nullptr;
    }

    // The entry of the first of `countries` that has one.
    const T* findFirst(const CountryKeys& countries) const {
        for (std::string_view country : countries)
            if (const T* value = find(country)) return value;
        return nullptr;
    }

  private:
    std::vector<std::pair<std::string_view, T>> entries_;
};

}  // namespace game

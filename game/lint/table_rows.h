#pragma once

#include <functional>
#include <string>

#include "game/data/spreadsheet.h"

namespace engine {
class World;
}

namespace game::lint {

// Calls `fn` with every row of the text table at `path` ("Data/talkInfo"); false when the table
// is missing.
bool forEachRow(engine::World& world, const std::string& path,
                const std::function<void(const SpreadsheetRow&)>& fn);

// The language a country key stands for: "中国", "日本" or "USA" ("美国" counts as "USA").
std::string languageOf(const std::string& country);

// The country keys every text needs a row for.
inline const char* const kLanguages[] = {"中国", "日本", "USA"};

}  // namespace game::lint

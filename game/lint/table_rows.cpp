/*
 * Reads a text table row by row for the checks and maps country keys to the language keys they
 * compare.
 */
#include "game/lint/table_rows.h"

#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace game::lint {

bool forEachRow(engine::World& world, const std::string& path,
                const std::function<void(const SpreadsheetRow&)>& fn) {
    auto text = world.resources().text(path);
    if (!text) return false;
    // Each row answers next(), so `fn` has no way to stop the reading early.
    readSpreadsheet(*text, path, world.log(), [&](const SpreadsheetRow& row) {
        fn(row);
        return RowOutcome::next();
    });
    return true;
}

std::string languageOf(const std::string& country) {
    return country == "美国" ? "USA" : country;
}

}  // namespace game::lint

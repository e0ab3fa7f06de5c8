/*
 * Reads item rows into a map keyed by item id and picks one of the stored names by the device
 * language at each lookup. Since all languages are kept, a language change needs no new read.
 */
#include "game/data/item_name_table.h"

namespace game {

RowOutcome ItemNameTable::readRow(const SpreadsheetRow& row) {
    // A row without data in its first cell is skipped, whereas a first cell that reads as empty
    // text ends the table further down.
    if (!row.cellHasData(1)) return RowOutcome::next();
    std::optional<std::string_view> cells[4];
    for (int k = 1; k <= 4; ++k) {
        cells[k - 1] = row.cellView(k);
        // Columns 1 to 4 are required; a row lacking one is reported as damaged and stores
        // nothing.
        if (!cells[k - 1]) return RowOutcome::damaged(lacksCell(k));
    }
    if (cells[0]->empty()) return RowOutcome::stop();
    // Tables written before the Traditional column end at column 4.
    const std::string_view traditional = row.cellView(5).value_or(std::string_view{});
    // The first row of an item wins.
    langhuageDire_.try_emplace(std::string(*cells[0]),
                               Names{*cells[1], *cells[2], *cells[3], traditional});
    return RowOutcome::next();
}

std::string ItemNameTable::getInfo(const std::string& itemID) const {
    const auto names = langhuageDire_.find(itemID);
    if (names == langhuageDire_.end()) return {};
    const SystemLanguage language = context().currentLanguage();
    // An empty Traditional name falls through to the language groups below.
    if (readsTraditional(language) && !names->second.traditional.empty())
        return std::string(names->second.traditional);
    switch (languageGroup(language)) {
        case LanguageGroup::Chinese:
            return std::string(names->second.chinese);
        case LanguageGroup::Japanese:
            return std::string(names->second.japanese);
        case LanguageGroup::Other:
            break;
    }
    return std::string(names->second.other);
}

}  // namespace game

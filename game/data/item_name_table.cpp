#include "game/data/item_name_table.h"

namespace game {

RowOutcome ItemNameTable::readRow(const SpreadsheetRow& row) {
    if (!row.cellHasData(1)) return RowOutcome::next();
    std::optional<std::string> cells[4];
    for (int k = 1; k <= 4; ++k) {
        cells[k - 1] = row.cellText(k);
        if (!cells[k - 1]) return RowOutcome::damaged(lacksCell(k));
    }
    if (cells[0]->empty()) return RowOutcome::stop();
    // The first row of an item wins.
    langhuageDire_.try_emplace(
        std::move(*cells[0]),
        Names{std::move(*cells[1]), std::move(*cells[2]), std::move(*cells[3])});
    return RowOutcome::next();
}

std::string ItemNameTable::getInfo(const std::string& itemID) const {
    const auto names = langhuageDire_.find(itemID);
    if (names == langhuageDire_.end()) return {};
    switch (languageGroup(context().currentLanguage())) {
        case LanguageGroup::Chinese:
            return names->second.chinese;
        case LanguageGroup::Japanese:
            return names->second.japanese;
        case LanguageGroup::Other:
            break;
    }
    return names->second.other;
}

}  // namespace game

/*
 * Indexes rows by text id and country key and answers lookups by number, which is turned into
 * plain decimal text first, so an id cell written "007" is not found under 7.
 */
#include "game/data/keyed_text_table.h"

#include "game/data/table_messages.h"

namespace game {

RowOutcome KeyedTextTable::readRow(const SpreadsheetRow& row) {
    if (!row.cellHasData(1)) return RowOutcome::next();
    std::optional<std::string_view> country = row.cellView(1);
    std::optional<std::string_view> id = row.cellView(2);
    std::optional<std::string_view> text = row.cellView(3);
    if (!id) return RowOutcome::damaged(lacksCell(2));
    if (!text) return RowOutcome::damaged(lacksCell(3));
    // A first cell whose data element is empty ends the table, while a first cell with no child at
    // all only skips its row.
    if (country->empty()) return RowOutcome::stop();
    langhuageDire_[std::string(*id)][*country] = *text;
    return RowOutcome::next();
}

std::string KeyedTextTable::getInfo(std::int32_t gameID) const {
    const std::string id = std::to_string(gameID);
    const auto texts = langhuageDire_.find(id);
    if (texts == langhuageDire_.end()) {
        log().warn(kNoSuchGameId, id);
        return {};
    }
    const CountryKeys countries = countryKeys(context().currentLanguage());
    const std::string_view* text = texts->second.findFirst(countries);
    if (!text) {
        log().warn(kNoSuchCountry, countries.last());
        return {};
    }
    return std::string(*text);
}

}  // namespace game

#include "game/data/keyed_text_table.h"

#include "game/data/table_messages.h"

namespace game {

RowOutcome KeyedTextTable::readRow(const SpreadsheetRow& row) {
    if (!row.cellHasData(1)) return RowOutcome::next();
    std::optional<std::string> country = row.cellText(1);
    std::optional<std::string> id = row.cellText(2);
    std::optional<std::string> text = row.cellText(3);
    if (!id) return RowOutcome::damaged(lacksCell(2));
    if (!text) return RowOutcome::damaged(lacksCell(3));
    if (country->empty()) return RowOutcome::stop();
    langhuageDire_[std::move(*id)][std::move(*country)] = std::move(*text);
    return RowOutcome::next();
}

std::string KeyedTextTable::getInfo(std::int32_t gameID) const {
    const std::string id = std::to_string(gameID);
    const auto texts = langhuageDire_.find(id);
    if (texts == langhuageDire_.end()) {
        log().warn(kNoSuchGameId, id);
        return {};
    }
    const std::string_view country = countryKey(context().currentLanguage());
    const std::string* text = texts->second.find(country);
    if (!text) {
        log().warn(kNoSuchCountry, country);
        return {};
    }
    return *text;
}

}  // namespace game

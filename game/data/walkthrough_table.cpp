/*
 * Indexes the walkthrough sheet by case, then page, then country key, and answers lookups from
 * that index. readRow takes one row and returns whether to go on, stop or report damage. Case and
 * page stay the sheet's text, so getInfo turns its numbers into decimal text before it searches.
 */
#include "game/data/walkthrough_table.h"

#include <algorithm>
#include <charconv>

#include "game/data/table_messages.h"

namespace game {

RowOutcome WalkthroughTable::readRow(const SpreadsheetRow& row) {
    if (!row.cellHasData(1)) return RowOutcome::next();
    std::optional<std::string_view> country = row.cellView(1);
    std::optional<std::string_view> level = row.cellView(2);
    if (!level) return RowOutcome::damaged(lacksCell(2));
    if (!row.cellHasData(3)) return RowOutcome::next();
    std::optional<std::string_view> page = row.cellView(3);
    std::optional<std::string_view> text = row.cellView(4);
    if (!text) return RowOutcome::damaged(lacksCell(4));
    // An empty country key ends the reading, but only after cells 2 to 4 have passed their own
    // checks.
    if (country->empty()) return RowOutcome::stop();
    langhuageDire_[std::string(*level)][std::string(*page)][*country] = *text;
    return RowOutcome::next();
}

int WalkthroughTable::pageCount(std::int32_t gameID) const {
    const auto pages = langhuageDire_.find(std::to_string(gameID));
    if (pages == langhuageDire_.end()) return 0;
    int highest = 0;
    // Page keys are text and are compared as numbers, so "9" and "10" give 10. A key such as "12a"
    // parses only in part and does not count.
    for (const auto& [page, texts] : pages->second) {
        int number = 0;
        const auto [end, ec] = std::from_chars(page.data(), page.data() + page.size(), number);
        if (ec == std::errc() && end == page.data() + page.size())
            highest = std::max(highest, number);
    }
    return highest;
}

std::string WalkthroughTable::getInfo(std::int32_t gameID, std::int32_t Page) const {
    const std::string level = std::to_string(gameID);
    const auto pages = langhuageDire_.find(level);
    if (pages == langhuageDire_.end()) {
        log().warn(kNoSuchGameId, level);
        return {};
    }
    const std::string page = std::to_string(Page);
    const auto texts = pages->second.find(page);
    if (texts == pages->second.end()) {
        log().warn(kNoSuchPage, page);
        return {};
    }
    // The language is asked for at each lookup, so a change of it needs no reload.
    const CountryKeys countries = walkthroughCountryKeys(context().currentLanguage());
    const std::string_view* text = texts->second.findFirst(countries);
    if (!text) {
        log().warn(kNoSuchCountry, countries.last());
        return {};
    }
    return std::string(*text);
}

}  // namespace game

/*
 * Indexes rows of texts by id and returns the texts of the first row that fits the device
 * language. readRow files each row under its id, and getTalkList searches with plain decimal text,
 * which is why DecimalInteger ids are normalized on the way in. Countries and texts are held as
 * views into the table's store, and only the result is copied into strings.
 */
#include "game/data/line_list_table.h"

#include <algorithm>
#include <charconv>

#include "game/data/table_messages.h"

namespace game {

namespace {

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::string> normalizedDecimal(std::string_view text) {
    text = trimmed(text);
    // std::from_chars takes a minus sign but no plus, so the plus is removed by hand. The digit
    // check then keeps "+-5" from being read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Fails on empty text, on overflow and on trailing characters such as "12a"; " 007 " passes
    // and becomes "7".
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return std::to_string(value);
}

RowOutcome LineListTable::readRow(const SpreadsheetRow& row) {
    if (!row.cellHasData(1)) return RowOutcome::next();
    std::optional<std::string_view> country = row.cellView(1);
    std::optional<std::string_view> written = row.cellView(2);
    if (!written) return RowOutcome::damaged(lacksCell(2));
    // Tested before the number check, so that a blank id ends the table quietly instead of being
    // logged as damage.
    if (written->empty()) return RowOutcome::stop();
    std::string id(*written);
    if (idForm_ == IdForm::DecimalInteger) {
        std::optional<std::string> number = normalizedDecimal(id);
        if (!number) return RowOutcome::damaged("has the id \"" + id + "\", not a decimal integer");
        id = std::move(*number);
    }
    Row entry{*country, {}};
    entry.texts.reserve(std::size_t(std::max(0, row.cellCount() - 2)));
    // Cells without data are left out and later texts move up: with only cells 3 and 5 filled,
    // cell 5 gives the second text.
    for (int k = 3; k <= row.cellCount(); ++k)
        if (row.cellHasData(k)) entry.texts.push_back(*row.cellView(k));
    langhuageDire_[std::move(id)].push_back(std::move(entry));
    return RowOutcome::next();
}

std::optional<std::vector<std::string>> LineListTable::getTalkList(std::int32_t time) const {
    const std::string id = std::to_string(time);
    const auto rows = langhuageDire_.find(id);
    if (rows == langhuageDire_.end()) {
        log().warn(kNoSuchTalkId, id);
        return std::nullopt;
    }
    const CountryKeys countries = countryKeys(context().currentLanguage());
    // Keys form the outer loop, so a row with a better key wins even when a fallback row stands
    // earlier in the file.
    for (std::string_view country : countries)
        for (const Row& row : rows->second)
            if (row.country == country)
                return std::vector<std::string>(row.texts.begin(), row.texts.end());
    log().warn(kNoSuchCountry, countries.last());
    return std::nullopt;
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "game/data/country_map.h"
#include "game/data/spreadsheet_table.h"

namespace game {

// Columns: country key, case number, page number, page text.
class WalkthroughTable : public SpreadsheetTable {
  public:
    using SpreadsheetTable::SpreadsheetTable;

    bool empty() const override { return langhuageDire_.empty(); }

    // The text of walkthrough page `Page` of case `gameID` in the device language, or "" with a
    // console note naming the first missing level.
    std::string getInfo(std::int32_t gameID, std::int32_t Page) const;
    // The highest page number case `gameID` has a row for, in any language; 0 for none.
    int pageCount(std::int32_t gameID) const;

  protected:
    RowOutcome readRow(const SpreadsheetRow& row) override;

  private:
    using ByCountry = CountryMap<std::string_view>;
    using ByPage = std::unordered_map<std::string, ByCountry>;
    // case -> page -> country key -> text
    std::unordered_map<std::string, ByPage> langhuageDire_;
};

}  // namespace game

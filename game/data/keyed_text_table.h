#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "game/data/country_map.h"
#include "game/data/spreadsheet_table.h"

namespace game {

// Columns: country key, text id, text. Serves the tip table and the miscellaneous texts.
class KeyedTextTable : public SpreadsheetTable {
  public:
    using SpreadsheetTable::SpreadsheetTable;

    bool empty() const override { return langhuageDire_.empty(); }
    std::size_t idCount() const { return langhuageDire_.size(); }

    // The text of `gameID` in the device language, or "" with a console note.
    std::string getInfo(std::int32_t gameID) const;

  protected:
    RowOutcome readRow(const SpreadsheetRow& row) override;

  private:
    // text id -> country key -> text
    std::unordered_map<std::string, CountryMap<std::string_view>> langhuageDire_;
};

}  // namespace game

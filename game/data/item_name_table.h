#pragma once

#include <string>
#include <unordered_map>

#include "game/data/spreadsheet_table.h"

namespace game {

// Columns: item id, Chinese name, name for other languages, Japanese name, and optionally a
// Traditional Chinese name (a Traditional Chinese device reads the Chinese one where it is empty).
class ItemNameTable : public SpreadsheetTable {
  public:
    using SpreadsheetTable::SpreadsheetTable;

    bool empty() const override { return langhuageDire_.empty(); }

    // The item's display name in the device language; "" (silently) for an unknown item.
    std::string getInfo(const std::string& itemID) const;

  protected:
    RowOutcome readRow(const SpreadsheetRow& row) override;

  private:
    struct Names {
        std::string_view chinese;
        std::string_view other;
        std::string_view japanese;
        std::string_view traditional;
    };
    std::unordered_map<std::string, Names> langhuageDire_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/spreadsheet_table.h"

namespace game {

// Columns: country key, id, then any number of texts. Serves the choice and the dialogue table;
// an id may have several rows, kept in file order.
class LineListTable : public SpreadsheetTable {
  public:
    // Choice ids are numbers ("007" is 7); dialogue ids are kept as written.
    enum class IdForm { DecimalInteger, AsWritten };

    LineListTable(std::string resourcePath, const LookupContext& context, IdForm idForm)
        : SpreadsheetTable(std::move(resourcePath), context), idForm_(idForm) {}

    bool empty() const override { return langhuageDire_.empty(); }

    // The texts of the first row of `time` in the device language, or none with a console note.
    std::optional<std::vector<std::string>> getTalkList(std::int32_t time) const;

  protected:
    RowOutcome readRow(const SpreadsheetRow& row) override;

  private:
    struct Row {
        std::string_view country;
        std::vector<std::string_view> texts;
    };

    IdForm idForm_;
    std::unordered_map<std::string, std::vector<Row>> langhuageDire_;
};

// The plain decimal form of an integer written with optional surrounding white space and sign,
// or none when the text is not a 32-bit decimal integer.
std::optional<std::string> normalizedDecimal(std::string_view text);

}  // namespace game

#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/data/lookup_context.h"
#include "game/data/spreadsheet.h"

namespace game {

// A table index filled from one spreadsheet resource. Indexes only grow: a later read adds to
// what is there, which is why callers read a table only while it is still empty.
class SpreadsheetTable {
  public:
    SpreadsheetTable(std::string resourcePath, const LookupContext& context)
        : resourcePath_(std::move(resourcePath)), context_(context) {}
    virtual ~SpreadsheetTable() = default;
    SpreadsheetTable(const SpreadsheetTable&) = delete;
    SpreadsheetTable& operator=(const SpreadsheetTable&) = delete;

    const std::string& resourcePath() const { return resourcePath_; }

    void newRead(std::string_view text) {
        readSpreadsheet(
            text, resourcePath_, context_.log,
            [this](const SpreadsheetRow& row) { return readRow(row); }, store_);
    }

    virtual bool empty() const = 0;

  protected:
    virtual RowOutcome readRow(const SpreadsheetRow& row) = 0;

    const LookupContext& context() const { return context_; }
    engine::Log& log() const { return context_.log; }

    // "lacks cell k" for the row-damage diagnostic.
    static std::string lacksCell(int k) { return "lacks cell " + std::to_string(k); }

  private:
    SpreadsheetStore store_;  // what the index's views point into
    std::string resourcePath_;
    const LookupContext& context_;
};

}  // namespace game

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/log.h"

namespace game {

// What a table's texts point into: the parsed documents it read (kept, so the index holds views
// rather than a copy of every text) and composed strings for cells whose text spans several nodes.
class SpreadsheetStore {
  public:
    pugi::xml_document& newDocument();
    std::string_view keep(std::string text);

  private:
    std::vector<std::unique_ptr<pugi::xml_document>> documents_;
    std::deque<std::string> composed_;
};

// One row of a spreadsheet table. Cells are counted by DOM position only (1-based): a cell the
// file leaves out shifts later cells left, whatever index attribute they carry.
class SpreadsheetRow {
  public:
    SpreadsheetRow(int number, std::span<const pugi::xml_node> cells, SpreadsheetStore& store)
        : number_(number), cells_(cells), store_(store) {}

    // Position of the row in the sheet, the header being row 1.
    int number() const { return number_; }
    int cellCount() const { return static_cast<int>(cells_.size()); }
    bool hasCell(int k) const { return k >= 1 && k <= cellCount(); }
    bool cellHasData(int k) const { return hasCell(k) && cells_[k - 1].first_child(); }
    // The inner text of the cell's first child; "" for a cell without data, none for a cell the
    // row does not have.
    std::optional<std::string> cellText(int k) const;
    // The same as a view that lives as long as the store the row was read into.
    std::optional<std::string_view> cellView(int k) const;

  private:
    int number_;
    std::span<const pugi::xml_node> cells_;
    SpreadsheetStore& store_;
};

// What a table reader makes of one row.
struct RowOutcome {
    enum class Kind { Next, Stop, Damaged };
    Kind kind = Kind::Next;
    std::string problem;  // for Damaged: what is wrong with the row

    static RowOutcome next() { return {}; }
    static RowOutcome stop() { return {Kind::Stop, {}}; }
    static RowOutcome damaged(std::string problem) { return {Kind::Damaged, std::move(problem)}; }
};

using RowReader = std::function<RowOutcome(const SpreadsheetRow&)>;

// Reads the rows of the sheet named "Sheet1" after the header, in order, until `readRow` stops or
// the rows run out. A damaged file or row is logged under `what`; rows before the damage count.
// The parsed document stays in `store` for the views the reader keeps.
void readSpreadsheet(std::string_view text, const std::string& what, engine::Log& log,
                     const RowReader& readRow, SpreadsheetStore& store);
void readSpreadsheet(std::string_view text, const std::string& what, engine::Log& log,
                     const RowReader& readRow);

// Inner text of a node: its own value for text, the text of all its descendants otherwise.
std::string innerText(const pugi::xml_node& node);

}  // namespace game

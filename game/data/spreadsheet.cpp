#include "game/data/spreadsheet.h"

#include <cstring>
#include <vector>

#include "engine/data/xml.h"

namespace game {

namespace {

bool isTextNode(const pugi::xml_node& node) {
    const pugi::xml_node_type type = node.type();
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The workbook is the document's last node; of its children, the last whose first attribute reads
// "Sheet1" is the sheet.
pugi::xml_node findSheet(const pugi::xml_document& doc) {
    pugi::xml_node sheet;
    for (pugi::xml_node child : doc.last_child().children()) {
        const pugi::xml_attribute first = child.first_attribute();
        if (first && std::strcmp(first.value(), "Sheet1") == 0) sheet = child;
    }
    return sheet;
}

// Index just past the '>' that ends the start tag beginning at `from`, or npos.
std::size_t endOfStartTag(std::string_view text, std::size_t from) {
    char quote = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// In a document cut short, the last element may hold only part of its content; it counts as
// whole only if its end tag is complete where the text went wrong (at the end of a cut-off text
// the parser reports the last byte, so a '>' there still counts).
bool endsBefore(const pugi::xml_node& element, std::string_view text, std::size_t errorOffset) {
    const std::ptrdiff_t start = element.offset_debug();
    if (start < 0 || static_cast<std::size_t>(start) >= text.size()) return false;
    const std::size_t tagEnd = endOfStartTag(text, static_cast<std::size_t>(start));
    if (tagEnd == std::string_view::npos || tagEnd - 1 > errorOffset) return false;
    if (text[tagEnd - 2] == '/') return true;
    const std::string closing = std::string("</") + element.name();
    std::size_t pos = text.find(closing, tagEnd);
    if (pos == std::string_view::npos) return false;
    pos += closing.size();
    while (pos < text.size() && isXmlSpace(text[pos]))
        ++pos;
    return pos < text.size() && text[pos] == '>' && pos <= errorOffset;
}

}  // namespace

std::string innerText(const pugi::xml_node& node) {
    // Text nodes have no children and elements have no value of their own.
    const pugi::xml_node first = node.first_child();
    if (!first) return node.value();
    if (!first.next_sibling() && isTextNode(first)) return first.value();
    std::string text;
    pugi::xml_node cur = first;
    while (cur) {
        if (isTextNode(cur)) text += cur.value();
        if (pugi::xml_node child = cur.first_child()) {
            cur = child;
            continue;
        }
        while (cur && cur != node && !cur.next_sibling())
            cur = cur.parent();
        if (!cur || cur == node) break;
        cur = cur.next_sibling();
    }
    return text;
}

pugi::xml_document& SpreadsheetStore::newDocument() {
    return *documents_.emplace_back(std::make_unique<pugi::xml_document>());
}

std::string_view SpreadsheetStore::keep(std::string text) {
    return composed_.emplace_back(std::move(text));
}

std::optional<std::string_view> SpreadsheetRow::cellView(int k) const {
    if (!hasCell(k)) return std::nullopt;
    const pugi::xml_node data = cells_[k - 1].first_child();
    if (!data) return std::string_view();
    const pugi::xml_node first = data.first_child();
    if (!first) return std::string_view(data.value());
    if (!first.next_sibling() && isTextNode(first)) return std::string_view(first.value());
    return store_.keep(innerText(data));
}

std::optional<std::string> SpreadsheetRow::cellText(int k) const {
    if (!hasCell(k)) return std::nullopt;
    const pugi::xml_node data = cells_[k - 1].first_child();
    if (!data) return std::string();
    return innerText(data);
}

void readSpreadsheet(std::string_view text, const std::string& what, engine::Log& log,
                     const RowReader& readRow) {
    SpreadsheetStore store;
    readSpreadsheet(text, what, log, readRow, store);
}

void readSpreadsheet(std::string_view text, const std::string& what, engine::Log& log,
                     const RowReader& readRow, SpreadsheetStore& store) {
    pugi::xml_document& doc = store.newDocument();
    // Every walk over a table (rows, cells, a cell's inner text) is iterative, so depth cannot
    // exhaust the stack here and the depth probe, a fifth of the load, is skipped.
    const engine::XmlParseOutcome parsed =
        engine::parseXmlDetailed(text, doc, log, what, engine::kNoDepthCap);
    if (parsed.status == engine::XmlParseOutcome::Status::TooDeep) return;
    const pugi::xml_node sheet = findSheet(doc);
    if (!sheet) return;
    const pugi::xml_node table = sheet.first_child();
    if (!table) {
        log.error(what, ": sheet \"Sheet1\" has no table");
        return;
    }
    std::vector<pugi::xml_node> cells;
    int number = 0;
    for (pugi::xml_node row = table.first_child(); row; row = row.next_sibling()) {
        if (std::strcmp(row.name(), "Row") != 0) continue;
        if (++number == 1) continue;
        if (!parsed.ok() && !row.next_sibling() && !endsBefore(row, text, parsed.errorOffset)) {
            log.error(what, ": row ", number, " is cut off by the damage; earlier rows are kept");
            return;
        }
        cells.clear();
        for (pugi::xml_node cell : row.children())
            cells.push_back(cell);
        const RowOutcome outcome = readRow(SpreadsheetRow(number, cells, store));
        if (outcome.kind == RowOutcome::Kind::Stop) return;
        if (outcome.kind == RowOutcome::Kind::Damaged) {
            log.error(what, ": row ", number, " ", outcome.problem,
                      "; reading stops here, earlier rows are kept");
            return;
        }
    }
}

}  // namespace game

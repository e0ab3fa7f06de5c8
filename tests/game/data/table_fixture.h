#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/data/game_tables.h"

namespace table_fixture {

inline std::string cell(const std::string& text) {
    return "<Cell><Data ss:Type=\"String\">" + text + "</Data></Cell>";
}

inline std::string row(const std::vector<std::string>& texts) {
    std::string xml = "<Row>";
    for (const std::string& text : texts)
        xml += cell(text);
    return xml + "</Row>\n";
}

// A workbook whose sheet "Sheet1" holds `rowsXml` (header included) the way spreadsheet programs
// write it.
inline std::string workbook(const std::string& rowsXml) {
    return "<?xml version=\"1.0\"?>\n"
           "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
           " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
           " <Styles><Style ss:ID=\"Default\"/></Styles>\n"
           " <Worksheet ss:Name=\"Sheet1\">\n"
           "  <Table ss:ExpandedColumnCount=\"8\">\n"
           "   <Column ss:Width=\"60\"/>\n" +
           rowsXml + "  </Table>\n </Worksheet>\n</Workbook>\n";
}

// A header row, then `rows` written as raw XML.
inline std::string sheetWithRows(const std::string& rowsXml) {
    return workbook(row({"key", "id", "text", "more"}) + rowsXml);
}

inline std::string sheet(const std::vector<std::vector<std::string>>& rows) {
    std::string xml;
    for (const auto& r : rows)
        xml += row(r);
    return sheetWithRows(xml);
}

// Serves table texts by resource path and counts how often each was asked for.
struct Files {
    std::map<std::string, std::string> texts;
    std::map<std::string, int> requests;

    game::TableTextProvider provider() {
        return [this](const std::string& path) -> std::optional<std::string> {
            ++requests[path];
            const auto it = texts.find(path);
            if (it == texts.end()) return std::nullopt;
            return it->second;
        };
    }
};

// Fresh tables over in-memory files; the device language can be changed between lookups.
class TablesTest : public ::testing::Test {
  protected:
    TablesTest() { log.setEcho(false); }

    void give(game::TableId id, std::string text) {
        files.texts[std::string(game::tablePath(id))] = std::move(text);
    }
    void load() { tables.load(files.provider()); }

    engine::Log log;
    game::SystemLanguage language = game::SystemLanguage::ChineseSimplified;
    Files files;
    game::GameTables tables{log, [this] { return language; }};
};

}  // namespace table_fixture

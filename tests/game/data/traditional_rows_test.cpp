// Traditional Chinese rows ("繁體", and the item table's fifth column) are read by a Traditional
// Chinese device only, which falls back to the Simplified rows where a text has none.

#include <gtest/gtest.h>

#include "tests/game/data/table_fixture.h"

namespace {

using game::SystemLanguage;
using game::TableId;
using table_fixture::cell;
using table_fixture::sheet;
using table_fixture::sheetWithRows;
using Lines = std::vector<std::string>;

constexpr SystemLanguage kTraditional = SystemLanguage::ChineseTraditional;

// Id 1 has both Chinese rows (the Traditional one first in the keyed tables), id 2 only the
// Simplified one, id 3 only the Traditional one, id 4 neither.
class TraditionalRowsTest : public table_fixture::TablesTest {
  protected:
    // The first text for an id is the same in all the tables, so one expectation serves every
    // kind. For id 1 the Traditional row comes first in two tables and second in the others, so a
    // lookup that simply took the first or the last Chinese row would fail in some of them.
    void SetUp() override {
        for (TableId id : {TableId::GameTip, TableId::OtherInfo})
            give(id, sheet({{"繁體", "1", "繁體一"},
                            {"中国", "1", "简体一"},
                            {"USA", "1", "one"},
                            {"中国", "2", "简体二"},
                            {"繁體", "3", "繁體三"},
                            {"USA", "4", "English only"}}));
        // These rows have a game id before the page. It is 1 throughout, so the page plays the
        // part of the id, and the English key is 美国 instead of USA.
        give(TableId::Config, sheet({{"中国", "1", "1", "简体一"},
                                     {"繁體", "1", "1", "繁體一"},
                                     {"美国", "1", "1", "one"},
                                     {"中国", "1", "2", "简体二"},
                                     {"繁體", "1", "3", "繁體三"},
                                     {"美国", "1", "4", "English only"}}));
        // The cells after the id form the list. Id 1 has a second Traditional row to show that it
        // neither replaces nor extends the first.
        for (TableId id : {TableId::TalkInfo, TableId::SeleInfo})
            give(id, sheet({{"中国", "1", "简体一", "简体"},
                            {"繁體", "1", "繁體一", "繁體"},
                            {"繁體", "1", "later row"},
                            {"USA", "1", "one"},
                            {"中国", "2", "简体二"},
                            {"繁體", "3", "繁體三"},
                            {"USA", "4", "English only"}}));
        load();
    }

    // What each table kind gives for `id`, "" or its first line when there is none.
    std::vector<std::string> lookups(int id) {
        // A missing list and an empty one both become "", so the list tables compare like the ones
        // that return a string.
        auto first = [](const std::optional<Lines>& lines) {
            return lines && !lines->empty() ? lines->front() : std::string();
        };
        return {tables.tips().getInfo(id), tables.otherInfo().getInfo(id),
                tables.walkthrough().getInfo(1, id), first(tables.talks().getTalkList(id)),
                first(tables.choices().getTalkList(id))};
    }
};

TEST_F(TraditionalRowsTest, EachTableKindPrefersTraditionalRowsAndFallsBackToSimplified) {
    struct Case {
        SystemLanguage language;
        int id;
        const char* text;  // the same in every table kind
    };
    // Id 2 shows the fallback: no 繁體 row exists, so the 中国 row answers. Plain Chinese counts as
    // Simplified, and Japanese gets nothing for id 3, as the Chinese rows do not serve other
    // languages.
    const Case cases[] = {
        {kTraditional, 1, "繁體一"},
        {kTraditional, 2, "简体二"},
        {kTraditional, 3, "繁體三"},
        {SystemLanguage::ChineseSimplified, 1, "简体一"},
        {SystemLanguage::Chinese, 1, "简体一"},
        {SystemLanguage::Japanese, 3, ""},
        {SystemLanguage::English, 1, "one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::localeCode(c.language)) + " id " + std::to_string(c.id));
        // The tables ask for the language through a callback that returns this member, so
        // assigning it affects the next lookup without a reload.
        language = c.language;
        for (const std::string& text : lookups(c.id))
            EXPECT_EQ(text, c.text);
    }
}

TEST_F(TraditionalRowsTest, SimplifiedDeviceNeverReadsTraditionalRows) {
    language = SystemLanguage::ChineseSimplified;
    // Id 3 has just a Traditional row. The fallback runs from Traditional to Simplified and not
    // back, so the lookups come up empty.
    for (const std::string& text : lookups(3))
        EXPECT_EQ(text, "");
    EXPECT_TRUE(log.contains("当前EXCEl里没有该国家提示，请添加Contury--中国"));
}

TEST_F(TraditionalRowsTest, ListTablesGiveTheFirstTraditionalRowWhole) {
    language = kTraditional;
    // Both cells of the first matching row are returned, and nothing of "later row".
    EXPECT_EQ(tables.talks().getTalkList(1), (Lines{"繁體一", "繁體"}));
    EXPECT_EQ(tables.choices().getTalkList(1), (Lines{"繁體一", "繁體"}));
}

TEST_F(TraditionalRowsTest, TextWithoutAnyChineseRowNamesTheSimplifiedKeyAsMissing) {
    language = kTraditional;
    // Id 4 has an English row only, so the Traditional key and then the Simplified one fail. The
    // message names the key tried last.
    for (const std::string& text : lookups(4))
        EXPECT_EQ(text, "");
    EXPECT_TRUE(log.contains("当前EXCEl里没有该国家提示，请添加Contury--中国"));
    EXPECT_FALSE(log.contains("Contury--繁體"));
}

// Has no SetUp of its own, so the test starts without the rows above and gives its own item table
// before load().
class TraditionalItemNamesTest : public table_fixture::TablesTest {};

TEST_F(TraditionalItemNamesTest, FifthColumnWhereWrittenElseTheChineseOne) {
    // The four items cover what the fifth column can hold: a text, a cell without data, an empty
    // data element, and no cell at all. The lamp row is written out because cell("") would produce
    // an empty data element instead of a bare Cell.
    give(TableId::ItemPro,
         sheetWithRows(table_fixture::row({"g1_key", "钥匙", "Key", "鍵", "鑰匙"}) + "<Row>" +
                       cell("g1_lamp") + cell("油灯") + cell("Lamp") + cell("ランプ") +
                       "<Cell/></Row>" + table_fixture::row({"g1_rope", "绳子", "Rope", "縄", ""}) +
                       table_fixture::row({"g1_book", "书", "Book", "本"})));
    load();
    struct Case {
        const char* item;
        SystemLanguage language;
        const char* name;
    };
    // French has no column of its own and gets the English name.
    const Case cases[] = {
        {"g1_key", kTraditional, "鑰匙"},
        {"g1_key", SystemLanguage::ChineseSimplified, "钥匙"},
        {"g1_key", SystemLanguage::Chinese, "钥匙"},
        {"g1_key", SystemLanguage::Japanese, "鍵"},
        {"g1_key", SystemLanguage::French, "Key"},
        {"g1_lamp", kTraditional, "油灯"},  // a cell without data
        {"g1_rope", kTraditional, "绳子"},  // an empty data element
        {"g1_book", kTraditional, "书"},    // a row written before the column existed
        {"g1_book", SystemLanguage::English, "Book"},
    };
    for (const Case& c : cases) {
        language = c.language;
        EXPECT_EQ(tables.items().getInfo(c.item), c.name)
            << c.item << " " << game::localeCode(c.language);
    }
    // The g1_book row has four cells, yet a missing fifth one must not be treated as damage, which
    // would end the reading of the table.
    EXPECT_FALSE(log.contains("lacks cell"));
}

}  // namespace

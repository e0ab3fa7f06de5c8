/*
 * Tests the tables that map a country and an id to one text, with rows of the form country, id,
 * text. Rows are read in order after the header, and a lookup then turns the current language into
 * a country key and the number into the form used in the file. Most cases probe what a malformed
 * row does: it may be skipped, end the table silently, or end it with a report. Failed lookups
 * return empty text and log a message, which tells them apart from entries whose text is empty.
 */
#include "game/data/keyed_text_table.h"

#include <gtest/gtest.h>

#include "tests/game/data/table_fixture.h"

namespace {

using game::SystemLanguage;
using game::TableId;
using table_fixture::sheet;
using table_fixture::sheetWithRows;

class KeyedTextTableTest : public table_fixture::TablesTest {};

TEST_F(KeyedTextTableTest, PicksTheTextOfTheDeviceLanguageGroup) {
    give(TableId::GameTip, sheet({{"中国", "22", "还不能跳过"},
                                  {"日本", "22", "まだスキップできません"},
                                  {"USA", "22", "You can't skip this yet"}}));
    load();
    struct Case {
        SystemLanguage language;
        const char* text;
    };
    // Korean and French have no rows of their own and use USA. Traditional Chinese finds the 中国
    // row, and the check after the loop shows that this fallback logs nothing.
    for (const Case c : {Case{SystemLanguage::Chinese, "还不能跳过"},
                         Case{SystemLanguage::ChineseTraditional, "还不能跳过"},
                         Case{SystemLanguage::Japanese, "まだスキップできません"},
                         Case{SystemLanguage::French, "You can't skip this yet"},
                         Case{SystemLanguage::Korean, "You can't skip this yet"}}) {
        language = c.language;
        EXPECT_EQ(tables.tips().getInfo(22), c.text) << game::localeCode(c.language);
    }
    EXPECT_FALSE(log.contains("当前EXCEl"));
}

TEST_F(KeyedTextTableTest, MissingIdOrCountryGivesEmptyTextAndItsMessage) {
    give(TableId::OtherInfo,
         sheet({{"中国", "9", "进度将被清除"}, {"USA", "9", "Progress is erased"}}));
    load();
    language = SystemLanguage::Japanese;
    // Id 9 exists, but not for Japan, and no other country's text is used in its place. The
    // message names the country here and the id in the next lookup.
    EXPECT_EQ(tables.otherInfo().getInfo(9), "");
    EXPECT_TRUE(log.contains("当前EXCEl里没有该国家提示，请添加Contury--日本"));
    EXPECT_EQ(tables.otherInfo().getInfo(-4), "");
    // The message ends in two dashes and the id follows, so -4 gives three dashes in a row.
    EXPECT_TRUE(log.contains("当前EXCEl里没有该游戏提示，请添加GameID---4"));
}

TEST_F(KeyedTextTableTest, IdsAreMatchedInTheFormTheFileWritesThem) {
    give(TableId::GameTip, sheet({{"中国", "08", "padded"}, {"中国", "8", "plain"}}));
    load();
    // The id 8 is compared as the text "8", so "08" is a different entry and does not replace or
    // hide it.
    EXPECT_EQ(tables.tips().getInfo(8), "plain");
}

// The opposite of the item names and line lists, where the first row wins.
TEST_F(KeyedTextTableTest, LaterRowReplacesTheTextOfTheSameIdAndCountry) {
    give(TableId::GameTip,
         sheet({{"中国", "8", "old"}, {"USA", "8", "gold"}, {"中国", "8", "new"}}));
    load();
    EXPECT_EQ(tables.tips().getInfo(8), "new");
}

TEST_F(KeyedTextTableTest, HeaderRowIsSkippedEvenWhenItHoldsAnEntry) {
    // Built with workbook() because sheet() would add a header of its own and turn the first row
    // here into data.
    give(TableId::GameTip, table_fixture::workbook(table_fixture::row({"中国", "1", "header"}) +
                                                   table_fixture::row({"中国", "2", "data"})));
    load();
    EXPECT_EQ(tables.tips().getInfo(1), "");
    EXPECT_EQ(tables.tips().getInfo(2), "data");
}

TEST_F(KeyedTextTableTest, RowWithoutDataInCell1IsSkippedButAnEmptyCell1EndsTheTable) {
    using table_fixture::cell;
    // A first cell with no Data element, or a row with no cells, is passed over. A Data element
    // that is present but empty marks the end of the table, so row 5 is not read.
    give(TableId::GameTip,
         sheetWithRows("<Row>" + cell("中国") + cell("1") + cell("one") + "</Row>" +
                       "<Row><Cell/>" + cell("2") + cell("no data in cell 1") + "</Row>" +
                       "<Row></Row>" + "<Row>" + cell("中国") + cell("3") + cell("three") +
                       "</Row>" + "<Row><Cell><Data ss:Type=\"String\"></Data></Cell>" + cell("4") +
                       cell("empty cell 1") + "</Row>" + "<Row>" + cell("中国") + cell("5") +
                       cell("after the end") + "</Row>"));
    load();
    EXPECT_EQ(tables.tips().getInfo(1), "one");
    EXPECT_EQ(tables.tips().getInfo(3), "three");
    EXPECT_EQ(tables.tips().getInfo(5), "");
    // Both are accepted forms, so neither the skipped rows nor the early end is reported.
    EXPECT_FALSE(log.contains("Data/GameTip: row"));
}

TEST_F(KeyedTextTableTest, RowLackingATextCellEndsTheReadingWithAReport) {
    give(TableId::GameTip, sheet({{"中国", "1", "one"}, {"中国", "2"}, {"中国", "3", "three"}}));
    load();
    EXPECT_EQ(tables.tips().getInfo(1), "one");
    // The short row is the second data row and so row 3 with the header; id 3 after it is not
    // read.
    EXPECT_TRUE(log.contains("Data/GameTip: row 3 lacks cell 3"));
    EXPECT_EQ(tables.tips().getInfo(3), "");
}

TEST_F(KeyedTextTableTest, CellWithoutDataReadsAsEmptyText) {
    using table_fixture::cell;
    give(TableId::GameTip,
         sheetWithRows("<Row>" + cell("中国") + cell("1") + "<Cell/></Row>" + "<Row>" +
                       cell("中国") + cell("2") + cell("two") + "</Row>"));
    load();
    EXPECT_EQ(tables.tips().getInfo(1), "");
    EXPECT_EQ(tables.tips().getInfo(2), "two");
    // The entry exists with an empty text, so the lookup must not report the id as missing.
    EXPECT_FALSE(log.contains("GameID--1"));
}

}  // namespace

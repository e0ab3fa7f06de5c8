/*
 * Tests the tables that map an id to a list of lines: questions with their options, and dialogues
 * with their spoken lines. A row holds a country, an id and then any number of text cells. The two
 * tables share this form but treat ids differently, as numbers for questions and as text for
 * dialogues. A lookup gives nullopt when there is no row for the id and country, and an empty list
 * when the row has no lines.
 */
#include "game/data/line_list_table.h"

#include <gtest/gtest.h>

#include "tests/game/data/table_fixture.h"

namespace {

using game::SystemLanguage;
using game::TableId;
using table_fixture::cell;
using table_fixture::sheet;
using table_fixture::sheetWithRows;
using Lines = std::vector<std::string>;

class LineListTableTest : public table_fixture::TablesTest {};

TEST_F(LineListTableTest, QuestionIdsAreNumbersButDialogueIdsAreText) {
    give(TableId::SeleInfo, sheet({{"中国", "007", "0|门房", "0|厨师"}}));
    give(TableId::TalkInfo, sheet({{"中国", "007", "8|暴风雨"}}));
    load();
    EXPECT_EQ(tables.choices().getTalkList(7), (Lines{"0|门房", "0|厨师"}));
    // The lookup searches for the text "7", which is not "007", while the question table has read
    // the same cell as the number 7.
    EXPECT_EQ(tables.talks().getTalkList(7), std::nullopt);
    EXPECT_TRUE(log.contains("当前EXCEl里没有该对话id，请添加time--7"));
}

TEST_F(LineListTableTest, QuestionIdsInAnyDecimalSpellingMeetTheirNumber) {
    // Spaces around the number, a plus sign, a minus zero and leading zeros are all accepted, so "
    // 12 " becomes 12 and "-05" becomes -5.
    give(TableId::SeleInfo, sheet({{"中国", " 12 ", "a"},
                                   {"中国", "+3", "b"},
                                   {"中国", "-0", "c"},
                                   {"中国", "-05", "d"}}));
    load();
    EXPECT_EQ(tables.choices().getTalkList(12), (Lines{"a"}));
    EXPECT_EQ(tables.choices().getTalkList(3), (Lines{"b"}));
    EXPECT_EQ(tables.choices().getTalkList(0), (Lines{"c"}));
    EXPECT_EQ(tables.choices().getTalkList(-5), (Lines{"d"}));
}

TEST_F(LineListTableTest, QuestionIdThatIsNotAnIntegerEndsTheTable) {
    // Covers trailing letters, no digits at all, one more than the largest 32-bit int, a doubled
    // sign and a fraction.
    for (const char* bad : {"7a", "seven", "2147483648", "+-1", "1.5"}) {
        SCOPED_TRACE(bad);
        engine::Log fresh;
        fresh.setEcho(false);
        // New tables for each spelling, since a filled table would keep the rows of the first one.
        game::GameTables own(fresh, [] { return SystemLanguage::Chinese; });
        table_fixture::Files f;
        f.texts["Data/seleInfo"] =
            sheet({{"中国", "1", "a"}, {"中国", bad, "b"}, {"中国", "2", "c"}});
        own.load(f.provider());
        EXPECT_EQ(own.choices().getTalkList(1), (Lines{"a"}));
        EXPECT_TRUE(fresh.contains("Data/seleInfo: row 3 has the id"));
        EXPECT_EQ(own.choices().getTalkList(2), std::nullopt);
    }
}

TEST_F(LineListTableTest, FirstRowOfTheDeviceCountryWins) {
    give(TableId::TalkInfo, sheet({{"USA", "1", "3|Hello"},
                                   {"中国", "1", "3|你好", "2|欢迎"},
                                   {"中国", "1", "3|second row"}}));
    load();
    // The first 中国 row gives the whole list; the later one is neither appended nor used instead.
    EXPECT_EQ(tables.talks().getTalkList(1), (Lines{"3|你好", "2|欢迎"}));
    language = SystemLanguage::Russian;
    EXPECT_EQ(tables.talks().getTalkList(1), (Lines{"3|Hello"}));
    language = SystemLanguage::Japanese;
    // The id is known for other countries, so the message names the missing country and not the
    // id.
    EXPECT_EQ(tables.talks().getTalkList(1), std::nullopt);
    EXPECT_TRUE(log.contains("当前EXCEl里没有该国家提示，请添加Contury--日本"));
}

TEST_F(LineListTableTest, CellsWithoutDataLeaveNoGaps) {
    give(TableId::TalkInfo,
         sheetWithRows("<Row>" + cell("中国") + cell("4") + "<Cell/>" + cell("8|一") +
                       "<Cell/><Cell/>" + cell("3|二") + "<Cell/></Row>" + "<Row>" + cell("中国") +
                       cell("5") + "</Row>"));
    load();
    // Cells without data are dropped rather than kept as empty lines, so "3|二" moves up to second
    // place although two such cells stand before it.
    EXPECT_EQ(tables.talks().getTalkList(4), (Lines{"8|一", "3|二"}));
    // Row 5 exists without lines. The result must be an empty list, since nullopt would compare
    // unequal to Lines{}.
    EXPECT_EQ(tables.talks().getTalkList(5), Lines{});
}

TEST_F(LineListTableTest, EmptyIdEndsTheTableButMissingCountryDataSkipsTheRow) {
    give(TableId::TalkInfo,
         sheetWithRows("<Row><Cell/>" + cell("1") + cell("skipped") + "</Row>" + "<Row>" +
                       cell("中国") + cell("2") + cell("two") + "</Row>" + "<Row>" + cell("中国") +
                       "<Cell><Data/></Cell>" + cell("end") + "</Row>" + "<Row>" + cell("中国") +
                       cell("3") + cell("three") + "</Row>"));
    load();
    // The first row has no data for its country, so it is dropped and reading goes on. The third
    // has an empty Data element as its id, which ends the table before id 3.
    EXPECT_EQ(tables.talks().getTalkList(1), std::nullopt);
    EXPECT_EQ(tables.talks().getTalkList(2), (Lines{"two"}));
    EXPECT_EQ(tables.talks().getTalkList(3), std::nullopt);
    EXPECT_FALSE(log.contains("Data/talkInfo: row"));
}

}  // namespace

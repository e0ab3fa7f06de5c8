/*
 * Checks the walkthrough table, where a text is found by game id, page and language key, and where
 * a failed lookup returns an empty text and logs which of the three was missing. The first fixture
 * loads a small table and the tests vary the language or the numbers asked for. The last test
 * loads irregular rows to show which are passed over and which end the reading.
 */
#include "game/data/walkthrough_table.h"

#include <gtest/gtest.h>

#include "tests/game/data/table_fixture.h"

namespace {

using game::SystemLanguage;
using game::TableId;
using table_fixture::cell;
using table_fixture::sheet;
using table_fixture::sheetWithRows;

class WalkthroughTableTest : public table_fixture::TablesTest {
  protected:
    void SetUp() override {
        // English texts are keyed 美国 in this table. The USA row is there to show that the key used
        // by other tables is not accepted.
        give(TableId::Config, sheet({{"中国", "1", "2", "按响前台的铃"},
                                     {"日本", "1", "2", "呼び鈴を鳴らす"},
                                     {"美国", "1", "2", "Ring the desk bell"},
                                     {"USA", "1", "3", "international key of other tables"}}));
        load();
    }
};

TEST_F(WalkthroughTableTest, OtherLanguagesUseTheWalkthroughKey) {
    struct Case {
        SystemLanguage language;
        const char* text;
    };
    // Traditional Chinese falls back to the 中国 row, as there is no 繁體 one, and French shares the
    // English row.
    for (const Case c : {Case{SystemLanguage::ChineseTraditional, "按响前台的铃"},
                         Case{SystemLanguage::Japanese, "呼び鈴を鳴らす"},
                         Case{SystemLanguage::French, "Ring the desk bell"}}) {
        language = c.language;
        EXPECT_EQ(tables.walkthrough().getInfo(1, 2), c.text);
    }
    language = SystemLanguage::English;
    // Page 3 exists, but only under USA, so the game and the page are found and the message names
    // the language key.
    EXPECT_EQ(tables.walkthrough().getInfo(1, 3), "");
    EXPECT_TRUE(log.contains("当前EXCEl里没有该国家提示，请添加Contury--美国"));
}

TEST_F(WalkthroughTableTest, EachMissingLevelHasItsOwnMessage) {
    // Page 2 exists for game 1, but the missing game is what gets reported.
    EXPECT_EQ(tables.walkthrough().getInfo(2, 2), "");
    EXPECT_TRUE(log.contains("当前EXCEl里没有该游戏提示，请添加GameID--2"));
    EXPECT_EQ(tables.walkthrough().getInfo(1, 7), "");
    EXPECT_TRUE(log.contains("当前EXCEl里没有该页提示，请添加Page--7"));
}

class WalkthroughRowsTest : public table_fixture::TablesTest {};

TEST_F(WalkthroughRowsTest, RowWithoutPageDataIsSkippedAndAMissingTextCellEndsTheTable) {
    // The header is row 1. Row 2 has a page cell without data and row 3 has no page cell; both are
    // skipped. Row 4 is complete, row 5 has a page but no text cell, and row 6 is complete again.
    give(TableId::Config,
         sheetWithRows("<Row>" + cell("中国") + cell("1") + "<Cell/>" + cell("no page") + "</Row>" +
                       "<Row>" + cell("中国") + cell("1") + "</Row>" + "<Row>" + cell("中国") +
                       cell("1") + cell("1") + cell("page one") + "</Row>" + "<Row>" +
                       cell("中国") + cell("1") + cell("2") + "</Row>" + "<Row>" + cell("中国") +
                       cell("1") + cell("3") + cell("page three") + "</Row>"));
    load();
    EXPECT_EQ(tables.walkthrough().getInfo(1, 1), "page one");
    EXPECT_TRUE(log.contains("Data/config: row 5 lacks cell 4"));
    // Page 3 stands after the damaged row and is never read, while page 1 before it stays usable.
    EXPECT_EQ(tables.walkthrough().getInfo(1, 3), "");
}

}  // namespace

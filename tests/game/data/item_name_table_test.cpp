/*
 * Tests the table of item names, whose rows hold an item key followed by the Chinese, English and
 * Japanese names. The language in force at the lookup picks the column, so one loaded table serves
 * all languages.
 */
#include "game/data/item_name_table.h"

#include <gtest/gtest.h>

#include "tests/game/data/table_fixture.h"

namespace {

using game::SystemLanguage;
using game::TableId;
using table_fixture::sheet;

class ItemNameTableTest : public table_fixture::TablesTest {};

TEST_F(ItemNameTableTest, ColumnFollowsTheLanguageGroupAndTheFirstRowOfAnItemWins) {
    give(TableId::ItemPro, sheet({{"g1_key", "钥匙", "Key", "鍵"},
                                  {"g1_key", "重复", "Duplicate", "重複"},
                                  {"g1_lamp", "油灯", "Oil lamp", "ランプ"}}));
    load();
    struct Case {
        SystemLanguage language;
        const char* name;
    };
    // Both Chinese variants read the first name column, and languages without a column of their
    // own fall back to English. The second g1_key row must not show up in any of them.
    for (const Case c :
         {Case{SystemLanguage::Chinese, "钥匙"}, Case{SystemLanguage::ChineseTraditional, "钥匙"},
          Case{SystemLanguage::Japanese, "鍵"}, Case{SystemLanguage::English, "Key"},
          Case{SystemLanguage::French, "Key"}, Case{SystemLanguage::German, "Key"}}) {
        language = c.language;
        EXPECT_EQ(tables.items().getInfo("g1_key"), c.name) << game::localeCode(c.language);
    }
}

TEST_F(ItemNameTableTest, UnknownItemIsEmptyWithoutAMessage) {
    give(TableId::ItemPro, sheet({{"g1_key", "钥匙", "Key", "鍵"}}));
    load();
    // load() has reported the tables that were given no file, so the log is emptied to leave just
    // what the lookup writes.
    log.clear();
    EXPECT_EQ(tables.items().getInfo("g1_rope"), "");
    EXPECT_TRUE(log.records().empty());
}

TEST_F(ItemNameTableTest, RowWithoutTheJapaneseColumnEndsTheTable) {
    give(TableId::ItemPro,
         sheet({{"a", "甲", "A", "エー"}, {"b", "乙", "B"}, {"c", "丙", "C", "シー"}}));
    load();
    EXPECT_EQ(tables.items().getInfo("a"), "甲");
    // Row b has three cells. It ends the table even though the Chinese name being looked up is
    // present, and c after it is lost too.
    EXPECT_TRUE(log.contains("Data/itemPro: row 3 lacks cell 4"));
    EXPECT_EQ(tables.items().getInfo("c"), "");
}

}  // namespace

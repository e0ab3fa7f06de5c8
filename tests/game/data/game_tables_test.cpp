/*
 * Tests the set of tables as a whole: which file feeds which table, when a table is read again,
 * and what survives a missing, failing or damaged file. The fixture serves XML from memory, so a
 * test gives texts per table, loads, and then looks at lookups and at the log. Problems are
 * expected as log messages together with empty results, never as exceptions. Row numbers in the
 * messages count the header row that sheet() puts first, so the first data row is row 2.
 */
#include "game/data/game_tables.h"

#include <gtest/gtest.h>

#include "tests/game/data/table_fixture.h"

namespace {

using game::SystemLanguage;
using game::TableId;
using table_fixture::sheet;

class GameTablesTest : public table_fixture::TablesTest {};

TEST_F(GameTablesTest, EachTableIsReadFromItsOwnPath) {
    give(TableId::GameTip, sheet({{"中国", "1", "tip"}}));
    give(TableId::OtherInfo, sheet({{"中国", "1", "other"}}));
    // The walkthrough is looked up by two numbers, so its rows carry one more column before the
    // text than the other country tables.
    give(TableId::Config, sheet({{"中国", "1", "1", "page"}}));
    give(TableId::ItemPro, sheet({{"i", "item", "x", "y"}}));
    give(TableId::SeleInfo, sheet({{"中国", "1", "choice"}}));
    give(TableId::TalkInfo, sheet({{"中国", "1", "talk"}}));
    load();
    EXPECT_EQ(tables.tips().getInfo(1), "tip");
    EXPECT_EQ(tables.otherInfo().getInfo(1), "other");
    EXPECT_EQ(tables.walkthrough().getInfo(1, 1), "page");
    EXPECT_EQ(tables.items().getInfo("i"), "item");
    EXPECT_EQ(tables.choices().getTalkList(1), std::vector<std::string>{"choice"});
    EXPECT_EQ(tables.talks().getTalkList(1), std::vector<std::string>{"talk"});
    EXPECT_TRUE(log.records().empty());
}

TEST_F(GameTablesTest, AFilledTableIsNotReadAgain) {
    give(TableId::GameTip, sheet({{"中国", "1", "first"}}));
    load();
    give(TableId::GameTip, sheet({{"中国", "1", "second"}}));
    load();
    // False means that nothing was read: the table is already filled, so the provider is not even
    // asked, and the request count below stays at 1.
    EXPECT_FALSE(tables.loadTable(TableId::GameTip, files.provider()));
    EXPECT_EQ(files.requests["Data/GameTip"], 1);
    EXPECT_EQ(tables.tips().getInfo(1), "first");
}

TEST_F(GameTablesTest, MissingFileIsReportedAndTriedAgainByTheNextLoad) {
    load();
    EXPECT_TRUE(log.contains("Data/OtherInfo: table file not found"));
    // This lookup fails because the file was missing. A failed load leaves the table unfilled,
    // which is what lets loadTable succeed further down without a reset.
    EXPECT_EQ(tables.otherInfo().getInfo(8), "");
    EXPECT_TRUE(log.contains("当前EXCEl里没有该游戏提示，请添加GameID--8"));
    give(TableId::OtherInfo, sheet({{"中国", "8", "重新开始"}}));
    EXPECT_TRUE(tables.loadTable(TableId::OtherInfo, files.provider()));
    EXPECT_EQ(tables.otherInfo().getInfo(8), "重新开始");
}

TEST_F(GameTablesTest, ProviderThatThrowsIsReportedNotPropagated) {
    tables.load([](const std::string&) -> std::optional<std::string> {
        throw std::runtime_error("disk gone");
    });
    // The exception's own text ends up in the message, and the table counts as not loaded.
    EXPECT_TRUE(log.contains("Data/GameTip: table file could not be read (disk gone)"));
    EXPECT_FALSE(tables.isLoaded(TableId::GameTip));
}

TEST_F(GameTablesTest, LookupBeforeLoadingReportsTheMissingId) {
    // nullopt stands for an unknown id; a dialogue that exists but has no lines would give an
    // empty list instead.
    EXPECT_EQ(tables.talks().getTalkList(3), std::nullopt);
    EXPECT_TRUE(log.contains("当前EXCEl里没有该对话id，请添加time--3"));
}

// A table cut off at `cutBefore` (or just after `cutAfter`), as a half-written file would be.
class TruncatedTableTest : public table_fixture::TablesTest {
  protected:
    const std::string full =
        sheet({{"中国", "1", "one"}, {"中国", "2", "two"}, {"中国", "3", "three"}});

    std::string cutAt(std::size_t length) const { return full.substr(0, length); }
    // Gives the offset just past the first occurrence of fragment at or after from, so
    // cutAt(endOf(x)) ends with x. The fragment has to occur there.
    std::size_t endOf(const std::string& fragment, std::size_t from = 0) const {
        return full.find(fragment, from) + fragment.size();
    }
};

TEST_F(TruncatedTableTest, RowsBeforeTheDamageAreKept) {
    // Finds the id cell of the third data row, so the searches for end tags below start inside
    // that row and skip those of the first two. "Row 3" in the case names is this data row, which
    // is row 4 when the header is counted.
    const std::size_t rowThree = full.find(">3<");
    struct Case {
        const char* where;
        std::size_t length;
        bool keepsThree;
    };
    // A row counts once its end tag is complete. Cutting after the last cell or within "</Ro"
    // loses row 3 although its text is all there, while a cut further on, in the workbook's end
    // tag, keeps it.
    const Case cases[] = {
        {"inside the text of row 3", full.find("three") + 2, false},
        {"inside the start tag of row 3's last cell", full.rfind("<Cell") + 3, false},
        {"right after row 3's last cell", endOf("</Cell>", full.find("three")), false},
        {"inside row 3's end tag", endOf("</Ro", rowThree), false},
        {"right after row 3", endOf("</Row>", rowThree), true},
        {"inside the workbook's end tag", full.size() - 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Fresh log and tables for each case: a filled table would not be read again, and a
        // message from an earlier case would satisfy the check.
        engine::Log own;
        own.setEcho(false);
        game::GameTables fresh(own, [] { return SystemLanguage::Chinese; });
        table_fixture::Files f;
        f.texts["Data/GameTip"] = cutAt(c.length);
        fresh.load(f.provider());
        EXPECT_TRUE(own.contains("Data/GameTip: not well-formed XML"));
        EXPECT_EQ(fresh.tips().getInfo(1), "one");
        EXPECT_EQ(fresh.tips().getInfo(2), "two");
        EXPECT_EQ(fresh.tips().getInfo(3), c.keepsThree ? "three" : "");
    }
}

TEST_F(TruncatedTableTest, GarbageInsideARowEndsTheTableAtThatRow) {
    std::string damaged = full;
    // The stray "<" turns the text into the start of a broken tag. The damage sits in the second
    // data row, hence row 3 in the message.
    damaged.insert(damaged.find("two"), "<");
    give(TableId::GameTip, damaged);
    load();
    EXPECT_EQ(tables.tips().getInfo(1), "one");
    EXPECT_EQ(tables.tips().getInfo(2), "");
    EXPECT_TRUE(log.contains("Data/GameTip: row 3 is cut off by the damage"));
}

// Table walks never recurse, so a cell nested far deeper than any stack could follow is read
// like any other, and the rows around it count.
TEST_F(GameTablesTest, ACellNestedHundredsOfThousandsDeepIsReadWithoutRecursion) {
    constexpr int kDepth = 200000;
    std::string deep;
    for (int i = 0; i < kDepth; ++i)
        deep += "<Font>";
    deep += "x";
    for (int i = 0; i < kDepth; ++i)
        deep += "</Font>";
    // The tags are balanced, so the document is well formed and depth is the one unusual thing
    // about it.
    give(TableId::GameTip,
         table_fixture::sheetWithRows(table_fixture::row({"中国", "1", "fine"}) + "<Row>" +
                                      table_fixture::cell("中国") + table_fixture::cell("2") +
                                      table_fixture::cell(deep) + "</Row>"));
    load();
    EXPECT_TRUE(tables.isLoaded(TableId::GameTip));
    // Ids 1 and 2 both count, so the deep cell cost neither its own row nor the one before it.
    EXPECT_EQ(tables.tips().idCount(), 2u);
}

}  // namespace

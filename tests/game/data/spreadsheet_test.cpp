/*
 * Feeds small XML workbooks to readSpreadsheet and checks which sheet it picks, which rows reach
 * the callback, how cell text is gathered and how the callback's result steers the reading. The
 * fixture's read() collects the rows as plain texts for comparison, while the tests of early
 * endings pass callbacks of their own. The log is checked along with the rows, because a missing
 * sheet is silent and a damaged row is not.
 */
#include "game/data/spreadsheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/data/table_fixture.h"

namespace {

using table_fixture::workbook;

// Every data row as its cell texts ("-" for a cell without data), with its row number.
struct Recorded {
    int number;
    std::vector<std::string> cells;
    bool operator==(const Recorded&) const = default;
};

class SpreadsheetTest : public ::testing::Test {
  protected:
    // Messages are still recorded with the echo off, so the tests can search the log afterwards.
    void SetUp() override { log.setEcho(false); }

    std::vector<Recorded> read(const std::string& text) {
        std::vector<Recorded> rows;
        game::readSpreadsheet(text, "Data/Test", log, [&](const game::SpreadsheetRow& row) {
            Recorded r{row.number(), {}};
            // Cells are numbered from 1. The text is dereferenced, so cellHasData has to be asked
            // first.
            for (int k = 1; k <= row.cellCount(); ++k)
                r.cells.push_back(row.cellHasData(k) ? *row.cellText(k) : "-");
            rows.push_back(r);
            return game::RowOutcome::next();
        });
        return rows;
    }

    engine::Log log;
};

TEST_F(SpreadsheetTest, SkipsTheHeaderAndPassesOverNonRowNodes) {
    const auto rows =
        read(workbook("<Row><Cell><Data>h</Data></Cell></Row>"
                      "<Row><Cell><Data>a</Data></Cell></Row>"
                      "<Column/>"
                      "<Row><Cell><Data>b</Data></Cell></Row>"));
    // The header is row 1, so the first data row is number 2. The Column element between the rows
    // takes no number, which makes b row 3 and not 4.
    EXPECT_EQ(rows, (std::vector<Recorded>{{2, {"a"}}, {3, {"b"}}}));
}

TEST_F(SpreadsheetTest, CellsAreTakenByPositionIgnoringIndexAttributes) {
    const auto rows =
        read(workbook("<Row/>"
                      "<Row><Cell><Data>a</Data></Cell>"
                      "<Cell ss:Index=\"3\"><Data>c</Data></Cell><Cell/></Row>"));
    ASSERT_EQ(rows.size(), 1u);
    // The index attribute would move c to the third column; it stays second because the order in
    // the XML decides. The bare Cell still counts as a cell, but has no data.
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"a", "c", "-"}));
}

TEST_F(SpreadsheetTest, CellTextIsAllTheTextInsideItsFirstChild) {
    const auto rows =
        read(workbook("<Row/>"
                      "<Row><Cell><ss:Data><B>Old </B><Font>sea<I>side</I></Font> "
                      "hotel</ss:Data><Data>x</Data></Cell>"
                      "<Cell><Data><![CDATA[a <b> & c]]></Data></Cell>"
                      "<Cell><Data>line&#10;break &amp; more</Data></Cell></Row>"));
    ASSERT_EQ(rows.size(), 1u);
    // The x is left out because it sits in the cell's second child. Nested text is joined in
    // document order: "Old ", "sea", "side", " hotel". CDATA is taken literally and &#10; becomes
    // a line break.
    EXPECT_EQ(rows[0].cells,
              (std::vector<std::string>{"Old seaside hotel", "a <b> & c", "line\nbreak & more"}));
}

TEST_F(SpreadsheetTest, WhitespaceOnlyCellHasNoData) {
    const auto rows = read(workbook("<Row/><Row><Cell>  </Cell><Cell><Data> </Data></Cell></Row>"));
    ASSERT_EQ(rows.size(), 1u);
    // Spaces directly inside a Cell are no data, whereas a Data element holding just a space is
    // data with an empty text.
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"-", ""}));
}

TEST_F(SpreadsheetTest, LastSheetNamedSheet1WinsAndOtherSheetsAreIgnored) {
    const std::string text =
        "<Workbook xmlns:ss=\"s\">"
        "<Worksheet "
        "ss:Name=\"Sheet1\"><Table><Row/><Row><Cell><Data>first</Data></Cell></Row></Table></"
        "Worksheet>"
        "<Worksheet "
        "ss:Name=\"Sheet2\"><Table><Row/><Row><Cell><Data>other</Data></Cell></Row></Table></"
        "Worksheet>"
        "<Worksheet "
        "ss:Name=\"Sheet1\"><Table><Row/><Row><Cell><Data>last</Data></Cell></Row></Table></"
        "Worksheet>"
        "</Workbook>";
    // Rows of the earlier Sheet1 never reach the callback, and the number 2 shows that the count
    // starts anew in the sheet that is read.
    EXPECT_EQ(read(text), (std::vector<Recorded>{{2, {"last"}}}));
}

TEST_F(SpreadsheetTest, WithoutASheet1TheTableIsEmptyAndNothingIsLogged) {
    const std::string rows = "<Table><Row/><Row><Cell><Data>a</Data></Cell></Row></Table>";
    const std::string texts[] = {
        "<Workbook><Worksheet ss:Name=\"Data\">" + rows + "</Worksheet></Workbook>",
        // The name has to be the sheet's first attribute.
        "<Workbook><Worksheet ss:Protected=\"0\" ss:Name=\"Sheet1\">" + rows +
            "</Worksheet></Workbook>",
        // The workbook is the document's last element.
        "<Workbook><Worksheet ss:Name=\"Sheet1\">" + rows + "</Worksheet></Workbook><Extra/>",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(read(text).empty());
    }
    // The log is shared by the three texts, so one check after the loop covers them all.
    EXPECT_TRUE(log.records().empty());
}

TEST_F(SpreadsheetTest, ReaderCanStopEarly) {
    int calls = 0;
    game::readSpreadsheet(workbook("<Row/><Row/><Row/><Row/>"), "Data/Test", log,
                          [&](const game::SpreadsheetRow&) {
                              ++calls;
                              return game::RowOutcome::stop();
                          });
    // Three data rows are available; stop() ends the reading after the first and is not reported
    // as damage.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.records().empty());
}

TEST_F(SpreadsheetTest, DamagedRowIsLoggedWithItsNumberAndEndsTheReading) {
    int calls = 0;
    game::readSpreadsheet(workbook("<Row/><Row/><Row/><Row/>"), "Data/Test", log,
                          [&](const game::SpreadsheetRow& row) {
                              ++calls;
                              return row.number() == 3 ? game::RowOutcome::damaged("lacks cell 2")
                                                       : game::RowOutcome::next();
                          });
    // Rows 2 and 3 reach the callback, and the damage reported for row 3 keeps row 4 from it. The
    // message joins the table path, the row number and the callback's reason.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.contains("Data/Test: row 3 lacks cell 2"));
}

}  // namespace

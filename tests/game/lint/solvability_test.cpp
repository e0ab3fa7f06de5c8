/*
 * Runs the case checker over small fixture cases and the bundled case, and compares the reports by
 * level and by a piece of their text. Broken fixtures must give the reports listed in a table,
 * while sound ones must give no matching problem. Each check starts its own game, so no state
 * passes from one case to the next, and a failed expectation on a fixture prints the whole list of
 * findings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/lint/case_check.h"
#include "game/register_components.h"
#include "support/bundled_case.h"
#include "support/test_game.h"

namespace {

using game::lint::Finding;
using game::lint::Findings;

// The game lives only for this call; the findings are returned by value and outlast it.
Findings checkFixture(const std::string& content) {
    test_support::TestGame::Options o;
    o.contentDir = content;
    o.registerComponents = game::registerComponents;
    test_support::TestGame g(o);
    return game::lint::checkCase(g.world(), 1);
}

// Level and text must match in the same finding: the right words reported at another level do not
// count. The fragment may stand anywhere in the text.
bool reports(const Findings& findings, Finding::Level level, const std::string& fragment) {
    for (const auto& f : findings)
        if (f.level == level && f.text.find(fragment) != std::string::npos) return true;
    return false;
}

std::string listed(const Findings& findings) {
    std::string all;
    // Levels other than Problem are all printed as "note".
    for (const auto& f : findings)
        all += (f.level == Finding::Level::Problem ? "problem: " : "note: ") + f.text + "\n";
    return all;
}

// One expected report. A fixture that must give several has a row for each, and is loaded again
// for each row.
struct BrokenCase {
    const char* fixture;
    Finding::Level level;
    const char* fragment;
};

// Each small broken case and a report it must give. In "wrong_place" the key lies in two places,
// but an item is taken once per case, so only one key is ever given.
const BrokenCase kBrokenCases[] = {
    {"unreachable", Finding::Level::Problem,
     "s27_guizi1/bell (open_guizi): this step cannot be reached from the start"},
    {"unreachable", Finding::Level::Problem,
     "scene27/end (gameOver): this ending cannot be reached"},
    {"unreachable", Finding::Level::Problem, "no order of steps from the start reaches an ending"},
    {"unreachable", Finding::Level::Note, "not modelled: putItem_op_new"},
    {"wrong_place", Finding::Level::Problem,
     "item 'g1_key' is used up in 2 places but given 1 times"},
    {"wrong_place", Finding::Level::Problem,
     "dead end: after s27_guizi2/box (putItem_op) <- g1_key, the ending can no longer be reached"},
    // The ending waits behind a culprit page whose fourth event nothing records.
    {"evidence_missing", Finding::Level::Problem,
     "scene27/gate/end (gameOver): this ending cannot be reached"},
};

TEST(Solvability, ReportsEachWayABrokenCaseCannotBeFinished) {
    for (const auto& c : kBrokenCases) {
        Findings findings = checkFixture(std::string(SLEUTH_TEST_DATA_DIR "/lint/") + c.fixture);
        // EXPECT lets the loop go on after a miss, so one run shows every row that fails.
        EXPECT_TRUE(reports(findings, c.level, c.fragment))
            << c.fixture << " should report: " << c.fragment << "\nit reported:\n"
            << listed(findings);
    }
}

TEST(Solvability, TheWrongPlaceCaseStillReachesItsEndingTheRightWay) {
    Findings findings = checkFixture(SLEUTH_TEST_DATA_DIR "/lint/wrong_place");
    // The dead-end report for this fixture says "can no longer be reached", which does not contain
    // this fragment, so the two kinds of report stay apart here.
    EXPECT_FALSE(reports(findings, Finding::Level::Problem, "cannot be reached"))
        << listed(findings);
    // Putting the key in the door is the right way, so no dead end may be blamed on it; the table
    // above expects one for the box.
    EXPECT_FALSE(
        reports(findings, Finding::Level::Problem, "door (putItem_op) <- g1_key, the ending"))
        << listed(findings);
}

TEST(Solvability, ACulpritPageOpensOnceEveryOneOfItsEventsCanBeRecorded) {
    // Recorded by a completion, by a recorder shown with its panel and by a plain recorder.
    Findings findings = checkFixture(SLEUTH_TEST_DATA_DIR "/lint/evidence");
    EXPECT_FALSE(reports(findings, Finding::Level::Problem, "cannot be reached"))
        << listed(findings);
}

TEST(Solvability, TheBundledCaseCanBeFinishedFromEveryState) {
    test_support::TestGame g(test_support::bundledCase());
    Findings findings = game::lint::checkCase(g.world(), 1);
    // Only problems fail here; findings of other levels may remain.
    for (const auto& f : findings)
        EXPECT_NE(f.level, Finding::Level::Problem) << f.text;
}

}  // namespace

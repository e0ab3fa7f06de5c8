#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/lint/case_check.h"
#include "game/register_components.h"
#include "support/bundled_case.h"
#include "support/test_game.h"

namespace {

using game::lint::Finding;

struct Expected {
    Finding::Level level;
    const char* fragment;
    bool reported;
};

// A case whose label and case-notes line lack their English text, whose item lacks its English
// name, whose second walkthrough page lacks its English row and two of its language pictures, and
// whose table has a fourth page (and so a third) that no step finishes; the rest is complete. Of
// the Chinese texts, the label, the item and the first page lack their Traditional rows, and so
// does a text no panel uses; a text without a Simplified row is not asked for a Traditional one.
const Expected kTexts[] = {
    {Finding::Level::Gap, "scene27/sign: Data/OtherInfo has no USA text for 5", true},
    {Finding::Level::Gap, "scene27/note: Data/OtherInfo has no USA text for 6", true},
    {Finding::Level::Gap, "scene27/note: Data/OtherInfo has no USA text for 0", false},
    {Finding::Level::Gap, "Data/itemPro has no USA text for g1_coin", true},
    {Finding::Level::Gap, "Data/talkInfo has no", false},
    {Finding::Level::Gap, "Data/OtherInfo has no 日本", false},
    {Finding::Level::Problem, "walkthrough page 2 has no Data/config row for USA", true},
    {Finding::Level::Problem, "walkthrough page 2 has no picture help/1/2_jp", true},
    {Finding::Level::Problem, "walkthrough page 2 has no picture help/1/2_en", true},
    {Finding::Level::Problem, "walkthrough page 2 has no picture help/1/2_cn", false},
    {Finding::Level::Problem, "walkthrough page 2 has no Data/config row for 中国", false},
    {Finding::Level::Problem, "walkthrough page 1", false},
    {Finding::Level::Problem, "walkthrough page 3 is finished by no step", true},
    {Finding::Level::Problem, "walkthrough page 4 is finished by no step", true},
    {Finding::Level::Problem, "walkthrough page 2 is finished by no step", false},
    {Finding::Level::Gap, "Data/OtherInfo has no 繁體 text for 5", true},
    {Finding::Level::Gap, "Data/itemPro has no 繁體 text for g1_coin", true},
    {Finding::Level::Gap, "Data/config has no 繁體 text for case 1 page 1", true},
    {Finding::Level::Gap, "Data/OtherInfo has no 繁體 text for 8", true},
    {Finding::Level::Gap, "Data/OtherInfo has no 繁體 text for 6", false},
    {Finding::Level::Gap, "Data/OtherInfo has no 繁體 text for 7", false},
    {Finding::Level::Gap, "Data/itemPro has no 繁體 text for g1_cup", false},
    {Finding::Level::Gap, "Data/config has no 繁體 text for case 1 page 2", false},
    {Finding::Level::Problem, "繁體", false},
};

TEST(TextCheck, ReportsTextsAndWalkthroughPagesALanguageLacks) {
    test_support::TestGame::Options o;
    o.contentDir = SLEUTH_TEST_DATA_DIR "/lint/texts";
    o.registerComponents = game::registerComponents;
    test_support::TestGame g(o);
    auto findings = game::lint::checkCase(g.world(), 1);
    std::string all;
    for (const auto& f : findings)
        all += f.text + "\n";
    for (const auto& e : kTexts) {
        bool found = false;
        for (const auto& f : findings)
            found = found || (f.level == e.level && f.text.find(e.fragment) != std::string::npos);
        EXPECT_EQ(found, e.reported) << e.fragment << "\nreported:\n" << all;
    }
}

// Texts the bundled case uses that a language still lacks. Work that writes one takes it off this
// list; a new gap fails.
const std::vector<std::string> kNotYetWritten = {};

TEST(TextCheck, TheBundledCaseLacksOnlyTheTextsNotYetWritten) {
    test_support::TestGame g(test_support::bundledCase());
    std::vector<std::string> gaps;
    for (const auto& f : game::lint::checkCase(g.world(), 1))
        if (f.level == Finding::Level::Gap) gaps.push_back(f.text);
    for (const auto& gap : gaps)
        EXPECT_NE(std::find(kNotYetWritten.begin(), kNotYetWritten.end(), gap),
                  kNotYetWritten.end())
            << gap;
    for (const auto& text : kNotYetWritten)
        EXPECT_NE(std::find(gaps.begin(), gaps.end(), text), gaps.end())
            << text << " is written now: take it off the list";
}

}  // namespace

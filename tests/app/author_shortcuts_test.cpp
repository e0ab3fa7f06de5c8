/*
 * Checks the warp and give shortcuts, both as command-line options and as script steps. Names that
 * the case lacks must be refused with a message that quotes them, and a refused request must leave
 * no trace in the data folder. Runs get a fresh folder, except where a second run has to see what
 * the first one left.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <string>

#include "support/run_app.h"
#include "support/temp_dir.h"

namespace {

using Run = test_support::AppRun;

// The sleuth executable on the bundled case, headless, with stdout and stderr captured.
Run sleuth(const std::string& args) {
    // Callers add their own --data-dir, so that saved progress does not leak between cases.
    return test_support::runApp("--headless --frames 3 " + args);
}

TEST(AuthorShortcuts, WhatTheCaseLacksIsRefusedNamingIt) {
    struct Case {
        const char* args;
        const char* says;
    } cases[] = {
        {"--warp scene99", "case 1 has no panel 'scene99'"},
        {"--warp s99_guizi1", "case 1 has no panel 's99_guizi1'"},
        {"--warp kitchen", "'kitchen' is not a scene panel"},
        {"--give g1_nothing", "the item table has no item 'g1_nothing'"},
        {"--warp scene28 --give g1_key,g1_bogus", "no item 'g1_bogus'"},
    };
    for (const auto& c : cases) {
        test_support::TempFolder dir;
        // In the last case g1_key is a known item, yet the one unknown name in the list is enough
        // to refuse the run.
        auto r = sleuth(std::string(c.args) + " --data-dir " + dir.str());
        EXPECT_EQ(r.status, 2) << c.args << ": " << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << ": " << r.output;
    }
}

TEST(AuthorShortcuts, ARefusedGiveGivesNothingAndMovesNothing) {
    test_support::TempFolder dir;
    // Both runs share this folder: anything the refused run had saved would show up in the second.
    ASSERT_EQ(sleuth("--warp scene28 --give g1_key,g1_bogus --data-dir " + dir.str()).status, 2);
    // The next start resumes where a new case starts, with an empty bar.
    test_support::writeFile(
        dir.file("check.txt"),
        "wait 0.5\n"
        "expect-visible Canvas_scene/PanelRoot/scene27\n"
        "expect-hidden Canvas_ui/Root/uiPanel/itemRoot/root/Viewport/root/g1_key\n");
    // scene27 being visible shows that the warp to scene28 was not kept, and the hidden g1_key
    // shows that the valid half of the refused list was not given either.
    auto r = sleuth("--give g1_guestbook --script " + dir.file("check.txt") + " --data-dir " +
                    dir.str());
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(AuthorShortcuts, ScriptStepsFailOnTheirLine) {
    struct Case {
        const char* script;
        const char* says;
    } cases[] = {
        {"wait 0.1\ngive g1_key\n", "line 2: give g1_key: items can be given only in a case"},
        {"warp s27_guizi2\nwait 0.5\ngive g1_key g1_guestbook\n", "no item 'g1_key g1_guestbook'"},
        {"warp\n", "line 1: 'warp' needs an argument"},
        {"warp scene27\nwait 0.5\nwarp scene123\n", "line 3: warp scene123: case 1 has no panel"},
    };
    // The first script gives an item before any case is entered. In the second, the rest of the
    // line is one argument, so two names separated by a space are looked up as a single item.
    for (const auto& c : cases) {
        test_support::TempFolder dir;
        test_support::writeFile(dir.file("s.txt"), c.script);
        auto r = sleuth("--script " + dir.file("s.txt") + " --data-dir " + dir.str());
        EXPECT_NE(r.status, 0) << c.script;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.script << ": " << r.output;
    }
}

}  // namespace

/*
 * Runs the real executable with different command lines and checks its exit status, its output and
 * its log file. The statuses told apart are 0 for a clean run, 1 for a failed script, 2 for
 * refused arguments and 3 for an unusable data folder. Each test has its own temporary data
 * folder, so no run inherits another test's saved state.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <string>

#include "engine/resources/resources.h"
#include "support/run_app.h"
#include "support/temp_dir.h"

namespace {

using Run = test_support::AppRun;

Run sleuth(const std::string& args) {
    return test_support::runApp(args);
}

class App : public ::testing::Test {
  protected:
    test_support::TempFolder dir;
    // The fixed frame time and seed make runs repeatable, and the test content replaces the
    // bundled case.
    std::string common() {
        return "--headless --frame-time 0.0333 --seed 3 --data-dir " + dir.str() + " --content " +
               SLEUTH_TEST_DATA_DIR "/content";
    }
};

TEST_F(App, HeadlessFramesExitCleanlyAndLogTheSceneToAFile) {
    auto r = sleuth(common() + " --frames 60");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("scene loaded: boot"), std::string::npos) << r.output;
    // The same message has to reach both the captured output and sleuth.log in the data folder.
    auto log = engine::readFile(dir.file("sleuth.log"));
    ASSERT_TRUE(log);
    EXPECT_NE(log->find("scene loaded: boot"), std::string::npos);
}

TEST_F(App, ScriptFailureExitsNonZeroNamingTheLine) {
    test_support::writeFile(dir.file("ok.txt"), "wait 0.1\nexpect-visible Canvas_ui\nquit\n");
    test_support::writeFile(dir.file("bad.txt"), "wait 0.1\n\nexpect-visible Canvas_ui/nowhere\n");
    auto ok = sleuth(common() + " --script " + dir.file("ok.txt"));
    EXPECT_EQ(ok.status, 0) << ok.output;
    auto bad = sleuth(common() + " --script " + dir.file("bad.txt"));
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("line 3"), std::string::npos) << bad.output;
}

TEST_F(App, AnyLanguageTagRunsAndAnUnknownOneIsNamedWithTheSupportedOnes) {
    struct Case {
        const char* tag;
        bool diagnosed;
    };
    for (Case c : {Case{"zh-CN", false}, Case{"zh-TW", false}, Case{"ja", false}, Case{"en", false},
                   Case{"fr", true}, Case{"xx-YY", true}, Case{"!!", true}}) {
        auto r = sleuth(common() + " --frames 2 --lang " + c.tag);
        EXPECT_EQ(r.status, 0) << c.tag << ": " << r.output;
        // Both the refused tag and the list of supported ones must appear. Comparing the result
        // with c.diagnosed also demands that supported tags cause no such message.
        bool named = r.output.find("--lang '" + std::string(c.tag) + "'") != std::string::npos &&
                     r.output.find("zh-CN, zh-TW, ja, en") != std::string::npos;
        EXPECT_EQ(named, c.diagnosed) << c.tag << ": " << r.output;
    }
}

// A data folder that cannot be used is no clean run: the headless run says so and exits 3.
TEST_F(App, AnUnusableDataFolderFailsTheHeadlessRun) {
    test_support::writeFile(dir.file("plain"), "a file\n");
    // The first path is an ordinary file and the second lies beneath that file, so neither can
    // serve as a folder.
    for (const std::string& folder : {dir.file("plain"), dir.file("plain/below")}) {
        auto r = sleuth("--headless --frames 40 --data-dir " + folder);
        EXPECT_EQ(r.status, 3) << folder << ": " << r.output;
        EXPECT_NE(r.output.find("the data folder " + folder + " cannot be used"), std::string::npos)
            << r.output;
    }
    // Neither "fresh" nor "fresh/new" exists yet, and that alone must not count as unusable.
    auto ok = sleuth("--headless --frames 40 --data-dir " + dir.file("fresh/new"));
    EXPECT_EQ(ok.status, 0) << ok.output;
}

TEST_F(App, BadArgumentsAreRefused) {
    // The list mixes missing values, values out of range, text in place of a number and an unknown
    // option. The last two entries give --shots without --headless, and --headless with no value
    // for --shots.
    for (const char* args :
         {"--frames", "--frames -3", "--bogus", "--frame-time 9", "--size 10", "--ads-fill 1.5",
          "--ads-fill x", "--ads-latency -1", "--shots out", "--headless --shots"}) {
        auto r = sleuth(args);
        EXPECT_EQ(r.status, 2) << args << ": " << r.output;
        EXPECT_NE(r.output.find("usage"), std::string::npos);
    }
}

}  // namespace

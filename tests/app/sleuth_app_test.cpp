/*
 * Runs the built app as a child process through the shell and judges it from outside, by its exit
 * status and the picture files it leaves. Each run gets a temporary folder as its data directory.
 * Pictures are asked for in two ways, by the --screenshot option and by a screenshot step in a
 * script, and both must also report failure.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "engine/sdl/surface.h"
#include "tests/engine/render/scene_fixture.h"

namespace {

// The shell receives args unquoted, so paths in them must hold no spaces. std::system waits for
// the app to end, which is why callers can read its files straight afterwards.
int run(const std::string& args) {
    std::string cmd = std::string(SLEUTH_APP_PATH) + " " + args + " --quiet";
    return std::system(cmd.c_str());
}

// Distinct colours in a sample of the picture's pixels.
std::size_t colours(SDL_Surface* s) {
    // Steps of 7 keep the scan short: a 667x375 picture gives 96 columns by 54 rows, 5184 samples.
    std::set<std::uint32_t> seen;
    for (int y = 0; y < s->h; y += 7)
        for (int x = 0; x < s->w; x += 7) {
            SDL_Color c = engine::sdl::pixelAt(s, x, y);
            // Alpha is left out, so pixels that differ in alpha alone count as one colour.
            seen.insert(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
        }
    return seen.size();
}

TEST(SleuthApp, HeadlessScreenshotOfTheLastFrame) {
    render_test::TempFolder dir;
    std::string png = dir.file("last.png");
    ASSERT_EQ(run("--headless --scene demo --frames 30 --size 667x375 --screenshot " + png +
                  " --data-dir " + dir.str()),
              0);
    engine::sdl::SurfacePtr s = engine::sdl::toRgba(IMG_Load(png.c_str()));
    ASSERT_TRUE(s) << IMG_GetError();
    EXPECT_EQ(s->w, 667);
    EXPECT_EQ(s->h, 375);
    // More than four colours tells a drawn scene from a flat fill.
    EXPECT_GT(colours(s.get()), 4u);
}

TEST(SleuthApp, ScriptScreenshotsWorkHeadless) {
    render_test::TempFolder dir;
    std::string script = dir.file("shots.txt");
    std::ofstream(script) << "wait 0.1\nscreenshot " << dir.file("a.png") << "\nwait 0.1\n"
                          << "screenshot " << dir.file("b.png") << "\n";
    ASSERT_EQ(run("--headless --script " + script + " --data-dir " + dir.str()), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("a.png")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("b.png")));
}

TEST(SleuthApp, ScreenshotsGoIntoFoldersMadeForThem) {
    render_test::TempFolder dir;
    std::string script = dir.file("shots.txt");
    std::ofstream(script) << "wait 0.1\nscreenshot " << dir.file("new/deeper/a.png") << "\n";
    ASSERT_EQ(run("--headless --script " + script + " --screenshot " + dir.file("other/b.png") +
                  " --data-dir " + dir.str()),
              0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("new/deeper/a.png")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("other/b.png")));
}

TEST(SleuthApp, AScreenshotThatCannotBeWrittenFailsTheRun) {
    render_test::TempFolder dir;
    // A regular file stands where a folder is needed, so nothing can be created below plain/.
    std::ofstream(dir.file("plain")) << "a file, not a folder\n";
    EXPECT_NE(run("--headless --frames 1 --screenshot " + dir.file("plain/x.png") + " --data-dir " +
                  dir.str()),
              0);
    std::string script = dir.file("shot.txt");
    std::ofstream(script) << "screenshot " << dir.file("plain/y.png") << "\n";
    EXPECT_NE(run("--headless --script " + script + " --data-dir " + dir.str()), 0);
}

TEST(SleuthApp, WindowModeScreenshot) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    render_test::TempFolder dir;
    std::string png = dir.file("window.png");
    ASSERT_EQ(run("--scene demo --frames 5 --screenshot " + png + " --data-dir " + dir.str()), 0);
    engine::sdl::SurfacePtr s = engine::sdl::toRgba(IMG_Load(png.c_str()));
    ASSERT_TRUE(s) << IMG_GetError();
    // No --size is passed, so this is the width the app picks by itself.
    EXPECT_EQ(s->w, 1334);
    EXPECT_GT(colours(s.get()), 4u);
}

}  // namespace

/*
 * Carries out the modes the program can run in: headless, in a window, or as a check of the
 * content. Both running modes share the play script code and the renderer options, so a script
 * behaves alike in either and only the source of its screenshots differs. The check gathers
 * findings from the engine, the game and the font into one list and prints them. Each mode returns
 * the process exit code, and an earlier failure keeps its code when a later step fails as well.
 */
#include "app/run_modes.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/author_shortcuts.h"
#include "engine/app/content_lint.h"
#include "engine/app/panel_shots.h"

#include "engine/app/runtime.h"
#include "engine/app/script.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/font_locator.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/sdl/glyph_check.h"
#include "engine/sdl/headless_screenshots.h"
#include "engine/sdl/run_windowed.h"
#include "engine/sdl/sdl_platform.h"
#include "game/lint/case_check.h"
#include "game/lint/text_ids.h"
#include "game/resource_names.h"

namespace app {

namespace {

constexpr float kDefaultFrameTime = 1.0f / 30;
// An exit code apart from the 1 and 2 of other failures, so a caller can tell that the run itself
// went well but was not saved.
constexpr int kUnusableDataFolder = 3;
// The one playable case.
constexpr int kLintedCase = 1;

// Returns 2 when the script cannot be loaded, 1 when a step fails and 0 when all pass.
int playScript(engine::Runtime& runtime, const std::string& file, float frameTime,
               const engine::ScriptRunner::ScreenshotWriter& screenshot) {
    std::string error;
    auto steps = engine::loadScript(file, error);
    if (!steps) {
        runtime.log().error(error);
        return 2;
    }
    engine::ScriptRunner runner(runtime, frameTime, screenshot);
    // Must come before run, or the script's warp, give and event steps would have no command
    // behind them.
    addAuthorSteps(runner, runtime);
    auto result = runner.run(*steps);
    if (!result.ok) {
        runtime.log().error(file, ": ", result.message);
        return 1;
    }
    runtime.log().info(file, ": all steps passed");
    return 0;
}

engine::sdl::RendererOptions rendererOptions(const CommandLine& cl) {
    engine::sdl::RendererOptions o;
    o.font = cl.font;
    // The game's bitmap fonts are laid out as its run-time font builder does: every glyph starts
    // at the line top.
    o.bitmapFontsIgnoreYOffset = true;
    return o;
}

// Every character of the tables' texts that the font the game draws with has no glyph for.
std::vector<std::string> fontProblems(engine::Runtime& runtime, const CommandLine& cl) {
    std::vector<std::string> problems;
    engine::FontSearch search;
    search.setting = engine::fontSetting(cl.font);
    std::string font = engine::locateDefaultFont(search, runtime.log());
    // Without a font there is nothing to compare the texts with, so this becomes the single
    // problem reported.
    if (font.empty()) return {"no TrueType font found to draw the texts with"};
    auto texts = game::lint::tableTexts(runtime.world());
    // Filled in the order of texts, so an index into strings also finds the entry in texts;
    // firstText below relies on that.
    std::vector<std::string> strings;
    for (const auto& t : texts)
        strings.push_back(t.text);
    std::string error;
    auto missing = engine::sdl::missingGlyphs(font, strings, error);
    if (!error.empty()) return {"cannot open the font " + font + ": " + error};
    for (const auto& m : missing) {
        // Room for "U+" and the eight hex digits a 32-bit value can need. Short codes are padded
        // to four digits: 0x41 prints as U+0041.
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", unsigned(m.character));
        problems.push_back(texts[m.firstText].where + ": the font " + font + " cannot draw " +
                           code + " (first use: \"" + texts[m.firstText].text + "\")");
    }
    return problems;
}

// The case's scene panels and close-ups sit on the page root; the panel loader's overlays (the
// ending, notices, dialogue over the interface) on the interface root, all under one name.
std::unique_ptr<engine::PanelShots> startPanelShots(engine::Runtime& runtime,
                                                    const std::string& folder,
                                                    engine::PanelShots::Writer writer) {
    engine::PanelShotSettings s;
    s.folder = folder;
    s.pageRoots = {"Canvas_scene/PanelRoot"};
    s.overlayRoots = {"Canvas_ui/Root"};
    s.sharedName = "PanelManager";
    return std::make_unique<engine::PanelShots>(runtime.world(), s, std::move(writer));
}

void reportPanelShots(engine::Runtime& runtime, const engine::PanelShots& shots) {
    runtime.log().info("panel pictures: ", shots.written().size(), " written");
    // Joins the names into one line, with the separator put before each name but the first: a and
    // b give "a, b".
    std::string missed;
    for (const auto& name : shots.missed())
        missed += (missed.empty() ? "" : ", ") + name;
    if (!missed.empty())
        runtime.log().warn("panels left before they settled, not pictured: ", missed);
}

}  // namespace

std::unique_ptr<engine::Platform> makePlatform(const CommandLine& cl) {
    if (cl.headless) {
        engine::HeadlessPlatform::Settings s;
        s.language = cl.language;
        s.dataDir = cl.dataDir;
        // This setting is a plain value, so it is overwritten only when the option was given; the
        // window's platform below takes the optional as it is.
        if (cl.online) s.reachable = *cl.online;
        return std::make_unique<engine::HeadlessPlatform>(s);
    }
    engine::sdl::SdlPlatform::Settings s;
    s.language = cl.language;
    s.dataDir = cl.dataDir;
    s.reachable = cl.online;
    return std::make_unique<engine::sdl::SdlPlatform>(s);
}

int runHeadless(engine::Runtime& runtime, const CommandLine& cl) {
    // Made before the panel pictures, which use its writer, and so destroyed after them.
    engine::sdl::HeadlessScreenshots shots(runtime, cl.width, cl.height, rendererOptions(cl));
    std::unique_ptr<engine::PanelShots> panelShots;
    if (!cl.shots.empty()) panelShots = startPanelShots(runtime, cl.shots, shots.writer());
    float frameTime = cl.frameTime.value_or(kDefaultFrameTime);
    int code = 0;
    // A script decides the length of the run itself; --frames is not looked at then.
    if (!cl.script.empty()) {
        code = playScript(runtime, cl.script, frameTime, shots.writer());
    } else {
        // Without --frames, 60 frames at the default 1/30 s make two seconds of game time. A quit
        // request ends the loop early.
        int frames = cl.frames.value_or(60);
        for (int i = 0; i < frames && !runtime.quitRequested(); ++i)
            runtime.step(frameTime);
    }
    if (panelShots) reportPanelShots(runtime, *panelShots);
    std::string error;
    // The picture is taken even after a failed script, to show where it stopped. If writing it
    // fails too, the script's code is kept: 2 stays 2, and 0 becomes 1.
    if (!cl.screenshot.empty() && !shots.write(cl.screenshot, error)) {
        runtime.log().error("screenshot ", cl.screenshot, ": ", error);
        return code ? code : 1;
    }
    // Looked at only when all else went well, so this code does not hide an earlier failure.
    if (code == 0 && !runtime.dataFolderProblem().empty()) {
        runtime.log().error("nothing of this run was saved: the data folder ",
                            runtime.platform().dataDir(), " cannot be used");
        return kUnusableDataFolder;
    }
    return code;
}

int runWindow(engine::Runtime& runtime, const CommandLine& cl) {
    engine::sdl::WindowOptions o;
    o.window.width = cl.width;
    o.window.height = cl.height;
    o.window.renderer = rendererOptions(cl);
    // An option not given is passed on as 0, the same as --frames 0.
    o.frames = cl.frames.value_or(0);
    // Stays optional here, while a script below falls back to the default, because its runner
    // needs a definite frame time.
    o.frameTime = cl.frameTime;
    o.screenshot = cl.screenshot;
#ifndef SLEUTH_RELEASE
    o.inspector = true;  // for authors; a player's build has none
#endif
    if (cl.script.empty()) return engine::sdl::runWindowed(runtime, o);
    float frameTime = cl.frameTime.value_or(kDefaultFrameTime);
    // The callback refers to this call's own variables, so it must not be kept after runWindow
    // returns.
    return engine::sdl::runWindowed(
        runtime, o, [&](const engine::ScriptRunner::ScreenshotWriter& screenshot) {
            return playScript(runtime, cl.script, frameTime, screenshot);
        });
}

namespace {

// An unreadable file gives an empty list, the same as an empty file; runLint tests for that first
// so it can report it.
std::vector<std::string> acceptedLines(const std::string& file) {
    std::vector<std::string> lines;
    auto text = engine::readFile(file);
    if (!text) return lines;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        // Line endings of \r\n leave a \r behind after getline. It goes together with trailing
        // spaces, since either would keep a line from matching its target.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        // Blank lines and lines starting with # are left out, so the file can carry remarks.
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

}  // namespace

int runLint(engine::Runtime& runtime, const CommandLine& cl) {
    const std::string& acceptFile = cl.lintAccept;
    // Keeps log messages off the console, where they would mix with the printed findings.
    runtime.log().setEcho(false);
    engine::LintReport report = engine::lintContent(runtime.world());
    if (!acceptFile.empty()) {
        if (!engine::readFile(acceptFile)) {
            std::printf("cannot read %s\n", acceptFile.c_str());
            return 1;
        }
        for (const auto& fixed : engine::acceptSmallTargets(report, acceptedLines(acceptFile)))
            std::printf("note: %s is no longer a small tap target; take it off %s\n", fixed.c_str(),
                        acceptFile.c_str());
    }
    // The case's own checks: whether it can be finished, its texts and walkthrough.
    std::vector<std::string> notes, gaps;
    // Sorts each finding by level. Those added to report.problems make the check fail; gaps and
    // notes are only printed.
    for (const auto& f : game::lint::checkCase(runtime.world(), kLintedCase)) {
        using L = game::lint::Finding::Level;
        (f.level == L::Problem ? report.problems
         : f.level == L::Gap   ? gaps
                               : notes)
            .push_back(f.text);
    }
    // Added before the printing below, so that the font's problems are in both the list and the
    // total.
    for (const auto& p : fontProblems(runtime, cl))
        report.problems.push_back(p);
    for (const auto& p : report.problems)
        std::printf("%s\n", p.c_str());
    std::printf("%d files checked, %zu problems\n", report.files, report.problems.size());
    if (!notes.empty()) std::printf("\nnotes: %zu\n", notes.size());
    for (const auto& n : notes)
        std::printf("  %s\n", n.c_str());
    // Texts a language still lacks: listed, not failed on.
    std::printf("\ntexts without a row in some language: %zu\n", gaps.size());
    for (const auto& g : gaps)
        std::printf("  %s\n", g.c_str());
    // Names the code asks for that later work has still to add: listed, not failed on.
    auto missing = game::missingCodeResources(runtime.world().resources());
    std::printf("\nloaded by name in the code, not in the content yet: %zu\n", missing.size());
    // Names are printed by length and pointer, so they need no terminating null.
    for (const auto& r : missing)
        std::printf("  %.*s (%.*s, %.*s)\n", int(r.path.size()), r.path.data(),
                    int(game::kindName(r.kind).size()), game::kindName(r.kind).data(),
                    int(r.loadedBy.size()), r.loadedBy.data());
    // The problems alone decide the result; a run with gaps, notes or missing names still returns
    // 0.
    return report.problems.empty() ? 0 : 1;
}

}  // namespace app

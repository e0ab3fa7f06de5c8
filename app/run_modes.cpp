#include "app/run_modes.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/author_shortcuts.h"
#include "engine/app/content_lint.h"

#include "engine/app/runtime.h"
#include "engine/app/script.h"
#include "engine/platform/headless_platform.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/sdl/headless_screenshots.h"
#include "engine/sdl/run_windowed.h"
#include "engine/sdl/sdl_platform.h"
#include "game/resource_names.h"

namespace app {

namespace {

constexpr float kDefaultFrameTime = 1.0f / 30;
constexpr int kUnusableDataFolder = 3;

int playScript(engine::Runtime& runtime, const std::string& file, float frameTime,
               const engine::ScriptRunner::ScreenshotWriter& screenshot) {
    std::string error;
    auto steps = engine::loadScript(file, error);
    if (!steps) {
        runtime.log().error(error);
        return 2;
    }
    engine::ScriptRunner runner(runtime, frameTime, screenshot);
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

}  // namespace

std::unique_ptr<engine::Platform> makePlatform(const CommandLine& cl) {
    if (cl.headless) {
        engine::HeadlessPlatform::Settings s;
        s.language = cl.language;
        s.dataDir = cl.dataDir;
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
    engine::sdl::HeadlessScreenshots shots(runtime, cl.width, cl.height, rendererOptions(cl));
    float frameTime = cl.frameTime.value_or(kDefaultFrameTime);
    int code = 0;
    if (!cl.script.empty()) {
        code = playScript(runtime, cl.script, frameTime, shots.writer());
    } else {
        int frames = cl.frames.value_or(60);
        for (int i = 0; i < frames && !runtime.quitRequested(); ++i)
            runtime.step(frameTime);
    }
    std::string error;
    if (!cl.screenshot.empty() && !shots.write(cl.screenshot, error)) {
        runtime.log().error("screenshot ", cl.screenshot, ": ", error);
        return code ? code : 1;
    }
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
    o.frames = cl.frames.value_or(0);
    o.frameTime = cl.frameTime;
    o.screenshot = cl.screenshot;
#ifndef SLEUTH_RELEASE
    o.inspector = true;  // for authors; a player's build has none
#endif
    if (cl.script.empty()) return engine::sdl::runWindowed(runtime, o);
    float frameTime = cl.frameTime.value_or(kDefaultFrameTime);
    return engine::sdl::runWindowed(
        runtime, o, [&](const engine::ScriptRunner::ScreenshotWriter& screenshot) {
            return playScript(runtime, cl.script, frameTime, screenshot);
        });
}

namespace {

std::vector<std::string> acceptedLines(const std::string& file) {
    std::vector<std::string> lines;
    auto text = engine::readFile(file);
    if (!text) return lines;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

}  // namespace

int runLint(engine::Runtime& runtime, const std::string& acceptFile) {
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
    for (const auto& p : report.problems)
        std::printf("%s\n", p.c_str());
    std::printf("%d files checked, %zu problems\n", report.files, report.problems.size());
    // Names the code asks for that later work has still to add: listed, not failed on.
    auto missing = game::missingCodeResources(runtime.world().resources());
    std::printf("\nloaded by name in the code, not in the content yet: %zu\n", missing.size());
    for (const auto& r : missing)
        std::printf("  %.*s (%.*s, %.*s)\n", int(r.path.size()), r.path.data(),
                    int(game::kindName(r.kind).size()), game::kindName(r.kind).data(),
                    int(r.loadedBy.size()), r.loadedBy.data());
    return report.problems.empty() ? 0 : 1;
}

}  // namespace app

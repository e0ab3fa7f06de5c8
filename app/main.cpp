#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "engine/app/runtime.h"
#include "engine/app/script.h"
#include "engine/audio/headless_audio.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "game/register_components.h"

namespace {

constexpr float kDefaultFrameTime = 1.0f / 30;

int runScript(engine::Runtime& runtime, const app::CommandLine& cl, float frameTime) {
    auto source = engine::readFile(cl.script);
    if (!source) {
        runtime.log().error("cannot read script ", cl.script);
        return 2;
    }
    std::string error;
    auto steps = engine::parseScript(*source, error);
    if (!steps) {
        runtime.log().error(cl.script, ": ", error);
        return 2;
    }
    engine::ScriptRunner runner(runtime, frameTime);
    auto result = runner.run(*steps);
    if (!result.ok) {
        runtime.log().error(cl.script, ": ", result.message);
        return 1;
    }
    runtime.log().info(cl.script, ": all steps passed");
    return 0;
}

int runHeadless(engine::Runtime& runtime, const app::CommandLine& cl) {
    float frameTime = cl.frameTime.value_or(kDefaultFrameTime);
    if (!cl.script.empty()) return runScript(runtime, cl, frameTime);
    int frames = cl.frames.value_or(60);
    for (int i = 0; i < frames && !runtime.quitRequested(); ++i)
        runtime.step(frameTime);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = app::parseCommandLine(argc, argv, error);
    if (!cl) {
        std::fprintf(stderr, "sleuth: %s\n%s", error.c_str(), app::usage());
        return 2;
    }
    if (cl->help) {
        std::fputs(app::usage(), stdout);
        return 0;
    }
    engine::HeadlessPlatform::Settings settings;
    settings.language = cl->language;
    settings.dataDir = cl->dataDir;
    if (cl->online) settings.reachable = *cl->online;
    engine::RuntimeOptions options;
    if (!cl->contentDir.empty()) options.contentDir = cl->contentDir;
    if (!cl->scene.empty()) options.bootScene = cl->scene;
    options.seed = cl->seed;
    options.logEcho = !cl->quiet;
    engine::Runtime runtime(options, std::make_unique<engine::HeadlessPlatform>(settings),
                            game::registerComponents, engine::makeHeadlessAudio);
    if (!runtime.start()) return 1;
    return runHeadless(runtime, *cl);
}

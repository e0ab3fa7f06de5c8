/*
 * Takes the program from its arguments to its exit code. The parsed options first choose the
 * platform and audio that the runtime is built on; then the runtime is started, the author options
 * are applied, and a headless or windowed run takes over and supplies the exit code. A stage that
 * fails ends the program before the next one begins.
 */
#include <cstdio>

#include "app/author_shortcuts.h"
#include "app/command_line.h"
#include "app/language_option.h"
#include "app/run_modes.h"
#include "engine/app/runtime.h"
#include "engine/audio/headless_audio.h"
#include "engine/platform/platform.h"
#include "engine/sdl/sdl_audio.h"
#include "game/level/content_watch.h"
#include "game/register_components.h"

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
    engine::RuntimeOptions options;
    // An option left empty keeps the runtime's default.
    if (!cl->contentDir.empty()) options.contentDir = cl->contentDir;
    if (!cl->scene.empty()) options.bootScene = cl->scene;
    options.seed = cl->seed;
    options.logEcho = !cl->quiet;
    options.ads = cl->ads;
    // A window plays sound; a headless run keeps the clock of its clips without a device.
    engine::Runtime::AudioFactory audio = engine::makeHeadlessAudio;
    if (!cl->headless) audio = engine::sdl::makeAudio;
    engine::Runtime runtime(options, app::makePlatform(*cl), game::registerComponents, audio);
    runtime.platform().setSafeArea(cl->safeArea);
    if (!cl->language.empty()) app::checkLanguageOption(cl->language, runtime.log());
    if (cl->lint) return app::runLint(runtime, cl->lintAccept);
    if (!runtime.start()) return 1;
    if (!app::applyAuthorShortcuts(runtime, *cl)) return 2;
    auto recording = app::startRecording(runtime, *cl);
    // A null recording can also mean that none was asked for, so the option is tested too.
    if (!cl->record.empty() && !recording) return 2;
    // Declared after the runtime, as the recording is, so both are destroyed before the world they
    // were given.
    std::unique_ptr<game::ContentWatch> watch;
    if (cl->watch) watch = std::make_unique<game::ContentWatch>(runtime.world());
    return cl->headless ? app::runHeadless(runtime, *cl) : app::runWindow(runtime, *cl);
}

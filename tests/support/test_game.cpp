/*
 * Builds a headless runtime from the options and steps it by a fixed frame time.
 */
#include "support/test_game.h"

namespace test_support {

TestGame::TestGame(Options o) : frameTime_(o.frameTime) {
    if (o.dataDir.empty()) {
        temp_ = std::make_unique<TempFolder>();
        dataDir_ = temp_->str();
    } else {
        dataDir_ = o.dataDir;
    }
    engine::HeadlessPlatform::Settings settings;
    settings.language = o.language;
    settings.dataDir = dataDir_;
    auto platform = std::make_unique<engine::HeadlessPlatform>(settings);
    // Taken before the move below: the runtime gets the ownership, and platform() keeps using this
    // raw pointer.
    platform_ = platform.get();
    engine::RuntimeOptions ro;
    ro.contentDir = o.contentDir;
    ro.seed = o.seed;
    ro.logEcho = false;
    engine::Runtime::AudioFactory makeAudio;
    // Without headlessAudio the factory stays empty and audio_ stays null.
    if (o.headlessAudio)
        makeAudio = [this](engine::Log& log) {
            auto audio = std::make_unique<engine::HeadlessAudio>(log);
            audio_ = audio.get();
            return audio;
        };
    runtime_ =
        std::make_unique<engine::Runtime>(ro, std::move(platform), o.registerComponents, makeAudio);
    script_ = std::make_unique<engine::ScriptRunner>(*runtime_, frameTime_);
}

void TestGame::frames(int n) {
    // At the default frame time, 30 steps advance about one second; zero or a negative count does
    // nothing.
    for (int i = 0; i < n; ++i) runtime_->step(frameTime_);
}

}  // namespace test_support

#pragma once

#include <memory>
#include <string>

#include "engine/app/runtime.h"
#include "engine/app/script.h"
#include "engine/audio/headless_audio.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/world.h"
#include "support/temp_dir.h"

namespace test_support {

// A headless runtime on a fresh data folder, stepped by hand at a fixed frame time.
class TestGame {
public:
    struct Options {
        std::string contentDir = SLEUTH_TEST_DATA_DIR "/content";
        engine::Runtime::RegisterComponents registerComponents;
        std::string language = "en-US";
        std::uint64_t seed = 1;
        std::string dataDir;  // "" : a fresh temporary folder
        float frameTime = 1.0f / 30;
        bool headlessAudio = false;  // a silent clock-driven sound backend instead of none
    };
    TestGame() : TestGame(Options{}) {}
    explicit TestGame(Options options);
    explicit TestGame(engine::Runtime::RegisterComponents components)
        : TestGame(withComponents(std::move(components))) {}
    static Options withComponents(engine::Runtime::RegisterComponents components) {
        Options o;
        o.registerComponents = std::move(components);
        return o;
    }

    engine::Runtime& runtime() { return *runtime_; }
    engine::World& world() { return runtime_->world(); }
    engine::Log& log() { return runtime_->log(); }
    engine::HeadlessPlatform& platform() { return *platform_; }
    // Null unless the options asked for it.
    engine::HeadlessAudio* audio() { return audio_; }
    engine::ScriptRunner& script() { return *script_; }
    const std::string& dataDir() const { return dataDir_; }

    void frames(int n);
    void wait(float seconds) { script_->wait(seconds); }
    // Taps like a player: fails (with the reason) when the node is missing, hidden or covered.
    engine::ScriptResult tap(const std::string& path) { return script_->tap(path); }

private:
    std::unique_ptr<TempFolder> temp_;
    std::string dataDir_;
    float frameTime_;
    engine::HeadlessPlatform* platform_ = nullptr;
    engine::HeadlessAudio* audio_ = nullptr;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::ScriptRunner> script_;
};

}  // namespace test_support

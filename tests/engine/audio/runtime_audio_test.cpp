/*
 * Checks that a Runtime builds its audio through the factory it is given, shares it with its
 * world, and advances it with each step. The headless backend makes the timing exact, since its
 * clock follows the step lengths.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/runtime.h"
#include "engine/audio/headless_audio.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/world.h"

namespace {

TEST(RuntimeAudio, FactoryReportsIntoTheRuntimesLogAndFramesDriveTheClock) {
    engine::RuntimeOptions options;
    options.contentDir = SLEUTH_TEST_DATA_DIR;
    options.logEcho = false;
    options.logFile = false;
    engine::HeadlessPlatform::Settings settings;
    settings.dataDir = testing::TempDir() + "/runtime_audio";
    engine::Log* given = nullptr;
    engine::Runtime runtime(options, std::make_unique<engine::HeadlessPlatform>(settings), nullptr,
                            [&given](engine::Log& log) {
                                given = &log;
                                return engine::makeHeadlessAudio(log);
                            });
    // The factory must get the runtime's own log, or audio messages would land elsewhere.
    EXPECT_EQ(given, &runtime.log());
    ASSERT_NE(runtime.audio(), nullptr);
    EXPECT_EQ(runtime.world().audio(), runtime.audio());

    int voice =
        runtime.audio()->play(std::string(SLEUTH_TEST_DATA_DIR) + "/audio/beep.wav", false, 1);
    // beep.wav lasts 0.1 s, so it is still playing at 0.05 s and over at 0.11 s.
    runtime.step(0.05f);
    EXPECT_TRUE(runtime.audio()->isPlaying(voice));
    runtime.step(0.06f);
    EXPECT_FALSE(runtime.audio()->isPlaying(voice));
}

}  // namespace

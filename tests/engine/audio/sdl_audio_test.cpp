/*
 * Runs SdlAudio against SDL's dummy driver, which needs no sound card, and checks voices,
 * channels, volumes and error reports. Clips end in real time here, so the tests poll with short
 * sleeps instead of stepping a clock. The last two tests cover makeAudio, which puts off opening a
 * device until the first sound and falls back to the silent clock when none opens. The driver is
 * chosen through an environment variable, so it must be set before a backend is opened.
 */
#include "engine/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/headless_audio.h"
#include "engine/audio/lazy_audio.h"
#include "engine/core/log.h"

namespace {

using engine::sdl::SdlAudio;

std::string clip(const std::string& name) {
    return std::string(SLEUTH_TEST_DATA_DIR) + "/audio/" + name;
}

// Chooses SDL's audio driver for this test and puts the previous choice back afterwards.
class ScopedAudioDriver {
  public:
    explicit ScopedAudioDriver(const char* driver) {
        // Copies the text, because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    // An unset variable is restored by unsetting it, since an empty value is not the same as none.
    ~ScopedAudioDriver() {
        if (previous_)
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    // A copy would restore the variable a second time, at a moment of its own.
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

  private:
    // Empty when the variable was not set before.
    std::optional<std::string> previous_;
};

// The dummy driver consumes sound in real time, so clips end on the wall clock.
class SdlAudioTest : public ::testing::Test {
  protected:
    SdlAudioTest() { log.setEcho(false); }

    // Updates the backend like a frame loop until `done` holds or a generous deadline passes.
    bool updateUntil(SdlAudio& audio, const std::function<bool()>& done) {
        // Five seconds is far longer than the clips waited for, so a slow machine does not fail
        // the test, while a voice that never ends cannot hang it.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // The sleep is what lets the clip play on, because the dummy driver follows real time
            // and not the 0.01 passed to update().
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            audio.update(0.01f);
        }
        return true;
    }

    // Set up before a test body opens its backend and restored after that backend, a local of the
    // body, is gone.
    ScopedAudioDriver driver{"dummy"};
    engine::Log log;
};

TEST_F(SdlAudioTest, WavAndOggPlayToTheirEnd) {
    SdlAudio audio(log);
    // Shows the last log line on failure, guarding against an empty log, where back() would be
    // undefined.
    ASSERT_TRUE(audio.open()) << (log.records().empty() ? "" : log.records().back().text);
    for (const char* file : {"beep.wav", "stereo.wav", "chime.ogg"}) {
        int voice = audio.play(clip(file), false, 1);
        ASSERT_GE(voice, 0) << file << ": "
                            << (log.records().empty() ? "" : log.records().back().text);
        EXPECT_TRUE(audio.isPlaying(voice)) << file;
        EXPECT_EQ(audio.busyChannelCount(), 1) << file;
        EXPECT_TRUE(updateUntil(audio, [&] { return !audio.isPlaying(voice); })) << file;
        // One more update gives the backend a chance to free the channel of the voice that has
        // just ended.
        audio.update(0.01f);
        EXPECT_EQ(audio.busyChannelCount(), 0) << file << ": its channel is free again";
    }
    EXPECT_EQ(audio.cachedClipCount(), 3u);
}

TEST_F(SdlAudioTest, ChannelsGrowWithOverlappingVoicesAndAreReused) {
    // Starts with two channels, so five voices at once force it to add more.
    SdlAudio audio(log, 2);
    ASSERT_TRUE(audio.open());
    ASSERT_EQ(audio.channelCount(), 2);
    std::vector<int> voices;
    for (int i = 0; i < 5; ++i)
        voices.push_back(audio.play(clip("beep.wav"), false, 1));
    EXPECT_GE(audio.channelCount(), 5);
    EXPECT_EQ(audio.busyChannelCount(), 5);
    for (int voice : voices)
        EXPECT_TRUE(audio.isPlaying(voice));

    // Waits for the channels and not just the voices, as the second round can reuse only channels
    // that are free.
    ASSERT_TRUE(updateUntil(audio, [&] { return audio.busyChannelCount() == 0; }));
    for (int voice : voices)
        EXPECT_FALSE(audio.isPlaying(voice));

    // Remembers the grown count. Five more voices must fit into it without adding a channel.
    int channels = audio.channelCount();
    for (int i = 0; i < 5; ++i)
        audio.play(clip("beep.wav"), false, 1);
    EXPECT_EQ(audio.channelCount(), channels) << "ended channels are taken again, not added";
}

TEST_F(SdlAudioTest, LoopStopAndVolume) {
    SdlAudio audio(log);
    ASSERT_TRUE(audio.open());
    int loop = audio.play(clip("beep.wav"), true, 0.5f);
    int once = audio.play(clip("beep.wav"), false, 1);
    // The mixer counts volume from 0 to 128, so 0.5 becomes 64 and 0.25 becomes 32. The 9.0 below
    // is held at 1 and gives 128.
    EXPECT_EQ(audio.mixerVolumeOf(loop), 64);
    audio.setVolume(loop, 0.25f);
    EXPECT_EQ(audio.mixerVolumeOf(loop), 32);
    audio.setVolume(loop, 9.0f);
    EXPECT_EQ(audio.mixerVolumeOf(loop), 128);

    // Both voices play the same clip and start together, so once this one ends the loop has run
    // through the clip about once too.
    ASSERT_TRUE(updateUntil(audio, [&] { return !audio.isPlaying(once); }));
    EXPECT_TRUE(audio.isPlaying(loop)) << "a looping voice outlives its clip";
    audio.stop(loop);
    EXPECT_FALSE(audio.isPlaying(loop));
    EXPECT_EQ(audio.busyChannelCount(), 0);
    // A stopped voice answers -1, which no real volume can be.
    EXPECT_EQ(audio.mixerVolumeOf(loop), -1);
    audio.stop(loop);  // stopping twice is harmless
}

TEST_F(SdlAudioTest, UndecodableClipIsReportedOnce) {
    SdlAudio audio(log);
    ASSERT_TRUE(audio.open());
    EXPECT_EQ(audio.play(clip("broken.wav"), false, 1), -1);
    // The failure is remembered per file: the second play is refused again but adds no log line.
    EXPECT_EQ(audio.play(clip("broken.wav"), false, 1), -1);
    EXPECT_EQ(log.count("cannot decode audio clip"), 1u);
    EXPECT_EQ(audio.busyChannelCount(), 0);
}

TEST(SdlAudioWithoutDevice, IsSilentAndFallsBackToTheClock) {
    // SDL has no driver of this name, so opening fails even on a machine with working sound.
    ScopedAudioDriver driver("sleuth-no-such-driver");
    engine::Log log;
    log.setEcho(false);
    {
        SdlAudio audio(log);
        EXPECT_FALSE(audio.open());
        // Opening again after a failure must neither succeed nor log a second time.
        EXPECT_FALSE(audio.open());
        EXPECT_EQ(log.records().size(), 1u) << "one diagnostic";
        EXPECT_TRUE(log.contains("sound is off"));
        // With no device, the calls are still allowed and play() answers -1.
        int voice = audio.play(clip("beep.wav"), false, 1);
        EXPECT_EQ(voice, -1);
        EXPECT_FALSE(audio.isPlaying(voice));
        audio.update(0.1f);
    }
    // In contrast to the bare SdlAudio above, the factory's result still gives a valid voice, so
    // code waiting for a sound to end keeps working.
    auto fallback = engine::sdl::makeAudio(log);
    EXPECT_GE(fallback->play(clip("beep.wav"), false, 1), 0) << "the silent clock plays it";
}

TEST(SdlAudioFactory, GivesTheMixerWhenADeviceOpens) {
    ScopedAudioDriver driver("dummy");
    engine::Log log;
    log.setEcho(false);
    auto audio = engine::sdl::makeAudio(log);
    // The factory returns a general audio pointer, and the cast reaches started(), which tells
    // whether a backend has been opened yet.
    auto* lazy = dynamic_cast<engine::LazyAudio*>(audio.get());
    ASSERT_NE(lazy, nullptr);
    // An update alone must not open the device, as a frame loop calls it long before any sound is
    // wanted.
    audio->update(0.1f);
    EXPECT_FALSE(lazy->started()) << "nothing is opened before the first sound";
    int voice = audio->play(clip("beep.wav"), false, 1);
    EXPECT_TRUE(lazy->started());
    EXPECT_TRUE(audio->isPlaying(voice));
}

}  // namespace

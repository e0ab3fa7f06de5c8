/*
 * Checks HeadlessAudio, which plays no sound but keeps voices alive for as long as their clips
 * would last. Time moves only through update(), so the tests step it by hand and need no waiting.
 * They play fixtures, advance the clock, and then ask which voices are still playing, what was
 * recorded and what was logged.
 */
#include "engine/audio/headless_audio.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace {

std::string clip(const std::string& name) {
    return std::string(SLEUTH_TEST_DATA_DIR) + "/audio/" + name;
}

class HeadlessAudioTest : public ::testing::Test {
  protected:
    HeadlessAudioTest() { log.setEcho(false); }
    // Must be declared before audio, which is built from it and has to be destroyed first.
    engine::Log log;
    engine::HeadlessAudio audio{log};
};

TEST_F(HeadlessAudioTest, VoicePlaysForItsClipsLength) {
    struct Case {
        const char* file;
        double seconds;
    };
    // Steps to just before the end and then just past it. For beep.wav that is 0.08 s, still
    // playing, and then 0.11 s, ended.
    for (const Case& c : {Case{"beep.wav", 0.1}, Case{"chime.ogg", 0.4}, Case{"long.wav", 1.5}}) {
        int voice = audio.play(clip(c.file), false, 1);
        ASSERT_GE(voice, 0) << c.file;
        audio.update(float(c.seconds) - 0.02f);
        EXPECT_TRUE(audio.isPlaying(voice)) << c.file << " ended early";
        audio.update(0.03f);
        EXPECT_FALSE(audio.isPlaying(voice)) << c.file << " outlived its clip";
    }
    EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(HeadlessAudioTest, LoopingVoicePlaysUntilStopped) {
    int voice = audio.play(clip("beep.wav"), true, 1);
    // Adds up to 30 s, about 300 times the clip's length, with each step longer than the clip
    // itself.
    for (int i = 0; i < 100; ++i)
        audio.update(0.3f);
    EXPECT_TRUE(audio.isPlaying(voice));
    audio.stop(voice);
    EXPECT_FALSE(audio.isPlaying(voice));
}

TEST_F(HeadlessAudioTest, RecordsWhatWasPlayedWithClampedVolumes) {
    int first = audio.play(clip("beep.wav"), false, 0.25f);
    // Volumes are held between 0 and 1, so 7.0 is recorded as 1 and the -1.0 below as 0.
    int second = audio.play(clip("long.wav"), true, 7.0f);
    audio.play(clip("stereo.wav"), false, -1.0f);
    ASSERT_EQ(audio.played().size(), 3u);
    EXPECT_EQ(audio.played()[0].voice, first);
    EXPECT_EQ(audio.played()[0].file, clip("beep.wav"));
    EXPECT_FALSE(audio.played()[0].loop);
    EXPECT_FLOAT_EQ(audio.played()[0].volume, 0.25f);
    EXPECT_TRUE(audio.played()[1].loop);
    EXPECT_FLOAT_EQ(audio.played()[1].volume, 1.0f);
    EXPECT_FLOAT_EQ(audio.played()[2].volume, 0.0f);

    audio.setVolume(second, 0.5f);
    EXPECT_EQ(audio.volumeOf(second), 0.5f);
    audio.stop(second);
    // A stopped voice has no volume at all, which differs from a volume of 0.
    EXPECT_EQ(audio.volumeOf(second), std::nullopt);
}

TEST_F(HeadlessAudioTest, UnreadableAndUnknownFiles) {
    EXPECT_EQ(audio.play(clip("missing.wav"), false, 1), -1);
    EXPECT_TRUE(log.contains("missing.wav: no such file"));

    int voice = audio.play(clip("broken.wav"), false, 1);
    ASSERT_GE(voice, 0) << "a clip of unknown format still keeps time";
    EXPECT_TRUE(log.contains("cannot tell the length of audio clip"));
    audio.update(0.9f);
    EXPECT_TRUE(audio.isPlaying(voice));
    audio.update(0.2f);
    EXPECT_FALSE(audio.isPlaying(voice));

    audio.play(clip("broken.wav"), false, 1);
    // The second play of the same file must not measure it again, so the warning is not repeated.
    EXPECT_EQ(log.count("cannot tell the length"), 1u) << "the length is cached per file";
}

TEST_F(HeadlessAudioTest, VoiceIdsAreNeverReused) {
    int first = audio.play(clip("beep.wav"), false, 1);
    audio.stop(first);
    int second = audio.play(clip("beep.wav"), false, 1);
    EXPECT_NE(first, second);
    EXPECT_FALSE(audio.isPlaying(first)) << "a stale id must not read as the new voice";
    // Stopping by a stale id must leave the newer voice alone, which would fail if ids were handed
    // out again.
    audio.stop(first);
    EXPECT_TRUE(audio.isPlaying(second));
    EXPECT_FALSE(audio.isPlaying(-1));
}

}  // namespace

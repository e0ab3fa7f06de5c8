/*
 * Checks music and effects through a headless audio device that records each voice with its file,
 * volume and loop flag. The fixture adds addMusicManager to a scene object, which brings the
 * shared manager with channel 0 for music and channel 1 for effects. An effect from
 * PlaySoundEffect that finds channel 1 busy plays on a temporary child node. Tests call the
 * manager or tap a button, let time pass in frames, and compare the recorded voices with the
 * channels and child nodes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/audio_manager.h"
#include "game/register_components.h"
#include "support/test_game.h"

using engine::Node;
using game::audioManager;

namespace {

// The device records full file names with their extension, while the manager is asked for clips by
// names such as "audio/long".
const std::string kClips = std::string(SLEUTH_TEST_DATA_DIR) + "/audio/";

test_support::TestGame::Options withSound() {
    test_support::TestGame::Options o;
    // Clips under "audio/": long 1.5 s, beep 0.1 s; the scene "next" to change scenes.
    o.contentDir = SLEUTH_TEST_DATA_DIR;
    o.registerComponents = game::registerComponents;
    // The fixture dereferences game.audio(), so the headless device has to be switched on here.
    o.headlessAudio = true;
    return o;
}

// A scene object with addMusicManager, and a button that plays "audio/long" as an effect.
class Sound : public ::testing::Test {
  protected:
    // Declared first because the two references below are taken from it.
    test_support::TestGame game{withSound()};
    engine::World& world = game.world();
    engine::HeadlessAudio& audio = *game.audio();
    Node* holder = nullptr;

    void SetUp() override {
        holder = world.createNode("sceneObj");
        holder->add<game::addMusicManager>();
        Node* canvas = world.createNode("Canvas_ui");
        canvas->setSize({1334, 750});
        canvas->add<engine::Canvas>();
        Node* button = world.createNode("btn", canvas);
        button->add<engine::Image>();
        button->add<engine::Button>()->onClick.add(
            [this] { manager().PlaySoundEffect("audio/long"); });
        game.frames(1);
    }
    // Relies on the manager made in SetUp; GetInstance returns null when there is none.
    audioManager& manager() { return *audioManager::GetInstance(world); }
    audioManager::ClassState& shared() { return audioManager::classState(world); }
    engine::AudioSource& channel(int i) { return *shared().myAS[std::size_t(i)]; }
    void tap() { ASSERT_TRUE(game.tap("Canvas_ui/btn").ok); }
    // Counts the nodes themselves, whereas TmpAudios is the manager's own list. Tests check both,
    // so that a finished channel leaves neither a node nor an entry behind.
    std::size_t temporaryChildren() const {
        std::size_t n = 0;
        for (Node* c : holder->children())
            n += c->name() == "TmpAudio";
        return n;
    }
};

// A plain test without the fixture, whose SetUp would already have made a manager.
TEST(SoundWithoutManager, RequestsFindNoManagerAndSayItOnce) {
    test_support::TestGame game{withSound()};
    EXPECT_EQ(audioManager::GetInstance(game.world()), nullptr);
    EXPECT_EQ(game.log().count("Audio NULLLLLLLLLLLLL"), 1u);
    EXPECT_EQ(game.world().find("audioManager"), nullptr) << "asking never makes one";
}

TEST_F(Sound, FirstAddMusicManagerMakesOnePersistentManagerWithTwoChannels) {
    ASSERT_NE(audioManager::GetInstance(world), nullptr);
    EXPECT_EQ(&manager().node(), holder);
    EXPECT_EQ(shared().myobj.get(), holder);
    EXPECT_EQ(&channel(0).node(), holder);
    EXPECT_EQ(&channel(1).node(), holder);
    EXPECT_NE(&channel(0), &channel(1));

    Node* later = world.createNode("laterScene");
    // A second addMusicManager, as a later scene would bring, must neither add a manager to its
    // own node nor move the existing one.
    later->add<game::addMusicManager>();
    EXPECT_EQ(later->get<audioManager>(), nullptr);
    EXPECT_EQ(&manager().node(), holder);

    ASSERT_TRUE(world.loadSceneNow("next"));
    EXPECT_NE(audioManager::GetInstance(world), nullptr) << "survives scene loads";
}

TEST_F(Sound, QuickTapsOverlapOnTemporaryChannelsThatGoOnceFinished) {
    // The first tap takes channel 1. The second and third find it busy and get a temporary channel
    // each, which makes three voices.
    tap();
    tap();
    tap();
    EXPECT_TRUE(channel(1).isPlaying());
    EXPECT_EQ(shared().TmpAudios.size(), 2u);
    EXPECT_EQ(temporaryChildren(), 2u);
    EXPECT_EQ(audio.playingCount(), 3u);
    for (auto& played : audio.played()) {
        EXPECT_EQ(played.file, kClips + "long.wav");
        EXPECT_FALSE(played.loop);
        EXPECT_FLOAT_EQ(played.volume, 0.6f);
    }

    // The clips last 1.5 s but did not start together, since each tap takes frames of its own.
    // After 1.45 s the second has ended and the third has not; another 0.1 s ends that one too.
    game.wait(1.45f);
    EXPECT_EQ(shared().TmpAudios.size(), 1u) << "the second tap's channel finished first";
    game.wait(0.1f);
    EXPECT_TRUE(shared().TmpAudios.empty());
    EXPECT_EQ(temporaryChildren(), 0u);

    tap();
    EXPECT_TRUE(channel(1).isPlaying());
    EXPECT_TRUE(shared().TmpAudios.empty()) << "a free effect channel takes the next effect";
}

TEST_F(Sound, MissingEffectClipIsSkippedWithoutAMessage) {
    // Cleared so that anything logged from here on comes from the missing clip.
    game.log().clear();
    manager().PlaySoundEffect("audio/none");
    EXPECT_TRUE(audio.played().empty());
    EXPECT_TRUE(game.log().records().empty());
}

TEST_F(Sound, MusicLoopsAtTheMusicVolumeAndTheSameMusicIsNotRestarted) {
    manager().PlayMainMuisc("audio/beep");
    ASSERT_EQ(audio.played().size(), 1u);
    EXPECT_TRUE(audio.played().back().loop);
    EXPECT_FLOAT_EQ(*audio.volumeOf(audio.played().back().voice), 0.4f);
    EXPECT_EQ(manager().PlayingMainAudioName, "audio/beep");

    // Five times the length of the 0.1 s clip, so music that still plays afterwards must be
    // looping.
    game.wait(0.5f);
    ASSERT_TRUE(world.loadSceneNow("next"));
    manager().PlayMainMuisc("audio/beep");  // the next scene asks for the same music
    // The same name restarts nothing, even after a scene change, so there is still one recorded
    // voice.
    EXPECT_EQ(audio.played().size(), 1u);
    EXPECT_TRUE(channel(0).isPlaying()) << "still looping";

    manager().PlayMainMuisc("audio/long");
    EXPECT_EQ(audio.played().back().file, kClips + "long.wav");
    EXPECT_EQ(audio.playingCount(), 1u) << "the earlier music stopped";
}

TEST_F(Sound, MissingMusicLeavesTheMusicChannelSilent) {
    manager().PlayMainMuisc("audio/beep");
    // A missing clip still stops the music before it, and its name is remembered as the current
    // one.
    manager().PlayMainMuisc("audio/none");
    EXPECT_FALSE(channel(0).isPlaying());
    EXPECT_EQ(manager().PlayingMainAudioName, "audio/none");
}

TEST_F(Sound, VolumeChangesLastForTheRunAndLeavePlayingTemporaryChannelsAlone) {
    manager().PlayMainMuisc("audio/beep");
    tap();
    tap();
    // The first tap took channel 1, so the last recorded voice belongs to the second tap's
    // temporary channel.
    int temporaryVoice = audio.played().back().voice;
    // True selects the music volume and false the effect volume.
    manager().SetVolume(0, true);
    manager().SetVolume(0.2f, false);
    EXPECT_EQ(audio.volumeOf(audio.played().front().voice), 0.0f);
    EXPECT_FLOAT_EQ(channel(1).volume(), 0.2f);
    // A temporary channel keeps the 0.6 it started with; the new 0.2 reaches channel 1 and effects
    // started later.
    EXPECT_FLOAT_EQ(*audio.volumeOf(temporaryVoice), 0.6f);
    EXPECT_EQ(manager().GetVolume(true), 0.0f);
    EXPECT_FLOAT_EQ(manager().GetVolume(false), 0.2f);
    tap();
    EXPECT_FLOAT_EQ(audio.played().back().volume, 0.2f);
    manager().PlayMainMuisc("audio/long");
    EXPECT_EQ(audio.volumeOf(audio.played().back().voice), 0.0f)
        << "new music keeps the chosen volume";

    // A second game stands for the next run and must start from 0.4 and 0.6 again. It is built
    // while the first still exists, so it also shows that the volumes belong to a world and not to
    // the process.
    test_support::TestGame nextRun{withSound()};
    nextRun.world().createNode("sceneObj")->add<game::addMusicManager>();
    audioManager* fresh = audioManager::GetInstance(nextRun.world());
    ASSERT_NE(fresh, nullptr);
    EXPECT_FLOAT_EQ(fresh->GetVolume(true), 0.4f);
    EXPECT_FLOAT_EQ(fresh->GetVolume(false), 0.6f);
}

TEST_F(Sound, SingleEffectLoopsOnTheEffectChannelUntilStopped) {
    manager().PlaySingleSoundEffect("audio/beep", true);
    game.wait(0.5f);
    EXPECT_TRUE(channel(1).isPlaying());
    // Unlike PlaySoundEffect, this replaces what channel 1 plays and does not overlap it, so one
    // voice is left.
    manager().PlaySingleSoundEffect("audio/long", false);
    EXPECT_EQ(audio.playingCount(), 1u) << "cuts off what the channel played";
    manager().PlaySingleSoundEffect("audio/beep", true);
    manager().StopLoopSoundEffect();
    EXPECT_FALSE(channel(1).isPlaying());
    // Stopping also clears the loop flag, so that it is not left set on the channel for a later
    // effect.
    EXPECT_FALSE(channel(1).loop());
}

TEST_F(Sound, ChannelsCanBeStoppedAndStartedAgainByIndex) {
    manager().PlayMainMuisc("audio/beep");
    // True stops the channel and false starts it again, with its clip still in place.
    manager().CLoseAndOpenVol(true, 0);
    EXPECT_FALSE(channel(0).isPlaying());
    manager().CLoseAndOpenVol(false, 0);
    EXPECT_TRUE(channel(0).isPlaying());
    // There are only channels 0 and 1; another index is logged and otherwise ignored.
    manager().CLoseAndOpenVol(true, 7);
    EXPECT_TRUE(game.log().contains("audioManager: no channel 7"));
}

}  // namespace

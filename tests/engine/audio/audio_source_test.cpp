/*
 * Tests a sound source component against a backend that plays nothing aloud but keeps a record of
 * voices, volumes and started clips. The fixture wires both into a world, and stepping that world
 * also advances the backend, so clips end after simulated time and no test waits in real time.
 * Tests act on the source, step frames, then compare what the source reports with what the backend
 * recorded. A derived fixture leaves the backend out to check that the same calls stay harmless.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/audio/headless_audio.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace {

using engine::AudioSource;

// A world whose frames drive a headless backend the way the runtime does.
class AudioSourceTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 30;

    explicit AudioSourceTest(bool withBackend = true) {
        log.setEcho(false);
        engine::registerEngineComponents(registry);
        engine::Services services;
        services.log = &log;
        services.resources = &resources;
        services.registry = &registry;
        // A null backend is a supported setup; the headless one still exists as a member but the
        // world is not told about it.
        services.audio = withBackend ? &audio : nullptr;
        world = std::make_unique<engine::World>(services, 1);
        // The backend moves on with unscaled time once per step. Without this hook voices would
        // never reach their end and isPlaying() would stay true.
        world->lateFrame.add([this] { audio.update(world->time().unscaledDeltaTime); });
    }

    AudioSource* source(const char* clip, engine::Node* parent = nullptr) {
        // The component joins an active node before it has a clip, so play-on-awake has nothing to
        // start and tests begin with a silent source.
        auto* s = world->createNode("channel", parent)->add<AudioSource>();
        s->setClip(clip);
        return s;
    }
    void runFor(float seconds) {
        // Runs whole frames, rounding up: 0.05 s takes two steps of 1/30 s. Tests therefore leave
        // a margin around the moment a clip ends.
        for (float t = 0; t < seconds; t += kFrame)
            world->step(kFrame);
    }
    // Needs at least one started clip, since back() on an empty list is undefined.
    const engine::PlayedClip& lastPlayed() const { return audio.played().back(); }

    engine::Log log;
    engine::Resources resources{SLEUTH_TEST_DATA_DIR, log};
    engine::ComponentRegistry registry;
    engine::HeadlessAudio audio{log};
    // Declared last so that it is destroyed first, while the log, resources, registry and audio
    // its services point to are still alive.
    std::unique_ptr<engine::World> world;
};

TEST_F(AudioSourceTest, PlaysUntilTheClipEnds) {
    AudioSource* s = source("audio/long");
    EXPECT_FALSE(s->isPlaying());
    s->play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(lastPlayed().file, std::string(SLEUTH_TEST_DATA_DIR) + "/audio/long.wav");
    // Playing at about 1.4 s and ended at about 1.6 s: this brackets the length of the clip, which
    // the restart test relies on.
    runFor(1.4f);
    EXPECT_TRUE(s->isPlaying());
    runFor(0.2f);
    EXPECT_FALSE(s->isPlaying());
    s->play();
    EXPECT_TRUE(s->isPlaying()) << "an ended source plays again";
}

TEST_F(AudioSourceTest, PlayRestartsAndStopCuts) {
    AudioSource* s = source("audio/long");
    s->play();
    runFor(1.0f);
    s->play();
    EXPECT_EQ(audio.playingCount(), 1u) << "the first voice is cut";
    // Two seconds have passed since the first play(), longer than the clip lasts, so a voice still
    // sounding must have begun at the second one.
    runFor(1.0f);
    EXPECT_TRUE(s->isPlaying()) << "restarted from the beginning";
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(AudioSourceTest, LoopNeverEnds) {
    AudioSource* s = source("audio/beep");
    s->setLoop(true);
    s->play();
    runFor(5.0f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(lastPlayed().loop);
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyToThePlayingVoice) {
    AudioSource* s = source("audio/long");
    s->setVolume(0.6f);
    s->play();
    // The voice id is kept so that the later checks prove the running voice itself changes, with
    // no new one started.
    int voice = lastPlayed().voice;
    EXPECT_EQ(audio.volumeOf(voice), 0.6f);
    s->setVolume(0.2f);
    EXPECT_EQ(audio.volumeOf(voice), 0.2f);
    s->setMute(true);
    EXPECT_EQ(audio.volumeOf(voice), 0.0f);
    EXPECT_TRUE(s->isPlaying()) << "a muted source keeps playing";
    // Muting leaves the stored volume alone, so 0.2 comes back without being set again.
    s->setMute(false);
    EXPECT_EQ(audio.volumeOf(voice), 0.2f);
    // Values above the range are clamped: 3.0 is stored as 1.0.
    s->setVolume(3.0f);
    EXPECT_EQ(s->volume(), 1.0f);
}

TEST_F(AudioSourceTest, LeavingTheSceneStopsTheVoice) {
    using Leave = std::function<void(engine::Node & holder, AudioSource&)>;
    // Each case removes the source from the scene in its own way, directly or through its parent,
    // and the voice must stop in all of them.
    const std::pair<const char*, Leave> cases[] = {
        {"component disabled", [](engine::Node&, AudioSource& s) { s.setEnabled(false); }},
        {"node hidden", [](engine::Node&, AudioSource& s) { s.node().setActive(false); }},
        {"parent hidden", [](engine::Node& holder, AudioSource&) { holder.setActive(false); }},
        {"node destroyed", [this](engine::Node&, AudioSource& s) { world->destroy(&s.node()); }},
        {"parent destroyed at once",
         [this](engine::Node& holder, AudioSource&) { world->destroyImmediate(&holder); }},
    };
    for (const auto& [how, leave] : cases) {
        engine::Node* holder = world->createNode("holder");
        engine::NodeRef holderRef(holder);
        AudioSource* s = source("audio/long", holder);
        // Looping rules out the clip ending by itself, so a silent backend can be put down to the
        // case under test.
        s->setLoop(true);
        s->play();
        ASSERT_EQ(audio.playingCount(), 1u) << how;
        leave(*holder, *s);
        // One frame lets a destroy that is not immediate take effect before the count is read.
        world->step(kFrame);
        EXPECT_EQ(audio.playingCount(), 0u) << how;
        // The reference reads null once the holder is gone, as in the last case; otherwise the
        // holder is removed here so that cases don't pile up.
        if (engine::Node* left = holderRef.get()) world->destroyImmediate(left);
    }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAtEachEnable) {
    auto* node = world->createNode("music");
    // Hidden first, so the clip is in place by the time the node is enabled and play-on-awake
    // fires.
    node->setActive(false);
    auto* s = node->add<AudioSource>();
    s->setClip("audio/long");
    node->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    node->setActive(false);
    node->setActive(true);
    EXPECT_TRUE(s->isPlaying()) << "enabled again, it starts again";
    // played() lists starts, not running voices: one for each of the two enables.
    EXPECT_EQ(audio.played().size(), 2u);

    s->playOnAwake = false;
    node->setActive(false);
    node->setActive(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, BuiltFromATemplateWithItsFields) {
    ASSERT_TRUE(registry.has("AudioSource"));
    engine::Node* music = world->instantiate("audio/music_channel");
    ASSERT_NE(music, nullptr);
    auto* s = music->get<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(lastPlayed().loop);
    EXPECT_FLOAT_EQ(lastPlayed().volume, 0.4f);
    // Well past the clip's length as bracketed above if it is the long one, so the loop field from
    // the template must be in force.
    runFor(3.0f);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, MissingClipIsSilentWithOneDiagnostic) {
    AudioSource* s = source("audio/nothing_here");
    s->play();
    s->play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(audio.played().empty());
    // Two failed plays leave one record: the miss is remembered for the clip name and reported
    // once.
    EXPECT_EQ(log.count("audio clip not found: audio/nothing_here"), 1u);

    AudioSource* empty = source("");
    empty->play();
    EXPECT_FALSE(empty->isPlaying());
    // The shorter text also matches the earlier record, so a count of one means the empty name
    // added nothing.
    EXPECT_EQ(log.count("audio clip not found"), 1u) << "no clip set is not an error";

    s->setClip("audio/beep");
    s->play();
    EXPECT_TRUE(s->isPlaying()) << "a new clip is looked up again";
}

// The game's sound manager plays an effect on its effect channel and, while that one is busy,
// on extra channels it makes and destroys once they have ended.
TEST_F(AudioSourceTest, OverlappingEffectsOnExtraChannels) {
    engine::Node* manager = world->createNode("audioManager");
    AudioSource* effect = manager->add<AudioSource>();
    std::vector<engine::NodeRef> extras;
    auto tap = [&] {
        AudioSource* channel = effect;
        // The first tap finds the effect channel free; the next two come while it is busy and each
        // makes a child node.
        if (effect->isPlaying()) {
            engine::Node* extra = world->createNode("extra", manager);
            extras.emplace_back(extra);
            channel = extra->add<AudioSource>();
        }
        channel->setClip("audio/stereo");
        channel->play();
    };
    auto sweep = [&] {
        // References to destroyed nodes stay in the list and read as null, which the check below
        // skips.
        for (auto& ref : extras)
            if (engine::Node* n = ref.get(); n && !n->get<AudioSource>()->isPlaying())
                world->destroy(n);
    };
    for (int i = 0; i < 3; ++i) {
        tap();
        world->step(kFrame);
        sweep();
    }
    // Three taps one frame apart give three voices: one on the manager's own source, two on its
    // children.
    EXPECT_EQ(audio.playingCount(), 3u);
    EXPECT_EQ(manager->childCount(), 2u);

    for (float t = 0; t < 0.4f; t += kFrame) {
        world->step(kFrame);
        sweep();
    }
    // A node swept in the last pass of the loop needs one more frame to leave the child list.
    world->step(kFrame);
    EXPECT_EQ(audio.playingCount(), 0u);
    EXPECT_EQ(manager->childCount(), 0u) << "extra channels are gone once they ended";
    EXPECT_FALSE(effect->isPlaying());
}

class SilentWorldTest : public AudioSourceTest {
  protected:
    SilentWorldTest() : AudioSourceTest(false) {}
};

TEST_F(SilentWorldTest, NoBackendIsSilence) {
    AudioSource* s = source("audio/beep");
    s->play();
    s->setVolume(0.5f);
    EXPECT_FALSE(s->isPlaying());
    s->stop();
    world->step(kFrame);
    // Running without a backend is treated as normal, so not even a warning is logged.
    EXPECT_TRUE(log.records().empty());
}

}  // namespace

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace engine {
class World;
}

namespace game {

// Background music and sound effects on one persistent object: a looping music channel, an
// effect channel, and temporary effect channels while effects overlap. Volumes are not saved:
// every world starts from the defaults.
class audioManager : public engine::Component {
  public:
    static constexpr int kMusicChannel = 0;
    static constexpr int kEffectChannel = 1;

    struct ClassState {
        engine::Ref<audioManager> instance;
        engine::NodeRef myobj;
        std::array<engine::Ref<engine::AudioSource>, 2> myAS;  // music, effect
        float Zvol = 0.4f;                                     // music volume
        float Fvol = 0.6f;                                     // effect volume
        std::vector<engine::Ref<engine::AudioSource>> TmpAudios;
    };
    static ClassState& classState(engine::World& world);

    // The live manager, or null with a diagnostic; never makes one (addMusicManager does).
    static audioManager* GetInstance(engine::World& world);

    void awake() override;
    void update(float dt) override;

    // Once; on a temporary channel when the effect channel is busy. A missing clip is skipped.
    void PlaySoundEffect(const std::string& seName);
    // Switches the music; asking for the music that is playing does not restart it.
    void PlayMainMuisc(const std::string& audioname);
    void SetVolume(float vol, bool IsBGMusic);
    float GetVolume(bool IsBGMusic) const;
    // On the effect channel itself, cutting off what it played.
    void PlaySingleSoundEffect(const std::string& seName, bool loop);
    void StopLoopSoundEffect();
    // Stops channel `b` (0 music, 1 effect) when KG, else starts it again.
    void CLoseAndOpenVol(bool KG, int b);

    std::string PlayingMainAudioName;

  private:
    ClassState& shared() const;
    engine::AudioSource* channel(int index) const;
    engine::AudioSource* addTemporaryChannel();
    void dropFinishedTemporaryChannels();
};

// Placed in the scenes: makes the audio manager on its own object when there is none yet.
class addMusicManager : public engine::Component {
  public:
    void awake() override;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

// One audio channel on a node: a clip (resource path without extension) played on one voice of
// the world's backend. Disabling or destroying the component stops its voice. Without a backend
// or a clip file it stays silent; a missing clip file is reported once per clip.
class AudioSource : public Component {
  public:
    void describe(Fields& f) override {
        f("clip", clip_);
        f("loop", loop_);
        f("volume", volume_);
        f("playOnAwake", playOnAwake);
        f("mute", mute_);
    }
    void onEnable() override;
    void onDisable() override { stop(); }

    // From the beginning, cutting off what this source played.
    void play();
    void stop();
    bool isPlaying() const;

    const std::string& clip() const { return clip_; }
    void setClip(std::string path);
    // Takes effect at the next play.
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // 0..1, applied at once to the playing voice.
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);

    // Starts the clip each time the component is enabled.
    bool playOnAwake = true;

  private:
    float voiceVolume() const;
    const std::string& clipFile();

    std::string clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    int voice_ = -1;
    std::string resolvedClip_;  // the clip path clipFile_ was resolved for
    std::string clipFile_;      // "" when missing
};

}  // namespace engine

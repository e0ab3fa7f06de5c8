#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.h"

namespace engine {

class Log;

// What a headless backend was asked to play, for tests to assert on.
struct PlayedClip {
    int voice = -1;
    std::string file;
    bool loop = false;
    float volume = 0;
};

// Plays nothing but keeps each voice's clock: a voice plays until its clip's length has passed
// (read from the file's header; 1 s when the format is unknown), a looping voice until stopped.
// Voice ids are never reused, so a stale id reads as stopped.
class HeadlessAudio : public AudioBackend {
  public:
    explicit HeadlessAudio(Log& log);

    int play(const std::string& file, bool loop, float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    void update(float dt) override;
    void setPaused(bool paused) override { paused_ = paused; }
    bool paused() const { return paused_; }

    // The most recent plays, oldest first (bounded).
    const std::deque<PlayedClip>& played() const { return played_; }
    std::size_t playingCount() const { return voices_.size(); }
    // The volume a playing voice has now.
    std::optional<float> volumeOf(int voice) const;
    // The playing time the clock gives `file`.
    double lengthOf(const std::string& file);

    static constexpr double kUnknownLength = 1.0;
    static constexpr std::size_t kMaxRecords = 1024;

  private:
    struct Voice {
        double length = 0;
        double elapsed = 0;
        float volume = 0;
        bool loop = false;
    };

    Log& log_;
    std::map<int, Voice> voices_;  // playing voices only
    std::unordered_map<std::string, double> lengths_;
    std::unordered_map<std::string, bool> refused_;  // by file: whose headers lie
    std::deque<PlayedClip> played_;
    int nextVoice_ = 1;
    bool paused_ = false;
};

// Fits Runtime's audio factory.
std::unique_ptr<AudioBackend> makeHeadlessAudio(Log& log);

}  // namespace engine

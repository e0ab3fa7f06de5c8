#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {
class Log;
}

namespace engine::sdl {

struct MixerApi;

// Sound through SDL_mixer at 44.1 kHz stereo: every voice is a decoded chunk (WAV or Ogg Vorbis,
// cached by file) on a mixer channel of its own. Channels are added when all are busy and taken
// back once their voice has ended. SDL_mixer is opened with the first sound played; when it or no
// audio device opens it says so once and stays silent.
class SdlAudio : public AudioBackend {
  public:
    explicit SdlAudio(Log& log, int initialChannels = kInitialChannels);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the mixer and the device unless done already; false when there is no sound.
    bool open();
    bool isOpen() const { return open_; }

    int play(const std::string& file, bool loop, float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    // Takes back the channels of voices that have ended.
    void update(float dt) override;
    void setPaused(bool paused) override;

    // The mixer volume (0..128) of a voice's channel, -1 for a voice that holds none.
    int mixerVolumeOf(int voice) const;
    int channelCount() const { return int(channelVoice_.size()); }
    int busyChannelCount() const { return int(voiceChannel_.size()); }
    std::size_t cachedClipCount() const { return chunks_.size(); }

    static constexpr int kInitialChannels = 8;
    static constexpr int kMaxChannels = 256;

  private:
    struct ChunkDeleter {
        void (*free)(Mix_Chunk*) = nullptr;
        void operator()(Mix_Chunk* chunk) const { free(chunk); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    bool openDevice(int initialChannels);
    Mix_Chunk* chunk(const std::string& file);
    int freeChannel();
    bool growChannels();
    void release(int channel);

    Log& log_;
    int initialChannels_;
    std::unique_ptr<MixerApi> mix_;
    bool tried_ = false;
    bool audioSubsystem_ = false;
    bool mixerInitialised_ = false;
    bool open_ = false;
    std::vector<int> channelVoice_;                     // voice on each channel, -1 when free
    std::unordered_map<int, int> voiceChannel_;         // voices that hold a channel
    std::unordered_map<std::string, ChunkPtr> chunks_;  // null: the file did not decode
    int nextVoice_ = 1;
    bool paused_ = false;
};

// The SDL_mixer backend, opened by the first sound; the silent headless one from then on when
// no audio device opens.
std::unique_ptr<AudioBackend> makeAudio(Log& log);

}  // namespace engine::sdl

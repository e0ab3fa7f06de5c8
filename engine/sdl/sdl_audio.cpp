/*
 * Plays clips through SDL_mixer, which is loaded and opened at the first need. Callers hold voice
 * numbers, while the mixer knows channels; channelVoice_ and voiceChannel_ map between the two and
 * must change together. play() claims a channel, and stop(), update() or a later search for a free
 * channel gives it back. If no mixer or device can be opened, play() returns -1, and makeAudio()
 * puts a headless backend in its place.
 */
#include "engine/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_check.h"
#include "engine/audio/headless_audio.h"
#include "engine/audio/lazy_audio.h"
#include "engine/core/log.h"
#include "engine/sdl/mixer_api.h"

namespace engine::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// At 44100 Hz a buffer of 1024 samples lasts about 23 ms, which bounds how promptly a new sound
// can start.
constexpr int kBufferSamples = 1024;

int mixerVolume(float volume) {
    return int(std::lround(clampVolume(volume) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(Log& log, int initialChannels)
    : log_(log), initialChannels_(std::clamp(initialChannels, 1, kMaxChannels)) {}

// Undoes only the steps that succeeded, in reverse. Channels are halted before the chunks they
// play are freed, and the chunks are freed before the mixer closes.
SdlAudio::~SdlAudio() {
    if (open_) {
        mix_->HaltChannel(-1);
        chunks_.clear();
        mix_->CloseAudio();
    }
    if (mixerInitialised_) mix_->Quit();
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() {
    // One attempt only: after a failure later calls return false at once and the warning is not
    // repeated.
    if (tried_) return open_;
    tried_ = true;
    std::string error;
    mix_ = MixerApi::load(error);
    if (!mix_) {
        log_.warn("no sound mixer (", error, "); sound is off");
        return false;
    }
    open_ = openDevice(initialChannels_);
    return open_;
}

bool SdlAudio::openDevice(int initialChannels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.warn("no audio device (", SDL_GetError(), "); sound is off");
        return false;
    }
    // Flags are set as each step is done, so the destructor cleans up even when opening the device
    // fails further down.
    audioSubsystem_ = true;
    mixerInitialised_ = true;
    if ((mix_->Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        log_.warn("Ogg Vorbis clips will not play: ", Mix_GetError());
    if (mix_->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) != 0) {
        log_.warn("cannot open the audio device (", Mix_GetError(), "); sound is off");
        return false;
    }
    channelVoice_.assign(std::size_t(mix_->AllocateChannels(initialChannels)), -1);
    return true;
}

// Failures are cached as null chunks too, so a bad clip is checked and reported once. The final 1
// makes the mixer close the file handle.
Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second.get();
    ChunkPtr loaded(nullptr, ChunkDeleter{mix_->FreeChunk});
    if (std::string problem = clipFileProblem(file); !problem.empty())
        log_.error("audio clip ", file, " ", problem, "; not played");
    else if (loaded.reset(mix_->LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1)); !loaded)
        log_.error("cannot decode audio clip ", file, ": ", Mix_GetError());
    return chunks_.emplace(file, std::move(loaded)).first->second.get();
}

int SdlAudio::play(const std::string& file, bool loop, float volume) {
    if (!open()) return -1;
    Mix_Chunk* clip = chunk(file);
    if (!clip) return -1;
    int channel = freeChannel();
    if (channel < 0) {
        log_.warn("all ", kMaxChannels, " audio channels are busy; ", file, " is not played");
        return -1;
    }
    mix_->Volume(channel, mixerVolume(volume));
    if (mix_->PlayChannelTimed(channel, clip, loop ? -1 : 0, -1) < 0) {
        log_.error("cannot play audio clip ", file, ": ", Mix_GetError());
        return -1;
    }
    // A clip started while everything is paused must wait as well; resuming releases it with the
    // others.
    if (paused_) mix_->Pause(channel);
    int voice = nextVoice_++;
    // The channel is recorded only after playback has started, so a failed start leaves it free.
    channelVoice_[std::size_t(channel)] = voice;
    voiceChannel_[voice] = channel;
    return voice;
}

int SdlAudio::freeChannel() {
    // Channels are chosen here rather than by the mixer so that one whose voice has ended but
    // has not been taken back yet is never handed to a second voice behind our back.
    for (int channel = 0; channel < channelCount(); ++channel) {
        if (channelVoice_[std::size_t(channel)] < 0) return channel;
        if (mix_->Playing(channel) == 0) {
            release(channel);
            return channel;
        }
    }
    // The first new channel takes the index of the old count: growing from 8 to 16 returns channel
    // 8.
    int first = channelCount();
    return growChannels() ? first : -1;
}

bool SdlAudio::growChannels() {
    // Doubles up to kMaxChannels, with 1 as the least so that a count of zero can still grow. The
    // mixer may grant fewer, so the table follows its answer.
    int wanted = std::min(kMaxChannels, std::max(1, channelCount() * 2));
    if (wanted <= channelCount()) return false;
    int allocated = mix_->AllocateChannels(wanted);
    if (allocated <= channelCount()) return false;
    channelVoice_.resize(std::size_t(allocated), -1);
    return true;
}

// Only the bookkeeping is cleared; a channel that is still sounding has to be halted first, as
// stop() does.
void SdlAudio::release(int channel) {
    int& voice = channelVoice_[std::size_t(channel)];
    if (voice >= 0) voiceChannel_.erase(voice);
    voice = -1;
}

void SdlAudio::stop(int voice) {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return;
    int channel = it->second;
    mix_->HaltChannel(channel);
    release(channel);
}

void SdlAudio::setVolume(int voice, float volume) {
    if (auto it = voiceChannel_.find(voice); it != voiceChannel_.end())
        mix_->Volume(it->second, mixerVolume(volume));
}

bool SdlAudio::isPlaying(int voice) const {
    auto it = voiceChannel_.find(voice);
    return it != voiceChannel_.end() && mix_->Playing(it->second) != 0;
}

int SdlAudio::mixerVolumeOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    // A volume of -1 asks the mixer for the current level without changing it.
    return it == voiceChannel_.end() ? -1 : mix_->Volume(it->second, -1);
}

void SdlAudio::setPaused(bool paused) {
    // Remembered even before the device is open, so clips played later start paused.
    paused_ = paused;
    if (!open_) return;
    if (paused)
        mix_->Pause(-1);
    else
        mix_->Resume(-1);
}

void SdlAudio::update(float /*dt*/) {
    if (!open_) return;
    for (int channel = 0; channel < channelCount(); ++channel)
        if (channelVoice_[std::size_t(channel)] >= 0 && mix_->Playing(channel) == 0)
            release(channel);
}

std::unique_ptr<AudioBackend> makeAudio(Log& log) {
    // The log is captured by reference and must outlive the returned backend.
    return std::make_unique<LazyAudio>([&log]() -> std::unique_ptr<AudioBackend> {
        auto audio = std::make_unique<SdlAudio>(log);
        if (audio->open()) return audio;
        return std::make_unique<HeadlessAudio>(log);
    });
}

}  // namespace engine::sdl

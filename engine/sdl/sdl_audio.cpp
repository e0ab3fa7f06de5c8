#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_check.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/log.h"

namespace engine::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;

int mixerVolume(float volume) {
    return int(std::lround(clampVolume(volume) * MIX_MAX_VOLUME));
}

}  // namespace

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlAudio::SdlAudio(Log& log, int initialChannels) : log_(log) {
    open_ = openDevice(std::clamp(initialChannels, 1, kMaxChannels));
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (mixerInitialised_) Mix_Quit();
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::openDevice(int initialChannels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.warn("no audio device (", SDL_GetError(), "); sound is off");
        return false;
    }
    audioSubsystem_ = true;
    mixerInitialised_ = true;
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        log_.warn("Ogg Vorbis clips will not play: ", Mix_GetError());
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) != 0) {
        log_.warn("cannot open the audio device (", Mix_GetError(), "); sound is off");
        return false;
    }
    channelVoice_.assign(std::size_t(Mix_AllocateChannels(initialChannels)), -1);
    return true;
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second.get();
    ChunkPtr loaded;
    if (std::string problem = clipFileProblem(file); !problem.empty())
        log_.error("audio clip ", file, " ", problem, "; not played");
    else if (loaded.reset(Mix_LoadWAV(file.c_str())); !loaded)
        log_.error("cannot decode audio clip ", file, ": ", Mix_GetError());
    return chunks_.emplace(file, std::move(loaded)).first->second.get();
}

int SdlAudio::play(const std::string& file, bool loop, float volume) {
    if (!open_) return -1;
    Mix_Chunk* clip = chunk(file);
    if (!clip) return -1;
    int channel = freeChannel();
    if (channel < 0) {
        log_.warn("all ", kMaxChannels, " audio channels are busy; ", file, " is not played");
        return -1;
    }
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, clip, loop ? -1 : 0) < 0) {
        log_.error("cannot play audio clip ", file, ": ", Mix_GetError());
        return -1;
    }
    int voice = nextVoice_++;
    channelVoice_[std::size_t(channel)] = voice;
    voiceChannel_[voice] = channel;
    return voice;
}

int SdlAudio::freeChannel() {
    // Channels are chosen here rather than by the mixer so that one whose voice has ended but
    // has not been taken back yet is never handed to a second voice behind our back.
    for (int channel = 0; channel < channelCount(); ++channel) {
        if (channelVoice_[std::size_t(channel)] < 0) return channel;
        if (Mix_Playing(channel) == 0) {
            release(channel);
            return channel;
        }
    }
    int first = channelCount();
    return growChannels() ? first : -1;
}

bool SdlAudio::growChannels() {
    int wanted = std::min(kMaxChannels, std::max(1, channelCount() * 2));
    if (wanted <= channelCount()) return false;
    int allocated = Mix_AllocateChannels(wanted);
    if (allocated <= channelCount()) return false;
    channelVoice_.resize(std::size_t(allocated), -1);
    return true;
}

void SdlAudio::release(int channel) {
    int& voice = channelVoice_[std::size_t(channel)];
    if (voice >= 0) voiceChannel_.erase(voice);
    voice = -1;
}

void SdlAudio::stop(int voice) {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return;
    int channel = it->second;
    Mix_HaltChannel(channel);
    release(channel);
}

void SdlAudio::setVolume(int voice, float volume) {
    if (auto it = voiceChannel_.find(voice); it != voiceChannel_.end())
        Mix_Volume(it->second, mixerVolume(volume));
}

bool SdlAudio::isPlaying(int voice) const {
    auto it = voiceChannel_.find(voice);
    return it != voiceChannel_.end() && Mix_Playing(it->second) != 0;
}

int SdlAudio::mixerVolumeOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    return it == voiceChannel_.end() ? -1 : Mix_Volume(it->second, -1);
}

void SdlAudio::update(float /*dt*/) {
    for (int channel = 0; channel < channelCount(); ++channel)
        if (channelVoice_[std::size_t(channel)] >= 0 && Mix_Playing(channel) == 0) release(channel);
}

std::unique_ptr<AudioBackend> makeAudio(Log& log) {
    auto audio = std::make_unique<SdlAudio>(log);
    if (audio->isOpen()) return audio;
    return std::make_unique<HeadlessAudio>(log);
}

}  // namespace engine::sdl

#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "engine/platform/shared_library.h"

namespace engine::sdl {

// The SDL_mixer functions the sound backend calls, bound when the first sound is played: the
// mixer and the decoders it pulls in are not loaded by a run that plays nothing.
struct MixerApi {
    int (*Init)(int flags) = nullptr;
    void (*Quit)() = nullptr;
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunksize) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int numchans) = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* src, int freesrc) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
    int (*HaltChannel)(int channel) = nullptr;
    int (*Playing)(int channel) = nullptr;
    int (*Volume)(int channel, int volume) = nullptr;
    void (*Pause)(int channel) = nullptr;
    void (*Resume)(int channel) = nullptr;

    std::unique_ptr<SharedLibrary> library;

    // Opens SDL_mixer and binds every function, or none with `error` saying why.
    static std::unique_ptr<MixerApi> load(std::string& error);
};

}  // namespace engine::sdl

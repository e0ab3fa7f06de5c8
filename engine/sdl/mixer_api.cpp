/*
 * Opens the SDL_mixer shared library at run time and fills a table of its functions, handing it
 * back only when complete. The table owns the library, so the pointers are valid just as long as
 * the table lives.
 */
#include "engine/sdl/mixer_api.h"

namespace engine::sdl {

std::unique_ptr<MixerApi> MixerApi::load(std::string& error) {
    auto api = std::make_unique<MixerApi>();
    api->library = SharedLibrary::open({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, error);
    if (!api->library) return nullptr;
    const SharedLibrary& lib = *api->library;
    // The chain stops at the first function that cannot be bound, so error describes that one.
    const bool bound =
        lib.bind(api->Init, "Mix_Init", error) && lib.bind(api->Quit, "Mix_Quit", error) &&
        lib.bind(api->OpenAudio, "Mix_OpenAudio", error) &&
        lib.bind(api->CloseAudio, "Mix_CloseAudio", error) &&
        lib.bind(api->AllocateChannels, "Mix_AllocateChannels", error) &&
        lib.bind(api->LoadWAV_RW, "Mix_LoadWAV_RW", error) &&
        lib.bind(api->FreeChunk, "Mix_FreeChunk", error) &&
        lib.bind(api->PlayChannelTimed, "Mix_PlayChannelTimed", error) &&
        lib.bind(api->HaltChannel, "Mix_HaltChannel", error) &&
        lib.bind(api->Playing, "Mix_Playing", error) &&
        lib.bind(api->Volume, "Mix_Volume", error) && lib.bind(api->Pause, "Mix_Pause", error) &&
        lib.bind(api->Resume, "Mix_Resume", error);
    // Dropping the partly filled table also releases the library.
    if (!bound) return nullptr;
    return api;
}

}  // namespace engine::sdl

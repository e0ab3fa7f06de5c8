/*
 * Answers the engine's questions about the device, taking a value from the settings where one is
 * given and asking SDL or the system otherwise. The data folder is settled once at construction,
 * while language and network are looked up on each call.
 */
#include "engine/sdl/sdl_platform.h"

#include <SDL.h>

#if defined(__unix__)
#include <ifaddrs.h>
#include <net/if.h>
#endif

#include <algorithm>

namespace engine::sdl {

std::string localeTag(const char* language, const char* country) {
    std::string tag = language ? language : "";
    std::replace(tag.begin(), tag.end(), '_', '-');
    if (country && *country) tag += std::string("-") + country;
    return tag;
}

namespace {

std::string prefPath() {
    char* p = SDL_GetPrefPath("", "sleuth");
    if (!p) return defaultDataDir();
    std::string path = p;
    SDL_free(p);
    // Trailing slashes go, but a path that is just "/" stays whole.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace

// settings_ is declared before dataDir_, so it is already filled when dataDir_ reads it.
SdlPlatform::SdlPlatform(Settings settings)
    : settings_(std::move(settings)),
      dataDir_(settings_.dataDir.empty() ? prefPath() : settings_.dataDir) {}

std::string SdlPlatform::systemLanguage() const {
    if (!settings_.language.empty()) return settings_.language;
    // Asked afresh each time: the player may change the system language while the game runs.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string tag;
    // SDL ends the list with an entry whose language is null, so the first entry can be read even
    // in an empty list.
    if (locales && locales[0].language) tag = localeTag(locales[0].language, locales[0].country);
    SDL_free(locales);
    return tag.empty() ? "en-US" : tag;
}

bool SdlPlatform::internetReachable() const {
    if (settings_.reachable) return *settings_.reachable;
#if defined(__unix__)
    ifaddrs* list = nullptr;
    // When the interfaces cannot be listed, the network counts as reachable.
    if (getifaddrs(&list) != 0) return true;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
#else
    return true;
#endif
}

bool SdlPlatform::isWindowsDesktop() const {
    return std::string(SDL_GetPlatform()) == "Windows";
}

bool SdlPlatform::shareText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool SdlPlatform::openCheckedUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine::sdl

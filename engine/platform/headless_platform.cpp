/*
 * The constructor fills an empty data folder and language from the environment; the time is the
 * fixed one if set, else the machine's clock at each call.
 */
#include "engine/platform/headless_platform.h"

#include <cstdlib>

namespace engine {

std::string localeToTag(const std::string& posixLocale) {
    // Without a '.' or '@' the search gives npos, and substr then keeps the whole string.
    std::string s = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    if (s.empty() || s == "C" || s == "POSIX") return "";
    for (char& c : s)
        if (c == '_') c = '-';
    return s;
}

HeadlessPlatform::HeadlessPlatform(Settings settings) : settings_(std::move(settings)) {
    if (settings_.dataDir.empty()) settings_.dataDir = defaultDataDir();
    language_ = settings_.language;
    if (language_.empty()) {
        const char* lang = std::getenv("LANG");
        language_ = localeToTag(lang ? lang : "");
    }
    // Reached when LANG is unset, empty, "C" or "POSIX", also with a suffix as in "C.UTF-8".
    if (language_.empty()) language_ = "en-US";
}

LocalDateTime HeadlessPlatform::localTime() const {
    return settings_.fixedTime ? *settings_.fixedTime : currentLocalTime();
}

bool HeadlessPlatform::isWindowsDesktop() const {
#ifdef _WIN32
    return true;
#else
    return false;
#endif
}

}  // namespace engine

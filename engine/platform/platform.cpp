/*
 * Holds what backends share: the scheme check in front of their URL opener, the local clock and
 * the default data folder.
 */
#include "engine/platform/platform.h"

#include <cstdlib>
#include <ctime>

#include "engine/core/log.h"
#include "engine/net/url_scheme.h"

namespace engine {

bool Platform::openUrl(const std::string& url, Log& log) {
    if (!isWebUrl(url)) {
        log.warn("open url refused (only http and https): ", url);
        return false;
    }
    log.info("open url: ", url);
    return openCheckedUrl(url);
}

LocalDateTime currentLocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
            tm.tm_min,         tm.tm_sec,     tm.tm_wday, int(tm.tm_gmtoff)};
}

std::string defaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the path would become "/sleuth"
    // at the root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/sleuth";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/sleuth";
    return "sleuth-data";
}

}  // namespace engine

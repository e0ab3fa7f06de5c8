/*
 * Chooses the font file for texts that name no font of their own. locateDefaultFont tries the
 * setting, then the candidates in order, then a scan of the font folders, and stops at the first
 * file that exists. A failed setting and a scanned font are logged as warnings, and finding
 * nothing is an error that yields an empty string.
 */
#include "engine/render/font_locator.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

// The order is the preference: the first path that exists wins.
std::vector<std::string> FontSearch::defaultCandidates() {
    return {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    };
}

std::string fontSetting(const std::string& option) {
    if (!option.empty()) return option;
    const char* env = std::getenv("SLEUTH_FONT");
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return env ? env : "";
}

namespace {

// With the error_code overload, a path that cannot be examined counts as no file instead of
// throwing.
bool isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::string anyTrueType(const std::vector<std::string>& folders) {
    std::vector<std::string> found;
    for (const auto& folder : folders) {
        std::error_code ec;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                            ec);
        // A folder that cannot be opened sets ec and is passed over. An error midway ends the scan
        // of that folder but keeps the fonts already found.
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            auto ext = it->path().extension().string();
            if (ext == ".ttf" || ext == ".ttc" || ext == ".otf") found.push_back(it->path());
        }
    }
    std::sort(found.begin(), found.end());  // the same font on every run
    return found.empty() ? "" : found.front();
}

}  // namespace

std::string locateDefaultFont(const FontSearch& search, Log& log) {
    if (!search.setting.empty()) {
        if (isFile(search.setting)) return search.setting;
        log.warn("font ", search.setting, " not found; looking for a CJK font");
    }
    for (const auto& c : search.candidates)
        if (isFile(c)) return c;
    std::string any = anyTrueType(search.folders);
    if (any.empty()) {
        log.error("no TrueType font found; texts will not be drawn (install fonts-wqy-microhei)");
        return "";
    }
    log.warn("no font with Chinese and Japanese glyphs found; using ", any,
             " (install fonts-wqy-microhei)");
    return any;
}

}  // namespace engine

#pragma once

#include <string>
#include <vector>

namespace engine {

class Log;

// Where the default text font comes from: a setting (the --font option, else $SLEUTH_FONT), then
// known fonts with Chinese and Japanese glyphs, then any TrueType font under the font folders.
struct FontSearch {
    std::string setting;
    std::vector<std::string> candidates = defaultCandidates();
    std::vector<std::string> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};

    static std::vector<std::string> defaultCandidates();
};

// The font file to use, or "" when there is none; each fallback is reported.
std::string locateDefaultFont(const FontSearch& search, Log& log);

// The --font option when given, else $SLEUTH_FONT.
std::string fontSetting(const std::string& option);

}  // namespace engine

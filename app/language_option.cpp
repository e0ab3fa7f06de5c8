/*
 * Logs a warning when a --lang tag maps to a language the game has no texts for; the tag itself is
 * left as it is.
 */
#include "app/language_option.h"

#include "engine/core/log.h"
#include "game/data/language.h"

namespace app {

void checkLanguageOption(const std::string& tag, engine::Log& log) {
    using game::SystemLanguage;
    // Chinese without a script is accepted beside its two written forms.
    switch (game::languageFromLocale(tag)) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
        case SystemLanguage::Japanese:
        case SystemLanguage::English:
            return;
        default:
            log.warn("--lang '", tag,
                     "' is not one of the game's languages zh-CN, zh-TW, ja, en; texts are shown "
                     "as for any other language, in English");
    }
}

}  // namespace app

#pragma once

#include <functional>
#include <string_view>

namespace game {

// The device languages the game tells apart; anything else is Other.
enum class SystemLanguage {
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    English,
    Korean,
    French,
    German,
    Russian,
    Spanish,
    Other,
};

// Most texts and pictures come in three variants only.
enum class LanguageGroup { Chinese, Japanese, Other };

// Asked afresh for every lookup, so a language change of the device shows at once.
using LanguageSource = std::function<SystemLanguage()>;

LanguageGroup languageGroup(SystemLanguage language);

// Column-1 key of the tip, miscellaneous-text, choice and dialogue tables.
std::string_view countryKey(SystemLanguage language);
// The walkthrough table writes the international key differently.
std::string_view walkthroughCountryKey(SystemLanguage language);

// The key of the Traditional Chinese rows. They are an addition: a table without them reads as
// it always did, and a Traditional Chinese device falls back to the "中国" rows.
inline constexpr std::string_view kTraditionalCountryKey = "繁體";

// The row keys a lookup tries, best first; the last is the one a missing-row message names.
struct CountryKeys {
    std::string_view keys[2];
    int count = 1;

    const std::string_view* begin() const { return keys; }
    const std::string_view* end() const { return keys + count; }
    std::string_view last() const { return keys[count - 1]; }
};
CountryKeys countryKeys(SystemLanguage language);
CountryKeys walkthroughCountryKeys(SystemLanguage language);
// Whether the device reads the Traditional Chinese rows (and item names) where a table has them.
bool readsTraditional(SystemLanguage language);
// Name of the child a language-switched UI element shows: "cn", "jp" or "en".
std::string_view uiVariantName(SystemLanguage language);

// Maps a locale such as "zh-Hant", "zh_TW", "ja-JP" or "fr" (as the platform or the command line
// gives it) to a language; bare "zh" stays unspecified Chinese.
SystemLanguage languageFromLocale(std::string_view locale);
// A locale that languageFromLocale maps back to `language`.
std::string_view localeCode(SystemLanguage language);

}  // namespace game

/*
 * Turns a locale string into a SystemLanguage, and a SystemLanguage into the keys that table
 * lookups and UI elements use. languageFromLocale splits the locale into subtags and matches the
 * first one, with the later ones deciding the Chinese variant. The key functions go through
 * languageGroup, so every language outside the Chinese and Japanese groups shares one
 * international key.
 */
#include "game/data/language.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace game {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values other than EOF, so a char above 127 must go
    // through unsigned char first.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Splits "zh-Hant-TW" / "zh_TW.UTF-8" into lower-case subtags, dropping any encoding suffix.
std::array<std::string, 3> subtags(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::array<std::string, 3> tags;
    // At most three subtags are kept and absent ones stay empty: "zh_TW.UTF-8" gives "zh", "tw"
    // and "".
    for (std::string& tag : tags) {
        const std::size_t end = locale.find_first_of("-_");
        tag = lowered(locale.substr(0, end));
        if (end == std::string_view::npos) break;
        locale.remove_prefix(end + 1);
    }
    return tags;
}

SystemLanguage chineseVariant(const std::array<std::string, 3>& tags) {
    // The first subtag that decides wins, so a script beats the region after it: "zh-Hans-HK" is
    // Simplified although "hk" alone means Traditional.
    for (std::size_t i = 1; i < tags.size(); ++i) {
        const std::string& t = tags[i];
        if (t == "hant" || t == "tw" || t == "hk" || t == "mo")
            return SystemLanguage::ChineseTraditional;
        if (t == "hans" || t == "cn" || t == "sg") return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

// Read in both directions, by code and by language. The two Chinese variants are not listed, so
// both readers must handle them before searching here.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 8> kPlainLanguages{{
    {"ja", SystemLanguage::Japanese},
    {"en", SystemLanguage::English},
    {"ko", SystemLanguage::Korean},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},
    {"zh", SystemLanguage::Chinese},
}};

CountryKeys withTraditionalFirst(SystemLanguage language, std::string_view key) {
    // With a count of 1 the empty second key lies outside begin() and end(), so no lookup tries
    // it.
    if (!readsTraditional(language)) return {{key, {}}, 1};
    return {{kTraditionalCountryKey, key}, 2};
}

}  // namespace

LanguageGroup languageGroup(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            return LanguageGroup::Chinese;
        case SystemLanguage::Japanese:
            return LanguageGroup::Japanese;
        default:
            return LanguageGroup::Other;
    }
}

std::string_view countryKey(SystemLanguage language) {
    switch (languageGroup(language)) {
        case LanguageGroup::Chinese:
            return "中国";
        case LanguageGroup::Japanese:
            return "日本";
        case LanguageGroup::Other:
            break;
    }
    return "USA";
}

std::string_view walkthroughCountryKey(SystemLanguage language) {
    // Only the international key differs here; the Chinese and Japanese keys are the same as in
    // the other tables.
    if (languageGroup(language) == LanguageGroup::Other) return "美国";
    return countryKey(language);
}

bool readsTraditional(SystemLanguage language) {
    return language == SystemLanguage::ChineseTraditional;
}

CountryKeys countryKeys(SystemLanguage language) {
    return withTraditionalFirst(language, countryKey(language));
}

CountryKeys walkthroughCountryKeys(SystemLanguage language) {
    return withTraditionalFirst(language, walkthroughCountryKey(language));
}

std::string_view uiVariantName(SystemLanguage language) {
    switch (languageGroup(language)) {
        case LanguageGroup::Chinese:
            return "cn";
        case LanguageGroup::Japanese:
            return "jp";
        case LanguageGroup::Other:
            break;
    }
    return "en";
}

SystemLanguage languageFromLocale(std::string_view locale) {
    const std::array<std::string, 3> tags = subtags(locale);
    // Must come before the loop: the table also holds "zh" and would return unspecified Chinese
    // for "zh-TW".
    if (tags[0] == "zh") return chineseVariant(tags);
    for (const auto& [code, language] : kPlainLanguages)
        if (tags[0] == code) return language;
    return SystemLanguage::Other;
}

std::string_view localeCode(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::ChineseSimplified:
            return "zh-Hans";
        case SystemLanguage::ChineseTraditional:
            return "zh-Hant";
        // "und" matches no code in languageFromLocale and so maps back to Other.
        case SystemLanguage::Other:
            return "und";
        default:
            break;
    }
    for (const auto& [code, lang] : kPlainLanguages)
        if (lang == language) return code;
    return "und";
}

}  // namespace game

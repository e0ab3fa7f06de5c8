/*
 * Tests how a locale string becomes a language, and how that language becomes a group, the country
 * keys used in the tables and the name of the UI variant. Three tables of cases drive the checks,
 * from locale to group, from locale to the ordered list of keys, and from language to locale code
 * and back. The single key and the key list differ for Traditional Chinese, whose list has a row
 * key of its own before the shared one.
 */
#include "game/data/language.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::LanguageGroup;
using game::SystemLanguage;

TEST(Language, LocalesFallIntoThreeGroupsWithTheirKeys) {
    struct Case {
        const char* locale;
        SystemLanguage language;
        LanguageGroup group;
        const char* key;
        const char* walkthroughKey;
        const char* uiName;
    };
    // Either "-" or "_" separates the parts, an encoding such as ".UTF-8" is ignored, and "DE"
    // shows that case does not matter. An unlisted language and the empty string both give Other.
    // In that group the walkthrough key is 美国 where the other tables use USA, so the two keys are
    // not interchangeable.
    const Case cases[] = {
        {"zh", SystemLanguage::Chinese, LanguageGroup::Chinese, "中国", "中国", "cn"},
        {"zh-Hans", SystemLanguage::ChineseSimplified, LanguageGroup::Chinese, "中国", "中国",
         "cn"},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, LanguageGroup::Chinese, "中国", "中国",
         "cn"},
        {"zh-Hant", SystemLanguage::ChineseTraditional, LanguageGroup::Chinese, "中国", "中国",
         "cn"},
        {"zh_TW", SystemLanguage::ChineseTraditional, LanguageGroup::Chinese, "中国", "中国", "cn"},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional, LanguageGroup::Chinese, "中国", "中国",
         "cn"},
        {"ja-JP", SystemLanguage::Japanese, LanguageGroup::Japanese, "日本", "日本", "jp"},
        {"en-US", SystemLanguage::English, LanguageGroup::Other, "USA", "美国", "en"},
        {"fr", SystemLanguage::French, LanguageGroup::Other, "USA", "美国", "en"},
        {"ko_KR", SystemLanguage::Korean, LanguageGroup::Other, "USA", "美国", "en"},
        {"DE", SystemLanguage::German, LanguageGroup::Other, "USA", "美国", "en"},
        {"ru", SystemLanguage::Russian, LanguageGroup::Other, "USA", "美国", "en"},
        {"es-419", SystemLanguage::Spanish, LanguageGroup::Other, "USA", "美国", "en"},
        {"pt-BR", SystemLanguage::Other, LanguageGroup::Other, "USA", "美国", "en"},
        {"", SystemLanguage::Other, LanguageGroup::Other, "USA", "美国", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const SystemLanguage language = game::languageFromLocale(c.locale);
        EXPECT_EQ(language, c.language);
        EXPECT_EQ(game::languageGroup(language), c.group);
        EXPECT_EQ(game::countryKey(language), c.key);
        EXPECT_EQ(game::walkthroughCountryKey(language), c.walkthroughKey);
        EXPECT_EQ(game::uiVariantName(language), c.uiName);
    }
}

// Joins the keys with commas in their order, so one string comparison checks both content and
// order: 繁體 followed by 中国 gives "繁體,中国".
std::string joined(const game::CountryKeys& keys) {
    std::string out;
    for (std::string_view key : keys)
        out += (out.empty() ? "" : ",") + std::string(key);
    return out;
}

TEST(Language, TraditionalChineseTriesItsOwnRowsBeforeTheChineseOnes) {
    struct Case {
        const char* locale;
        const char* keys;
        const char* walkthroughKeys;
    };
    // The region decides when no script is given, so TW, HK and MO mean Traditional while CN and
    // SG do not. A script outweighs the region: zh-Hans-HK stays Simplified. The region matters
    // only for Chinese, as en-TW shows.
    const Case cases[] = {
        {"zh-TW", "繁體,中国", "繁體,中国"},
        {"zh_HK", "繁體,中国", "繁體,中国"},
        {"zh-MO", "繁體,中国", "繁體,中国"},
        {"zh-Hant", "繁體,中国", "繁體,中国"},
        {"zh_Hant_TW.UTF-8", "繁體,中国", "繁體,中国"},
        {"zh-CN", "中国", "中国"},
        {"zh-SG", "中国", "中国"},
        {"zh-Hans-HK", "中国", "中国"},
        {"zh", "中国", "中国"},
        {"ja-JP", "日本", "日本"},
        {"en-TW", "USA", "美国"},
        {"fr", "USA", "美国"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const SystemLanguage language = game::languageFromLocale(c.locale);
        EXPECT_EQ(joined(game::countryKeys(language)), c.keys);
        EXPECT_EQ(joined(game::walkthroughCountryKeys(language)), c.walkthroughKeys);
    }
}

TEST(Language, LocaleCodeMapsBackToItsLanguage) {
    // Walks the enum by number, which relies on its values running from 0 without gaps and on
    // Other being the last. An enumerator placed after Other would not be tested.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Other); ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        // The round trip needs a distinct code for each language; two languages sharing one code
        // could not both come back. This includes Other, whose code must not be read as a known
        // language.
        EXPECT_EQ(game::languageFromLocale(game::localeCode(language)), language)
            << game::localeCode(language);
    }
}

}  // namespace

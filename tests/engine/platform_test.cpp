/*
 * Checks the headless platform's handling of links and languages, the seeded random numbers, and
 * the limits on resource files. The resource tests write small or sparse files to a temporary
 * folder, then expect an empty result and a log line for those that are refused.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/headless_platform.h"
#include "engine/resources/resources.h"
#include "support/temp_dir.h"

namespace {

TEST(HeadlessPlatform, OpensOnlyWebAddresses) {
    engine::Log log;
    log.setEcho(false);
    engine::HeadlessPlatform p({});
    EXPECT_TRUE(p.openUrl("https://example.org/privacy", log));
    EXPECT_TRUE(p.openUrl("http://example.org/", log));
    EXPECT_FALSE(p.openUrl("file:///etc/passwd", log));
    EXPECT_FALSE(p.openUrl("javascript:alert(1)", log));
    EXPECT_FALSE(p.openUrl("market://details?id=x", log));
    // Refused addresses are logged but not recorded as opened.
    EXPECT_EQ(p.openedUrls().size(), 2u);
    EXPECT_TRUE(log.contains("open url refused (only http and https): file:///etc/passwd"));
}

TEST(HeadlessPlatform, LanguageComesFromTheSettingOrTheLocale) {
    struct Case {
        const char* posix;
        const char* tag;
    };
    // The underscore becomes a hyphen, and whatever follows a dot or an @ is dropped. C, POSIX and
    // an empty locale name no language and give an empty tag.
    const Case cases[] = {{"zh_CN.UTF-8", "zh-CN"},
                          {"ja_JP", "ja-JP"},
                          {"C", ""},
                          {"POSIX", ""},
                          {"fr_FR@euro", "fr-FR"},
                          {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(engine::localeToTag(c.posix), c.tag) << c.posix;
    engine::HeadlessPlatform::Settings s;
    s.language = "ja";
    EXPECT_EQ(engine::HeadlessPlatform(s).systemLanguage(), "ja");
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        // The upper end is excluded, so the values are 0 to 3. Both generators must draw once per
        // round, or their sequences would drift apart.
        int x = a.range(0, 4);
        EXPECT_EQ(x, b.range(0, 4));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 4);
    }
    EXPECT_EQ(a.range(5, 5), 5) << "an empty range gives its start";
    // With the end excluded, -3 is the only value left.
    EXPECT_EQ(a.range(-3, -2), -3);
}

// A PNG signature and header chunk claiming the given size; nothing else is read before decoding.
std::string pngHeader(unsigned w, unsigned h) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    // Appends a number with its highest byte first, as PNG requires: 640 is 0x280 and becomes 00
    // 00 02 80.
    auto be = [&](unsigned v) {
        for (int i = 3; i >= 0; --i)
            s += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    // The length of the header data: four bytes each for width and height, and five more.
    be(13);
    s += "IHDR";
    be(w);
    be(h);
    // The length is given because the text holds zero bytes, at which the string would otherwise
    // end.
    s += std::string("\x08\x06\x00\x00\x00", 5);
    // The place of the chunk's checksum. Zero does here, since ok.png is accepted with it.
    be(0);
    return s;
}

TEST(Resources, PicturesOverTheBudgetAreRefusedBeforeDecoding) {
    test_support::TempFolder dir;
    test_support::writeFile(dir.file("ok.png"), pngHeader(640, 480));
    // 3.6 billion pixels claimed by a file of a few dozen bytes: the refusal has to come from the
    // stated size, not from the file's length.
    test_support::writeFile(dir.file("huge.png"), pngHeader(60000, 60000));
    test_support::writeFile(dir.file("fake.png"), "not a png at all");
    engine::Log log;
    log.setEcho(false);
    engine::Resources res(dir.str(), log);
    auto ok = res.picture("ok");
    // Stops the test here on failure, because the next lines dereference the picture.
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->width, 640);
    EXPECT_EQ(ok->height, 480);
    EXPECT_FALSE(res.picture("huge"));
    EXPECT_TRUE(log.contains("over the picture budget"));
    EXPECT_FALSE(res.picture("fake"));
    EXPECT_TRUE(log.contains("is not a PNG"));
    EXPECT_FALSE(res.picture("absent"));
}

// Sparse files: the size is what matters, and a refused file is never read.
TEST(Resources, TextAndJsonOverTheirCapAreRefusedUnread) {
    test_support::TempFolder dir;
    // The file has to exist before it can be resized. It then grows to one byte over the cap, the
    // smallest size that must be refused.
    test_support::writeFile(dir.file("Data/big.xml"), "");
    std::filesystem::resize_file(dir.file("Data/big.xml"), engine::Resources::kMaxTextBytes + 1);
    test_support::writeFile(dir.file("Prefabs/big.json"), "");
    std::filesystem::resize_file(dir.file("Prefabs/big.json"),
                                 engine::Resources::kMaxJsonBytes + 1);
    test_support::writeFile(dir.file("Data/small.xml"), "<a/>");
    engine::Log log;
    log.setEcho(false);
    engine::Resources res(dir.str(), log);
    EXPECT_FALSE(res.text("Data/big"));
    EXPECT_TRUE(log.contains("Data/big.xml is larger than 32 MiB; not loaded"));
    EXPECT_FALSE(res.json("Prefabs/big"));
    EXPECT_TRUE(log.contains("Prefabs/big.json is larger than 8 MiB; not loaded"));
    // Shows that the refusals come from the size and not from the folder or the missing extension,
    // which the loader adds itself.
    EXPECT_EQ(res.text("Data/small").value_or(""), "<a/>");
}

}  // namespace

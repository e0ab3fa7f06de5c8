/*
 * Starts the bundled game in four languages, goes from the boot scene to the home screen and
 * checks that the text tables and the text save file are in place by then. The language is the
 * test parameter and is set in the options before the game is built. Each test calls boot() first,
 * since the lookups and the save file are checked in the state it leaves behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../core/core_test_support.h"
#include "engine/ui/text.h"
#include "game/data/table_readers.h"
#include "game/save/wr_text.h"

namespace {

// The game as a player starts it: the boot scene, then the home screen.
class StartUp : public ::testing::TestWithParam<const char*> {
  protected:
    static test_support::TestGame::Options withLanguage(const char* tag) {
        auto o = core_test::bundled();
        o.language = tag;
        return o;
    }
    void boot() {
        core_test::keepSwitchLocal(game.world());
        ASSERT_TRUE(game.world().loadSceneNow("boot"));
        // The boot scene has to hand over to the home screen by itself within this time; the scene
        // name below proves it.
        game.wait(1.5f);
        ASSERT_EQ(game.world().sceneName(), "home");
    }
    // The test parameter is already available while the fixture is constructed, so the language is
    // set before any test code runs.
    test_support::TestGame game{withLanguage(GetParam())};
};

TEST_P(StartUp, LoadsEveryTableBeforeTheHomeScreenAndKeepsTheReaders) {
    boot();
    engine::World& w = game.world();
    const std::string tag = GetParam();
    // The last branch stands for zh-CN, so a language added to the list at the end needs its own
    // branch here and for the title.
    const char* keyName = tag == "ja"      ? "12号室の鍵"
                          : tag == "en"    ? "Key to Room 12"
                          : tag == "zh-TW" ? "12號房的鑰匙"
                                           : "12号房的钥匙";
    EXPECT_EQ(game::readItemData::getInfo(w, "g1_key"), keyName);
    const char* title = tag == "ja"      ? "カモメ岬ホテルの謎"
                        : tag == "en"    ? "The Gull Point Hotel Mystery"
                        : tag == "zh-TW" ? "海鷗岬旅館謎案"
                                         : "海鸥岬旅馆谜案";
    engine::Node* label = w.find("Canvas_ui/Root/Title");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get<engine::Text>()->value, title) << "the home screen reads the tables";
    EXPECT_NE(game::otherInfo::getInfo(w, 8), "");
    EXPECT_NE(game::GameTIshi::getInfo(w, 8), "");
    EXPECT_NE(game::readTipData::getInfo(w, 1, 1), "");
    EXPECT_TRUE(game::seleInfos::getTalkList(w, 1).has_value());
    EXPECT_TRUE(game::talkInfos::getTalkList(w, 1).has_value());
    // The readers ride on the game core across scene loads.
    EXPECT_NE(game::readItemData::instance(w), nullptr);
    EXPECT_NE(game::otherInfo::instance(w), nullptr);
    // Lookups log this text when a table lacks a key, so finding it nowhere shows that the
    // start-up found its texts.
    for (const auto& r : game.log().records())
        EXPECT_EQ(r.text.find("当前EXCEl里没有"), std::string::npos) << r.text;
}

TEST_P(StartUp, TheFirstStartWritesTheTextSaveFile) {
    boot();
    std::ifstream in(std::filesystem::path(game.dataDir()) / game::WRText::kFileName);
    ASSERT_TRUE(in);
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines)
        EXPECT_EQ(line, "0");
    // The loop counts the lines while checking them, so an empty file fails here.
    EXPECT_EQ(lines, 7);
    ASSERT_NE(game::WRText::instance(game.world()), nullptr);
    EXPECT_FALSE(game::WRText::instance(game.world())->GetInfo(3));
}

// Test names may not contain a hyphen, so "zh-CN" becomes "zhCN".
std::string languageName(const ::testing::TestParamInfo<const char*>& param) {
    std::string s = param.param;
    std::erase(s, '-');
    return s;
}

INSTANTIATE_TEST_SUITE_P(Languages, StartUp, ::testing::Values("zh-CN", "zh-TW", "ja", "en"),
                         languageName);

}  // namespace

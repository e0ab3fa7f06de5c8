/*
 * Checks that the player is told when progress cannot be saved, and sees no notice when the data
 * folder works. The fixture blocks the folder before the game is built. The test then boots to the
 * home scene, reads the notice in the language given by the parameter, closes it and taps on to
 * the consent panel. The last test is the counterpart with a usable folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "core_test_support.h"
#include "engine/input/tap.h"
#include "engine/ui/text.h"
#include "support/temp_dir.h"

namespace {

// A data folder that cannot take saves: here a plain file stands where the folder should be.
class UnusableDataFolder : public ::testing::TestWithParam<const char*> {
  protected:
    // Static because it is called while the game member is still being built.
    static test_support::TestGame::Options options(const std::string& dataDir, const char* tag) {
        auto o = core_test::bundled();
        o.dataDir = dataDir;
        o.language = tag;
        return o;
    }
    std::string text(const std::string& path) {
        engine::Node* n = game.world().find(path);
        auto* t = n ? n->get<engine::Text>() : nullptr;
        // The path is part of the fallback text, so a failed comparison names the node that was
        // missing.
        return t ? t->value : "<no text at " + path + ">";
    }

    test_support::TempFolder dir;
    // The member order matters: the folder comes first, then the file in it, then the game. The
    // file must exist before the game tries to use its path as a folder.
    std::string blocked = [this] {
        test_support::writeFile(dir.file("blocked"), "not a folder\n");
        return dir.file("blocked");
    }();
    test_support::TestGame game{options(blocked, GetParam())};
};

constexpr const char* kBox = "Canvas_notice/messageBox";

struct Words {
    const char* title;
    // Only a fragment of the message, which also holds the folder's path and so cannot be compared
    // as a whole.
    const char* notKept;
    const char* ok;
};

Words wordsFor(const std::string& tag) {
    if (tag == "ja") return {"進行状況を保存できません", "保存されません", "OK"};
    // Must come before the test for the "zh" prefix, which would also match "zh-TW" and give the
    // simplified words.
    if (tag == "zh-TW") return {"進度無法儲存", "不會被儲存", "確定"};
    if (tag.starts_with("zh")) return {"进度无法保存", "不会被保存", "确定"};
    return {"Progress Cannot Be Saved", "will not be kept", "OK"};
}

TEST_P(UnusableDataFolder, ThePlayerIsToldInTheWindowOverEveryScene) {
    // The problem is already known once the game is built, before a scene is loaded.
    EXPECT_FALSE(game.runtime().dataFolderProblem().empty());
    core_test::keepSwitchLocal(game.world());
    ASSERT_TRUE(game.world().loadSceneNow("boot"));
    game.wait(1.5f);
    // The notice is looked for only after the change from boot to home, which shows that it
    // outlives a scene load.
    ASSERT_EQ(game.world().sceneName(), "home");
    engine::Node* box = game.world().find(kBox);
    ASSERT_NE(box, nullptr);
    // A box can exist and still be hidden, so finding it is not enough.
    ASSERT_TRUE(engine::isShown(*box));
    Words w = wordsFor(GetParam());
    EXPECT_EQ(text(std::string(kBox) + "/root/message1"), w.title);
    std::string message = text(std::string(kBox) + "/root/message");
    EXPECT_NE(message.find(blocked), std::string::npos) << message;
    EXPECT_NE(message.find(w.notKept), std::string::npos) << message;
    EXPECT_EQ(text(std::string(kBox) + "/root/ok/Text"), w.ok);

    ASSERT_TRUE(game.tap(std::string(kBox) + "/root/ok").ok);
    game.wait(0.5f);
    EXPECT_EQ(game.world().find(kBox), nullptr);
    // The game goes on, to the first-run consent.
    EXPECT_TRUE(game.tap("Canvas_ui/Root/FirstInPanel/root/Button_EnterGame").ok);
}

INSTANTIATE_TEST_SUITE_P(Languages, UnusableDataFolder,
                         ::testing::Values("zh-CN", "zh-TW", "ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             std::string s = p.param;
                             // Test names may not contain a dash, so "zh-CN" becomes "zhCN".
                             std::erase(s, '-');
                             return s;
                         });

TEST(UsableDataFolder, ShowsNoNotice) {
    test_support::TestGame game{core_test::bundled()};
    core_test::keepSwitchLocal(game.world());
    EXPECT_EQ(game.runtime().dataFolderProblem(), "");
    ASSERT_TRUE(game.world().loadSceneNow("boot"));
    game.wait(1.5f);
    // Looks for the whole canvas and not just the box, so an empty notice layer would fail too.
    EXPECT_EQ(game.world().find("Canvas_notice"), nullptr);
}

}  // namespace

/*
 * Checks what a full reset deletes and keeps, in both the preferences and the progress database,
 * and how the text save file is read. The fixture fills a store with keys of both kinds, then each
 * reset test calls the reset directly or taps through a confirmation panel and compares the whole
 * store. The text save tests use their own game instance and rewrite the file on disk between
 * reads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/register_components.h"
#include "game/save/re_data.h"
#include "game/save/sqlite_tt.h"
#include "game/save/wr_text.h"
#include "support/test_game.h"
#include "support/walkthrough_rows.h"

namespace {

// Every key a reset deletes, and the keys it must keep, as a player's store holds them. A done
// mark beyond the bundled case's last walkthrough page is not the reset's.
const std::string kLastPageDone =
    "PageOpOver1_" + std::to_string(test_support::bundledWalkthroughPages());
const std::string kBeyondLastPage =
    "PageOpOver1_" + std::to_string(test_support::bundledWalkthroughPages() + 1);
// This list and the next copy the page names above, so they must stay below them: globals in one
// file are initialized in order of definition.
const std::vector<std::string> kDeleted = {
    "deadTimer",     "s16Position",   "s5Position",    "s6Position", "g1_showDJS",   "IsPassOver",
    "IsPassOver_7",  "rundom_numb",   "rundom_numb_1", "curScene_1", "curSceneTX_1", "levelUnlock1",
    "PageOpOver1_1", "PageOpOver1_9", kLastPageDone,   "curLevel",   "curPassLevel", "g1_blq_1",
    "g1_blq_7",      "g1_letterRead", "g1_doorOpened", "allEvent",
};
const std::vector<std::string> kKept = {
    "goldCount", "TipsCount", "GOLD_CurrentAddGold", "isPassLevel1",
    "Tips3_1",   "Tips1_1",   "levelUnlock7",        kBeyondLastPage,
};

class Reset : public ::testing::Test {
  protected:
    // Static because it is called while the members are still being constructed.
    static test_support::TestGame::Options options() {
        test_support::TestGame::Options o;
        o.contentDir = SLEUTH_CONTENT_DIR;
        o.registerComponents = game::registerComponents;
        return o;
    }
    void SetUp() override {
        canvas = world.createNode("Canvas_ui");
        canvas->add<engine::Canvas>();
        canvas->setSize({1334, 750});
        auto& gm = game::GameManager::GetInstance(world);
        g.frames(2);  // the game core has started (and drawn its variants) long before a reset
        game::GameManager::statics(world).cur_level = 1;
        auto& p = prefs();
        // The value is irrelevant for most keys, since the checks only ask whether a key exists.
        for (const auto& key : kDeleted)
            p.setInt(key, 1);
        p.setString("curSceneTX_1", "s12_guizi3");
        // The loop above stored a number under allEvent. It is removed so that the two calls below
        // build the list from nothing and leave exactly g1_letterRead,g1_doorOpened.
        p.deleteKey("allEvent");
        gm.setEventIsOk("g1_letterRead");  // the flags and their list, as the game writes them
        gm.setEventIsOk("g1_doorOpened");
        for (const auto& key : kKept)
            p.setInt(key, 1);
        // Set after the loop, so that the checks can tell an unchanged 57 from a key that was
        // deleted and written again with a default.
        p.setInt("goldCount", 57);
        game::SQLManager::GetInstance(world).db().AddItem("g1_key", 1, 1);
        game::SQLManager::GetInstance(world).db().SaveOverGuiZi(1, 27, 1, 1);
    }
    engine::Prefs& prefs() { return *world.prefs(); }
    game::SqlFacade& db() { return game::SQLManager::GetInstance(world).db(); }
    // Checks preferences and database together. The argument names one key that may exist again
    // because the action under test writes it after the reset.
    void expectCleared(const std::string& enteredAgain = "") {
        for (const auto& key : kDeleted)
            if (key != enteredAgain) {
                EXPECT_FALSE(prefs().hasKey(key)) << key;
            }
        for (const auto& key : kKept)
            EXPECT_TRUE(prefs().hasKey(key)) << key;
        EXPECT_EQ(prefs().getInt("goldCount"), 57);
        EXPECT_TRUE(db().GetInventory().empty());
        EXPECT_EQ(db().GetOverGuiZi(1, 27, 1), -1);
    }
    void expectUntouched() {
        for (const auto& key : kDeleted)
            EXPECT_TRUE(prefs().hasKey(key)) << key;
        for (const auto& key : kKept)
            EXPECT_TRUE(prefs().hasKey(key)) << key;
        EXPECT_EQ(prefs().getString("allEvent"), "g1_letterRead,g1_doorOpened");
        EXPECT_EQ(db().GetInventory(), std::vector<std::string>{"g1_key"});
        EXPECT_EQ(db().GetOverGuiZi(1, 27, 1), 1);
    }
    // Puts the panel under the canvas and lets half a second of game time pass before it is used.
    // The callers check the result for null.
    engine::Node* openPanel(const char* path) {
        engine::Node* p = world.instantiate(path, canvas);
        g.wait(0.5f);
        return p;
    }

    // The world is taken from the game, so the game has to be declared first.
    test_support::TestGame g{options()};
    engine::World& world = g.world();
    engine::Node* canvas = nullptr;
};

TEST_F(Reset, ClearAllDataKeepsGoldTicketsAndWalkthroughPages) {
    game::reData::clearAllData(world);
    expectCleared();
    EXPECT_EQ(game::GameManager::GetCurLevel(world), 1) << "curLevel reads 1 again";
}

TEST_F(Reset, TheConfirmationLabelsItself) {
    engine::Node* panel = openPanel("Prefabs/public/reData");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->find("root/Text")->get<engine::Text>()->value.empty());
    EXPECT_FALSE(panel->find("root/yes/Text")->get<engine::Text>()->value.empty());
}

// Both confirmations, closed by either of their two ways out, delete nothing; the restart
// confirmation stays on the home screen.
TEST_F(Reset, CancellingEitherConfirmationDeletesNothing) {
    for (const char* panel : {"reData", "reStartGame"}) {
        for (const char* button : {"quxiao", "close"}) {
            SCOPED_TRACE(std::string(panel) + " " + button);
            // A NodeRef turns false once its node is destroyed, while a plain pointer would be
            // left dangling after the panel closes.
            engine::NodeRef ref(openPanel(("Prefabs/public/" + std::string(panel)).c_str()));
            ASSERT_TRUE(ref);
            // Instantiated nodes carry the suffix (Clone), which the path has to include.
            ASSERT_TRUE(g.tap("Canvas_ui/" + std::string(panel) + "(Clone)/root/" + button).ok);
            g.wait(0.6f);
            EXPECT_FALSE(ref) << "closed and destroyed";
            EXPECT_EQ(world.sceneName(), "") << "no scene change";
            EXPECT_EQ(game::GameManager::statics(world).cur_level, 1);
            expectUntouched();
        }
    }
}

TEST_F(Reset, YesResets) {
    engine::NodeRef ref(openPanel("Prefabs/public/reData"));
    ASSERT_TRUE(g.tap("Canvas_ui/reData(Clone)/root/yes").ok);
    // Checked before any waiting, so the data must be gone as soon as the button is tapped and not
    // only once the panel has closed.
    expectCleared();
    g.wait(0.6f);
    EXPECT_FALSE(ref);
}

TEST_F(Reset, RestartResetsAndEntersCaseOne) {
    openPanel("Prefabs/public/reStartGame");
    ASSERT_TRUE(g.tap("Canvas_ui/reStartGame(Clone)/root/yes").ok);
    // Entering the case writes curLevel again, so it is exempt here and its new value is checked
    // separately.
    expectCleared("curLevel");
    EXPECT_EQ(prefs().getInt("curLevel"), 1);
    EXPECT_EQ(game::GameManager::statics(world).cur_level, 1);
    // The saved scene key has been deleted, so the value comes from the default.
    EXPECT_EQ(game::GameManager::GetCurScene(world), 27) << "the default saved scene";
    EXPECT_EQ(world.sceneName(), "loading");
}

TEST(TextSaveFile, FirstStartWritesSevenZeroLines) {
    test_support::TestGame g(game::registerComponents);
    auto* w = g.world().createNode("save")->add<game::WRText>();
    g.frames(1);  // set up when first enabled
    // Reads the file from disk, which shows that the component wrote it on its first frame.
    auto lines = game::WRText::LoadFile(g.dataDir(), "MyData.txt");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, std::vector<std::string>(7, "0"));
    EXPECT_FALSE(w->GetInfo(3));
    // The file is replaced behind the component's back, and GetInfo sees the change because it
    // reads the file again. Indexes start at 0, so index 3 is the fourth line.
    test_support::writeFile(g.dataDir() + "/MyData.txt", "0\n0\n0\n1\n");
    EXPECT_TRUE(w->GetInfo(3));
    EXPECT_FALSE(w->GetInfo(9)) << "beyond the last line";
    game::WRText::DeleteFile(g.dataDir(), "MyData.txt");
    EXPECT_FALSE(w->GetInfo(3)) << "a missing file reads as no lines";
    EXPECT_EQ(game::WRText::instance(g.world()), w);
}

// 100 MB of MyData.txt once took 2.1 GB; only its first 64 KiB are read now, and it is kept.
TEST(TextSaveFile, AnOversizedFileIsReadUpToItsCapAndKept) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // Seven lines of two bytes each, with a 1 at indexes 3 and 6.
    const std::string flags = "0\n0\n0\n1\n0\n0\n1\n";
    // Only the first 65536 bytes count, and a line cut off by that limit is dropped. The flags
    // survive while the junk line after them disappears; a file of newlines gives 65536 empty
    // lines; one line without an end inside the limit gives none.
    const Case cases[] = {
        {"flags then junk lines",
         flags + std::string(200 * 1024, 'x') + "\n",
         {"0", "0", "0", "1", "0", "0", "1"}},
        {"many short lines", std::string(3 * 1024 * 1024, '\n'),
         std::vector<std::string>(game::WRText::kMaxFileBytes, "")},
        {"one long line", std::string(20 * 1024 * 1024, '1'), {}},
    };
    for (const auto& c : cases) {
        test_support::TestGame g(game::registerComponents);
        const std::string file = g.dataDir() + "/MyData.txt";
        test_support::writeFile(file, c.bytes);
        auto* w = g.world().createNode("save")->add<game::WRText>();
        g.frames(1);
        EXPECT_EQ(w->infoall, c.lines) << c.what;
        // True only for the first case; the length test guards the index when no lines were read.
        EXPECT_EQ(w->GetInfo(3), c.lines.size() > 3 && c.lines[3] == "1") << c.what;
        // The two reads are the one at startup and the one made by GetInfo just above, so this
        // check has to follow that call.
        EXPECT_EQ(g.log().count("is longer than 64 KiB"), 2u) << c.what << ": once per read";
        EXPECT_EQ(std::filesystem::file_size(file), c.bytes.size()) << c.what << ": kept";
    }
}

}  // namespace

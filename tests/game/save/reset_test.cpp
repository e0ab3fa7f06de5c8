#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/register_components.h"
#include "game/save/re_data.h"
#include "game/save/sqlite_tt.h"
#include "game/save/wr_text.h"
#include "support/test_game.h"

namespace {

class Reset : public ::testing::Test {
protected:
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
        game::GameManager::GetInstance(world);
        g.frames(2);  // the game core has started (and drawn its variants) long before a reset
        game::GameManager::statics(world).cur_level = 1;
        auto& p = prefs();
        p.setInt("goldCount", 57);
        p.setInt("TipsCount", 4);
        p.setInt("TipsPage1_3", 1);
        p.setInt("isPassLevel1", 1);
        p.setInt("curLevel", 1);
        p.setInt("levelUnlock1", 1);
        p.setInt("levelUnlock7", 1);
        p.setInt("curScene_1", 12);
        p.setString("curSceneTX_1", "s12_guizi3");
        p.setInt("PageOpOver1_9", 1);
        p.setInt("g1_blq_7", 1);
        p.setInt("rundom_numb", 2);
        game::SQLManager::GetInstance(world).db().AddItem("g1_key", 1, 1);
        game::SQLManager::GetInstance(world).db().SaveOverGuiZi(1, 27, 1, 1);
    }
    engine::Prefs& prefs() { return *world.prefs(); }
    void expectCleared(bool caseEnteredAgain = false) {
        EXPECT_EQ(prefs().hasKey("curLevel"), caseEnteredAgain);
        for (const char* gone : {"levelUnlock1", "curScene_1", "curSceneTX_1", "PageOpOver1_9",
                                 "g1_blq_7", "rundom_numb"})
            EXPECT_FALSE(prefs().hasKey(gone)) << gone;
        for (const char* kept : {"goldCount", "TipsCount", "TipsPage1_3", "isPassLevel1"})
            EXPECT_TRUE(prefs().hasKey(kept)) << kept;
        EXPECT_EQ(prefs().getInt("goldCount"), 57);
        auto& db = game::SQLManager::GetInstance(world).db();
        EXPECT_TRUE(db.GetInventory().empty());
        EXPECT_EQ(db.GetOverGuiZi(1, 27, 1), -1);
    }
    engine::Node* openPanel(const char* path) {
        engine::Node* p = world.instantiate(path, canvas);
        g.wait(0.5f);
        return p;
    }

    test_support::TestGame g{options()};
    engine::World& world = g.world();
    engine::Node* canvas = nullptr;
};

TEST_F(Reset, ClearAllDataKeepsGoldTicketsAndWalkthroughPages) {
    game::reData::clearAllData(world);
    expectCleared();
    EXPECT_TRUE(prefs().hasKey("levelUnlock7")) << "case 7's unlock is never reset";
    EXPECT_EQ(game::GameManager::GetCurLevel(world), 1) << "curLevel reads 1 again";
}

TEST_F(Reset, TheConfirmationLabelsItselfAndCancelDeletesNothing) {
    engine::Node* panel = openPanel("Prefabs/public/reData");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->find("root/Text")->get<engine::Text>()->value.empty());
    EXPECT_FALSE(panel->find("root/yes/Text")->get<engine::Text>()->value.empty());
    engine::NodeRef ref(panel);
    ASSERT_TRUE(g.tap("Canvas_ui/reData(Clone)/root/quxiao").ok);
    g.wait(0.6f);
    EXPECT_FALSE(ref) << "closed and destroyed";
    EXPECT_TRUE(prefs().hasKey("curLevel"));
}

TEST_F(Reset, YesResets) {
    engine::NodeRef ref(openPanel("Prefabs/public/reData"));
    ASSERT_TRUE(g.tap("Canvas_ui/reData(Clone)/root/yes").ok);
    expectCleared();
    g.wait(0.6f);
    EXPECT_FALSE(ref);
}

TEST_F(Reset, RestartResetsAndEntersCaseOne) {
    openPanel("Prefabs/public/reStartGame");
    ASSERT_TRUE(g.tap("Canvas_ui/reStartGame(Clone)/root/yes").ok);
    expectCleared(true);
    EXPECT_EQ(prefs().getInt("curLevel"), 1);
    EXPECT_EQ(game::GameManager::statics(world).cur_level, 1);
    EXPECT_EQ(game::GameManager::GetCurScene(world), 27) << "the default saved scene";
}

TEST(TextSaveFile, FirstStartWritesSevenZeroLines) {
    test_support::TestGame g(game::registerComponents);
    auto* w = g.world().createNode("save")->add<game::WRText>();
    auto lines = game::WRText::LoadFile(g.dataDir(), "MyData.txt");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, std::vector<std::string>(7, "0"));
    EXPECT_FALSE(w->GetInfo(3));
    test_support::writeFile(g.dataDir() + "/MyData.txt", "0\n0\n0\n1\n");
    EXPECT_TRUE(w->GetInfo(3));
    EXPECT_FALSE(w->GetInfo(9)) << "beyond the last line";
    game::WRText::DeleteFile(g.dataDir(), "MyData.txt");
    EXPECT_FALSE(w->GetInfo(3)) << "a missing file reads as no lines";
    EXPECT_EQ(game::WRText::instance(g.world()), w);
}

}  // namespace

/*
 * Plays the pickup containers, mostly through taps: a taken item hides, its state is saved, and
 * the container completes when nothing is left to take. One fixture drives a single game and reads
 * the journal that the fake level play and scene panel write; the other opens two games in turn on
 * one data folder to see what survives. State is saved with the tap while the completion message
 * waits for the slide, so the tests step the game's time between checks.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/interact/get_item_op.h"
#include "interact_test_support.h"
#include "support/temp_dir.h"

namespace {

using interact_test::InteractTest;
using interact_test::Session;

// The drawer holds a key (3 uses) and a ring; taking both slides it shut, then it completes.
class Pickup : public InteractTest {
  protected:
    // Clearing the journal last drops whatever opening the panel wrote, so tests can compare it
    // whole.
    void SetUp() override {
        InteractTest::SetUp();
        scene = addScenePanel();
        panel = open("pickup");
        lines().clear();
    }
    bool shown(const std::string& path) { return panel->find(path)->activeSelf(); }
    engine::Vec3 drawerAt() { return panel->find("drawer/move/1")->position(); }

    engine::Node* scene = nullptr;
    engine::Node* panel = nullptr;
};

TEST_F(Pickup, TakingEveryItemSlidesTheDrawerBackAndThenCompletes) {
    game.wait(0.6f);
    EXPECT_FLOAT_EQ(drawerAt().y, -120) << "slid out when the panel opened";
    EXPECT_FALSE(shown("drawer/itemGet"));

    tap("pickup(Clone)/drawer/mask/item");
    // Comparing the whole journal also proves that the card is not consumed and nothing completes
    // after the first of two items.
    EXPECT_EQ(lines(), std::vector<std::string>{"get:g_key x3 from itemGet"});
    EXPECT_FALSE(shown("drawer/mask/item"));
    EXPECT_TRUE(db().GetGetItemState("g_key", 1));
    EXPECT_FALSE(scene->find("getItemRoot/g_key")->activeSelf());

    tap("pickup(Clone)/drawer/mask1/item");
    EXPECT_EQ(count("get:g_ring x1 keep from itemGet1"), 1);
    EXPECT_EQ(count("use:g_card"), 1) << "consumed once all are taken";
    // The scene panel has a picture for g_key but none for g_ring; that is logged and the pickup
    // still goes through.
    EXPECT_TRUE(game.log().contains("请添加item物体--scene4---getItemRoot/g_ring"));
    EXPECT_EQ(db().GetOverGuiZi(1, 4, 5), 1) << "the completion is saved with the tap";
    // The slide back ends between 0.4 and 0.6 seconds after the last tap, and Over5 is held until
    // then.
    game.wait(0.4f);
    EXPECT_EQ(count("scene4:Over5"), 0) << "still sliding back";
    EXPECT_LT(drawerAt().y, 0);
    game.wait(0.2f);
    EXPECT_EQ(drawerAt().y, 0);
    EXPECT_EQ(count("scene4:Over5"), 1);
    EXPECT_TRUE(shown("open"));
}

TEST_F(Pickup, TappingAnythingButAnItemTakesNothing) {
    // Click is called directly because a tap by path cannot deliver a null node.
    auto* op = panel->find("drawer")->get<game::GetItem_op>();
    op->Click(panel->find("drawer/itemGet"));
    op->Click(nullptr);
    EXPECT_TRUE(lines().empty());
}

TEST_F(Pickup, AFirstItemCanBeTakenAsThePanelOpens) {
    // open() runs one frame, and that is enough for the first item to be taken without a tap.
    engine::Node* shelf = open("pickup_auto");
    EXPECT_EQ(count("get:g_key x1 from itemGet"), 1);
    EXPECT_FALSE(shelf->find("shelf/mask1/item")->activeSelf()) << "one item only";
    game.wait(0.6f);
    EXPECT_EQ(count("scene4:Over7"), 1);
}

TEST_F(Pickup, ThreeItemsEachWithOneUse) {
    engine::Node* desk = open("pickup_more");
    EXPECT_FALSE(desk->find("desk/mask2/item")->activeSelf()) << "itemCount 2 hides the third";
    tap("pickup_more(Clone)/desk/mask/item");
    tap("pickup_more(Clone)/desk/mask1/item");
    EXPECT_EQ(count("get:g_a x1 keep from itemGet"), 1);
    EXPECT_EQ(count("get:g_b x1 from itemGet1"), 1);
    EXPECT_TRUE(game.log().contains("请添加item物体--getItemRoot/g_a"));
    EXPECT_EQ(count("scene4:Over6"), 0);
    // Two items finish this container, since the hidden third does not count.
    game.wait(0.55f);
    EXPECT_EQ(count("scene4:Over6"), 1);
}

TEST_F(Pickup, PresetItemsGoIntoTheBarAndTheNoticeFadesAway) {
    engine::Node* notices = open("notices");
    EXPECT_EQ(lines(), (std::vector<std::string>{"bar:g_a", "bar:g_b"}));
    // A NodeRef turns empty when its node is destroyed, so the last check can ask it; a raw
    // pointer would dangle.
    engine::NodeRef notice = notices->find("notice");
    EXPECT_GT(notice->get<engine::Text>()->color.a, 0.9f) << "fully visible first";
    game.wait(2);
    ASSERT_TRUE(notice);
    EXPECT_GT(notice->get<engine::Text>()->color.a, 0.05f);
    EXPECT_LT(notice->get<engine::Text>()->color.a, 0.9f);
    game.wait(2.1f);
    EXPECT_FALSE(notice);
}

// Two visits of the same player: the second game opens the data folder of the first.
class Resume : public ::testing::Test {
  protected:
    std::unique_ptr<Session> visit() {
        auto s = std::make_unique<Session>(folder.str());
        s->enter();
        s->addScenePanel();
        s->open("pickup");
        s->lines().clear();
        return s;
    }
    static bool shown(Session& s, const char* path) {
        return s.at("Canvas_scene/PanelRoot/pickup(Clone)")->find(path)->activeSelf();
    }
    test_support::TempFolder folder;
};

TEST_F(Resume, OnlyTheItemLeftShowsAndTakingItCompletes) {
    {
        // The block closes the first game before the second opens the same folder, so the second
        // can only know what was saved.
        auto first = visit();
        first->tap("pickup(Clone)/drawer/mask/item");
        first->game.frames(2);
    }
    auto second = visit();
    EXPECT_FALSE(shown(*second, "drawer/mask/item"));
    EXPECT_TRUE(shown(*second, "drawer/mask1/item"));
    second->tap("pickup(Clone)/drawer/mask1/item");
    second->game.wait(1.1f);
    EXPECT_EQ(second->count("scene4:Over5"), 1);
}

TEST_F(Resume, NothingShowsOrCompletesOnceEverythingWasTaken) {
    {
        auto first = visit();
        first->tap("pickup(Clone)/drawer/mask/item");
        first->tap("pickup(Clone)/drawer/mask1/item");
        first->game.wait(1.1f);
        EXPECT_EQ(first->count("scene4:Over5"), 1);
    }
    auto second = visit();
    EXPECT_FALSE(shown(*second, "drawer/mask/item"));
    EXPECT_FALSE(shown(*second, "drawer/mask1/item"));
    // Waits longer than the 1.1 seconds in which the first visit completed, so a late repeat would
    // show.
    second->game.wait(2);
    EXPECT_EQ(second->count("scene4:Over5"), 0);
}

}  // namespace

/*
 * Runs the in-game UI of a case and checks the item bar, the close-ups opened from it, the flight
 * of picked-up items, the folding menus, the labels and the buttons. The scene to start in is
 * saved before the case is entered. Items then reach the bar through hold or getItem, a slot or
 * button is tapped by its full path, and the outcome is read from the bar's slots, the selection,
 * the panel stack, the journal or the log. Tests that compare several starts, or that time the
 * menus, build a LevelGame of their own instead of using the fixture's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/tap.h"
#include "engine/platform/prefs.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/core_links.h"
#include "level_test_support.h"

namespace {

using game::GameManager;
using level_test::LevelGame;
using Names = std::vector<std::string>;

constexpr const char* kUi = "Canvas_ui/Root/uiPanel";

// Taps need the full path from the canvas, while the fixture's node() takes the path below the UI
// panel.
std::string at(const char* child) {
    return std::string(kUi) + "/" + child;
}

// Names count from 1 and slots from 0, so "g1_item1" lies in slot 0.
Names numbered(int n) {
    Names names;
    for (int i = 1; i <= n; ++i)
        names.push_back("g1_item" + std::to_string(i));
    return names;
}

// In case 1, scene 5 shown, the menus kept open so their buttons stay on screen.
class InGameUi : public ::testing::Test {
  protected:
    void SetUp() override {
        g.saveScene(5);
        g.enter();
        // Folding ends with this flag false, so clearing it makes the UI take the menus for folded
        // although they have not moved.
        g.ui().isShowSetting = false;
    }
    engine::Node* node(const char* child) { return g.uiNode(child); }
    bool highlighted(int index) { return g.slot(index)->find("Image_jihuo")->activeSelf(); }
    float listHeight() { return g.bar()->size().y; }
    std::string icon(int index) {
        return g.slot(index)->find("daoju")->get<engine::Image>()->sprite;
    }

    LevelGame g;
};

TEST_F(InGameUi, TheListKeepsSixSlotsAndGrowsByOneSlotPerItemBeyond) {
    struct Case {
        int items;
        std::size_t slots;
        float height;
    };
    // A slot takes 94 and the list 10 more: 6 x 94 + 10 = 574, 7 x 94 + 10 = 668 and 8 x 94 + 10 =
    // 762. Up to six items the height is that of six slots.
    for (const Case& c :
         {Case{0, 6, 574}, Case{3, 6, 574}, Case{6, 6, 574}, Case{7, 7, 668}, Case{8, 8, 762}}) {
        SCOPED_TRACE(c.items);
        // A new game for each row, so that slots added for a longer list cannot carry over.
        LevelGame fresh;
        fresh.saveScene(5);
        fresh.enter();
        fresh.hold(numbered(c.items));
        EXPECT_EQ(fresh.bar()->childCount(), c.slots);
        EXPECT_EQ(fresh.bar()->size().y, c.height);
        EXPECT_EQ(fresh.ui().itemCount, c.items);
        for (int i = 0; i < c.items; ++i) {
            engine::Node* slot = fresh.slot(i);
            EXPECT_EQ(slot->name(), "g1_item" + std::to_string(i + 1));
            EXPECT_TRUE(engine::isShown(*slot->find("daoju")));
        }
        // Slots lie one under the other from the top of the list.
        for (std::size_t i = 1; i < c.slots; ++i)
            EXPECT_FLOAT_EQ(fresh.slot(int(i) - 1)->position().y - fresh.slot(int(i))->position().y,
                            94);
        // Half a slot is 47 and the margin 5, so the first slot's centre is 52 below the top edge.
        // With six slots the edge is at 287 and the centre at 235.
        EXPECT_FLOAT_EQ(fresh.slot(0)->position().y + 47 + 5, c.height / 2);
    }
}

TEST_F(InGameUi, RemovingFromAShortListRefillsTheSlotsInOrder) {
    g.hold({"g1_a", "g1_b", "g1_c"});
    engine::Node* third = g.slot(2);
    g.ui().deleItem("g1_b");
    EXPECT_EQ(g.ui().itemListName, (Names{"g1_a", "g1_c"}));
    // A slot left without an item gets its plain name "item" back, which other tests use to
    // recognise an empty one.
    EXPECT_EQ(g.slotNames(), (Names{"g1_a", "g1_c", "item", "item", "item", "item"}));
    EXPECT_EQ(g.slot(2), third);  // the same objects, filled again
    EXPECT_FALSE(g.slot(2)->find("daoju")->activeSelf());
    EXPECT_EQ(listHeight(), 574);
    EXPECT_EQ(g.bar()->position().y, 0);
}

TEST_F(InGameUi, RemovingFromALongListDestroysThatSlot) {
    g.hold(numbered(8));
    // Moved away from 0 so that the jump back to the top, expected once six slots are left, can be
    // seen.
    g.bar()->setPosition(0, 120);  // scrolled down
    g.ui().deleItem("g1_item2");
    EXPECT_EQ(g.bar()->childCount(), 7u);
    // One slot less: 762 - 94 = 668.
    EXPECT_EQ(listHeight(), 668);
    EXPECT_EQ(g.slotNames(), (Names{"g1_item1", "g1_item3", "g1_item4", "g1_item5", "g1_item6",
                                    "g1_item7", "g1_item8"}));
    g.ui().deleItem("g1_item8");
    EXPECT_EQ(g.bar()->childCount(), 6u);
    EXPECT_EQ(listHeight(), 574);
    EXPECT_EQ(g.bar()->position().y, 0);  // back to the top
    // With six slots none is destroyed any more. The items move up and the last slot becomes
    // empty.
    g.ui().deleItem("g1_item1");
    EXPECT_EQ(g.slotNames(),
              (Names{"g1_item3", "g1_item4", "g1_item5", "g1_item6", "g1_item7", "item"}));
}

TEST_F(InGameUi, AnItemWithUsesLeftStaysAndTheLookButtonHidesOnlyWhenOneGoes) {
    // Stored with two uses: the first deleItem spends one and leaves the slot, the second takes
    // the item out, and the third finds nothing and logs it.
    g.db().AddItem("g1_key", 1, 2);
    g.hold({"g1_key"});
    node("look")->setActive(true);
    g.ui().deleItem("g1_key");
    EXPECT_EQ(g.ui().itemListName, Names{"g1_key"});
    EXPECT_TRUE(node("look")->activeSelf());
    g.ui().deleItem("g1_key");
    EXPECT_TRUE(g.ui().itemListName.empty());
    EXPECT_FALSE(node("look")->activeSelf());
    g.ui().deleItem("g1_key");
    EXPECT_TRUE(g.game.log().contains("没有该道具--g1_key"));
}

TEST_F(InGameUi, IconsComeFromTheCaseFolderOrTheDefaultIcon) {
    g.hold({"g1_key", "g1_unknown"});
    EXPECT_EQ(icon(0), "item1/g1_key");
    EXPECT_EQ(icon(1), "item1/default");
    // The warning ends with the item's name, so the log tells which of the two items fell back to
    // the default icon.
    EXPECT_TRUE(g.game.log().contains("没有找到资源,已经加载默认图标，请检查！！！g1_unknown"));
    EXPECT_FALSE(g.game.log().contains("请检查！！！g1_key"));
}

TEST_F(InGameUi, TappingASlotSelectsItAndMovesTheHighlight) {
    g.hold({"g1_key", "g1_rope"});
    ASSERT_TRUE(g.game.tap(g.slotPath(0)).ok);
    EXPECT_EQ(g.level().GetSelectOBJ(), g.slot(0));
    EXPECT_TRUE(highlighted(0));
    EXPECT_TRUE(engine::isShown(*node("look")));

    ASSERT_TRUE(g.game.tap(g.slotPath(1)).ok);
    // The selection is the slot node itself, so it can be compared with the bar's child directly.
    EXPECT_EQ(g.level().GetSelectOBJ(), g.slot(1));
    EXPECT_FALSE(highlighted(0));
    EXPECT_TRUE(highlighted(1));
}

// A slot that never held an item and one emptied when its item went both answer a tap by
// clearing the selection.
TEST_F(InGameUi, TappingAnEmptySlotClearsTheSelection) {
    struct Case {
        const char* what;
        Names held;
        const char* used;  // "" : none
        int selected;      // slot tapped first
        int empty;         // the empty slot tapped next
    };
    // In the second case g1_key goes and g1_rope moves up into slot 0. Slot 1 is then the emptied
    // one, and the item selected first is the rope.
    for (const Case& c : {Case{"never filled", {"g1_key"}, "", 0, 3},
                          Case{"emptied", {"g1_key", "g1_rope"}, "g1_key", 0, 1}}) {
        SCOPED_TRACE(c.what);
        LevelGame fresh;
        fresh.saveScene(5);
        fresh.enter();
        fresh.ui().isShowSetting = false;
        fresh.hold(c.held);
        if (*c.used) fresh.ui().deleItem(c.used);
        ASSERT_TRUE(fresh.game.tap(fresh.slotPath(c.selected)).ok);
        ASSERT_NE(fresh.level().GetSelectOBJ(), nullptr);
        ASSERT_EQ(fresh.slot(c.empty)->name(), "item");
        ASSERT_TRUE(fresh.game.tap(fresh.slotPath(c.empty)).ok);
        EXPECT_EQ(fresh.level().GetSelectOBJ(), nullptr);
        // No slot may keep its highlight, the one selected before included.
        for (engine::Node* slot : fresh.bar()->children())
            EXPECT_FALSE(slot->find("Image_jihuo")->activeSelf()) << slot->name();
    }
}

TEST_F(InGameUi, UsingAnItemForgetsTheSelectionButKeepsTheHighlight) {
    // Two uses, so that the item is still in its slot after one of them and the highlight can be
    // checked.
    g.db().AddItem("g1_key", 1, 2);
    g.hold({"g1_key"});
    ASSERT_TRUE(g.game.tap(g.slotPath(0)).ok);
    g.level().useItem("g1_key", true);
    EXPECT_EQ(g.level().GetSelectOBJ(), nullptr);
    EXPECT_TRUE(highlighted(0));
}

TEST_F(InGameUi, ItemEventsOpenTheFirstMatchingCloseUp) {
    g.world().prefs()->setInt("rundom_numb", 3);
    struct Case {
        const char* item;
        int level;
        const char* panel;  // the template asked for; "" when none
    };
    // The rows pin the matching rules. The level counts as well as the name: g1_letter_zhi opens
    // the paper panel in level 2, g1_bolipian_zhi opens nothing in level 1. Dashes belong to the
    // name, since g1_sidiaodeye1 without them asks for nothing. The 3 stored under "rundom_numb"
    // ends up in the name Event_g1_chuanzhanrj_3.
    for (const Case& c : {Case{"g1_suipian4", 1, "game1/scene/Event_g1_sui2"},
                          Case{"g1_sidiaodeye1----", 1, "game1/scene/Event_g1_sidiaodeye1"},
                          Case{"g1_sidiaodeye1", 1, ""},
                          Case{"g1_mingpai_kelisi", 1, "game1/scene/Event_g1_mingpai_kelisi"},
                          Case{"g1_chuanzhanrj", 1, "game1/scene/Event_g1_chuanzhanrj_3"},
                          Case{"g1_shunzi7", 1, "game1/scene/Event_g1_shunzi1"},
                          Case{"g1_lunjiftuzhi", 1, "game1/scene/Event_g1_lunjiftuzhi"},
                          Case{"g1_letter_zhi", 2, "Event_zhi"}, Case{"g1_bolipian_zhi", 1, ""},
                          Case{"g1_book", 2, ""}}) {
        SCOPED_TRACE(c.item);
        LevelGame fresh;
        fresh.saveScene(5);
        fresh.enter();
        fresh.world().prefs()->setInt("rundom_numb", 3);
        // Changed after the case was entered, so scene5 stays below while the item is matched
        // against the other level.
        GameManager::statics(fresh.world()).cur_level = c.level;
        fresh.hold({c.item});
        // Emptied after the setup, so the lines checked below come from the tap alone.
        fresh.game.log().clear();
        ASSERT_TRUE(fresh.game.tap(fresh.slotPath(0)).ok);
        Names stack = fresh.stack();
        std::string panel = c.panel;
        if (panel.empty()) {
            EXPECT_EQ(stack, Names{"scene5"});
            EXPECT_FALSE(fresh.game.log().contains("Event_"));
        } else if (panel == "Event_zhi") {
            EXPECT_EQ(stack, (Names{"scene5", "Event_zhi"}));
        } else {
            // No file for this close-up is found here, so the request is recognised by the path in
            // the log and not by a panel on the stack.
            EXPECT_TRUE(fresh.game.log().contains("resource not found: " + panel + ".json"));
        }
    }
}

TEST_F(InGameUi, AnItemCloseUpOpensOverTheSceneAndClosesTheOtherCloseUp) {
    g.hold({"g1_tiegou", "g1_book"});
    ASSERT_TRUE(g.game.tap(g.slotPath(0)).ok);
    EXPECT_EQ(g.stack(), (Names{"scene5", "Event_g1_tiegou"}));
    EXPECT_NE(g.inView("scene5"), nullptr);  // laid over the scene, not in its place
    // The UI keeps a reference to an opened close-up in a field of its own, which is what the
    // later steps compare.
    EXPECT_EQ(g.ui().commonOBJ3.get(), g.inView("Event_g1_tiegou"));

    ASSERT_TRUE(g.game.tap(g.slotPath(0)).ok);  // again, while open: nothing new
    EXPECT_EQ(g.stack(), (Names{"scene5", "Event_g1_tiegou"}));

    ASSERT_TRUE(g.game.tap(g.slotPath(1)).ok);
    EXPECT_EQ(g.stack(), (Names{"scene5", "Event_g1_book"}));
    // The first close-up is off the stack and switched off, but its node still exists, so the
    // reference can be followed.
    EXPECT_FALSE(g.ui().commonOBJ3->activeSelf());
    EXPECT_EQ(g.ui().showOBJ9.get(), g.inView("Event_g1_book"));

    ASSERT_TRUE(g.game.tap(g.slotPath(0)).ok);  // closed before: it opens again
    EXPECT_EQ(g.stack(), (Names{"scene5", "Event_g1_tiegou"}));
}

TEST_F(InGameUi, APaperOpensThePaperPanelAndAnotherPaperShowsItAgain) {
    g.hold({"g1_note_zhi", "g1_map_zhi"});
    ASSERT_TRUE(g.game.tap(g.slotPath(0)).ok);
    ASSERT_TRUE(g.game.tap(g.slotPath(1)).ok);
    EXPECT_EQ(g.stack(), (Names{"scene5", "Event_zhi"}));
    // One panel on the stack but two show entries: the second paper uses the open panel again.
    EXPECT_EQ(g.journal(), (Names{"Event_zhi:show", "Event_zhi:show"}));
}

TEST_F(InGameUi, TheLookButtonOpensTheLookCloseUpOfTheSelectedItem) {
    g.hold({"g1_key", "g5_tuzi_LookItem"});
    ASSERT_TRUE(g.game.tap(g.slotPath(0)).ok);
    ASSERT_TRUE(g.game.tap(at("look")).ok);
    EXPECT_EQ(g.stack(), (Names{"scene5", "Event_Look"}));
    // Pressing again while the close-up is open shows it once more and does not stack a second
    // one.
    ASSERT_TRUE(g.game.tap(at("look")).ok);
    EXPECT_EQ(g.stack(), (Names{"scene5", "Event_Look"}));
    EXPECT_EQ(g.journal(), (Names{"Event_Look:show", "Event_Look:show"}));

    ASSERT_TRUE(g.game.tap(g.slotPath(1)).ok);
    ASSERT_TRUE(g.game.tap(at("look")).ok);
    // An item whose name ends in "_LookItem" gets a close-up of its own, "Event_" plus the item's
    // name, and it takes the place of the common one.
    EXPECT_EQ(g.stack(), (Names{"scene5", "Event_g5_tuzi_LookItem"}));
    EXPECT_EQ(g.panels().panelListInfo.back().path, "ComonPanel/");
}

// Follows a picked-up item's copy frame by frame until it is gone.
struct Flight {
    std::vector<engine::Vec3> positions;
    std::vector<float> scales;
};

Flight follow(LevelGame& g, const engine::NodeRef& copy) {
    Flight f;
    // At most 90 frames, so a copy that never lands cannot hang the test. The reference is checked
    // first because it turns empty once the copy is destroyed. Sampling comes before the frame is
    // run, so index 0 is the start and the last entry is the last place the copy was seen.
    for (int i = 0; i < 90 && copy && copy->activeSelf(); ++i) {
        f.positions.push_back(copy->position());
        f.scales.push_back(copy->scale().x);
        g.game.frames(1);
    }
    return f;
}

// The copy is named after the picture, "key", and not after the item. Without a copy in flight the
// result is an empty reference.
engine::NodeRef flyingCopy(LevelGame& g) {
    for (engine::Node* child : g.world().find(kUi)->children())
        if (child->name() == "key(Clone)") return child;
    return {};
}

TEST_F(InGameUi, APickedUpItemFliesIntoTheBarAndIsSaved) {
    g.hold({"g1_rope"});
    engine::Node* picture = g.world().find("Canvas_scene/PanelRoot/scene5/key");
    ASSERT_NE(picture, nullptr);
    g.level().getItem(picture, "g1_key", false, 2);
    EXPECT_EQ(g.db().GetItemCount("g1_key"), 2);  // stored before it flies
    // The bar must not list the item yet; it gets its slot only when the copy has arrived.
    EXPECT_EQ(g.ui().itemListName, Names{"g1_rope"});

    engine::NodeRef copy = flyingCopy(g);
    ASSERT_TRUE(copy);
    // Picture and copy lie under different canvases, so world positions are compared.
    EXPECT_FLOAT_EQ(copy->worldPosition().x, picture->worldPosition().x);
    EXPECT_FLOAT_EQ(copy->worldPosition().y, picture->worldPosition().y);
    Flight f = follow(g, copy);
    ASSERT_GT(f.positions.size(), 25u);
    // First to the middle of the screen at twice the size, then shrinking into the bar.
    std::size_t half = 15;
    EXPECT_NEAR(f.positions[half].x, 0, 2);
    EXPECT_NEAR(f.positions[half].y, 0, 2);
    EXPECT_NEAR(f.scales[half], 2, 0.05);
    engine::Vec3 last = f.positions.back();
    float bagX = node("beibao")->position().x;
    EXPECT_NEAR(last.x, bagX, 30);
    EXPECT_NEAR(last.y, 100, 30);  // the second item: 100 - (1 - 1) x 100
    EXPECT_LT(f.scales.back(), 0.2);

    // Following also stops when the copy is merely switched off; one more frame gives it time to
    // be destroyed.
    g.game.frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(g.ui().itemListName, (Names{"g1_rope", "g1_key"}));
    EXPECT_EQ(g.slot(1)->name(), "g1_key");
}

TEST_F(InGameUi, WithTheBarFoldedAPickedUpItemFliesIntoTheBag) {
    ASSERT_TRUE(g.game.tap(at("openBeibao")).ok);
    // The slide has to finish first, because only then is the bar switched off and the bag the
    // place to fly to.
    g.game.wait(0.6f);
    ASSERT_FALSE(node("itemRoot")->activeSelf());
    engine::Node* picture = g.world().find("Canvas_scene/PanelRoot/scene5/key");
    g.level().getItem(picture, "g1_key", false, 1);
    Flight f = follow(g, flyingCopy(g));
    engine::Vec3 bag = node("beibao")->position();
    EXPECT_NEAR(f.positions.back().x, bag.x, 20);
    EXPECT_NEAR(f.positions.back().y, bag.y, 20);
    // The item joins the list although the bar is out of sight.
    EXPECT_EQ(g.ui().itemListName, Names{"g1_key"});
}

TEST_F(InGameUi, APickupWithoutAPictureGoesIntoTheBarAtOnce) {
    // With no picture there is nothing to fly, so the item is in the bar and in the database
    // without a frame being run.
    g.level().getItem(nullptr, "g1_key", false, 1);
    EXPECT_EQ(g.ui().itemListName, Names{"g1_key"});
    EXPECT_EQ(g.db().GetInventory(), Names{"g1_key"});
}

TEST_F(InGameUi, AnItemTakenAgainWhileInTheBarKeepsOneSlot) {
    g.level().getItem(nullptr, "g1_key", false, 1);
    // The second pickup replaces the stored uses: 1 and then 2 gives 2, not 3.
    g.level().getItem(nullptr, "g1_key", false, 2);
    EXPECT_EQ(g.ui().itemListName, Names{"g1_key"});
    EXPECT_EQ(g.ui().itemCount, 1);
    EXPECT_EQ(g.db().GetItemCount("g1_key"), 2) << "the stored uses follow the last pickup";
}

TEST(InGameUiMenus, TheMenusFoldTenSecondsAfterTheirClockLastRestarted) {
    LevelGame g;
    g.saveScene(5);
    g.enter();
    engine::Node* root = g.uiNode("mask/root");
    engine::Node* root2 = g.uiNode("mask/root2");
    engine::Node* settings = g.uiNode("Button_setting");
    // One second in is still before the first fold, which the next test finds between 1.3 and 1.6
    // seconds.
    g.game.wait(1);
    ASSERT_TRUE(g.game.tap(at("mask/root/Button_dianzan")).ok);  // the clock starts again
    float sinceTap = g.ui().showTime;
    EXPECT_LT(sinceTap, 0.2f);
    // The tap itself may have used up some time, so it is taken off: the clock stands at about 9.9
    // seconds here and passes 10 with the next wait.
    g.game.wait(9.9f - sinceTap);
    EXPECT_TRUE(g.ui().isShowSetting);
    EXPECT_EQ(root->position().x, 0);
    EXPECT_FALSE(settings->activeSelf());
    g.game.wait(0.2f);
    EXPECT_FALSE(g.ui().isShowSetting);
    // The flag changes at once, but the menus slide; their end positions hold only after the slide
    // is over.
    g.game.wait(0.6f);
    EXPECT_FLOAT_EQ(root->position().x, -550);
    EXPECT_FLOAT_EQ(root2->position().y, 388);
    EXPECT_TRUE(settings->activeSelf());
}

TEST(InGameUiMenus, TheMenusFoldOneAndAHalfSecondsIntoTheCaseOrWhenAsked) {
    LevelGame g;
    g.saveScene(5);
    g.enter();
    // The checks at 1.3 and 1.6 seconds lie on either side of the fold.
    g.game.wait(1.3f);
    EXPECT_TRUE(g.ui().isShowSetting);
    g.game.wait(0.3f);
    EXPECT_FALSE(g.ui().isShowSetting);

    LevelGame asked;
    asked.saveScene(5);
    asked.enter();
    // Tapped right after entering, long before the menus would fold by themselves.
    ASSERT_TRUE(asked.game.tap(at("mask/root/shouqi")).ok);
    EXPECT_FALSE(asked.ui().isShowSetting);
    asked.game.wait(0.6f);
    EXPECT_FLOAT_EQ(asked.uiNode("mask/root")->position().x, -550);
}

TEST_F(InGameUi, TheBagSlidesTheBarOutAndIn) {
    engine::Node* bar = node("itemRoot");
    ASSERT_TRUE(g.game.tap(at("openBeibao")).ok);
    // The fold button goes at once, while the bar stays active until it has slid from 524 to 655.
    EXPECT_FALSE(node("itemRoot/huiqu")->activeSelf());
    g.game.wait(0.6f);
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_FLOAT_EQ(bar->position().x, 655);
    EXPECT_TRUE(engine::isShown(*node("beibao")));
    EXPECT_FALSE(node("openBeibao")->activeSelf());

    ASSERT_TRUE(g.game.tap(at("beibao")).ok);
    // On the way in the order is reversed: the bar is switched on before it slides, and the fold
    // button comes back at the end.
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FALSE(node("beibao")->activeSelf());
    EXPECT_TRUE(node("openBeibao")->activeSelf());
    g.game.wait(0.6f);
    EXPECT_FLOAT_EQ(bar->position().x, 524);
    EXPECT_TRUE(engine::isShown(*node("itemRoot/huiqu")));

    ASSERT_TRUE(g.game.tap(at("itemRoot/huiqu")).ok);  // the fold-bar button folds it too
    g.game.wait(0.6f);
    EXPECT_FALSE(bar->activeSelf());
}

TEST_F(InGameUi, TheGoldTextFollowsTheBalance) {
    auto gold = [&] { return node("mask/root/Button_Gold/Text")->get<engine::Text>()->value; };
    EXPECT_EQ(gold(), "X20");
    // The amount is added to the balance and does not replace it: 20 + 5 = 25.
    GameManager::GetInstance(g.world()).setGoldCount(5);
    EXPECT_EQ(gold(), "X25");
    // Every gain shows the gold popup.
    engine::NodeRef popup = g.ui().getGoldPanel;
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(popup->find("count")->get<engine::Text>()->value, "+5");
}

TEST_F(InGameUi, TheHintAndPageCountsAreShown) {
    auto label = [&](const char* path) { return node(path)->get<engine::Text>()->value; };
    EXPECT_EQ(label("Button_help/count"), "3");
    EXPECT_EQ(label("Button_buyhelp/count"), "0");
    GameManager& core = GameManager::GetInstance(g.world());
    // Adds to the count as well: 3 + 2 = 5.
    core.ChangeTipsCount(2);
    EXPECT_EQ(label("Button_help/count"), "5");
    g.world().prefs()->setInt("Tips4_1", 1);
    // The preference was written directly, so the pages have to be counted again before the label
    // can follow.
    core.SetbuyPageCount();
    EXPECT_EQ(label("Button_buyhelp/count"), "1");
}

TEST_F(InGameUi, ButtonsOpenTheirPanelsInTheUi) {
    struct Case {
        const char* button;
        const char* panel;
    };
    auto opened = [&]() -> engine::Node* {  // the panel just opened, not the hidden gold popup
        engine::Node* panel = nullptr;
        // The loop runs to the end, so of several matching children the last one is returned.
        for (engine::Node* child : node("")->children())
            if (child->name() == "PanelManager" && child != g.ui().getGoldPanel.get())
                panel = child;
        return panel;
    };
    for (const Case& c : {Case{"mask/root2/Button_voice", "root/mainVoice"},
                          Case{"mask/root2/chenjiu", "root/biaoti"},
                          Case{"Button_WheelSurf", "root/Button_Surf"}}) {
        SCOPED_TRACE(c.button);
        engine::ScriptResult tapped = g.game.tap(at(c.button));
        ASSERT_TRUE(tapped.ok) << tapped.message;
        g.game.frames(1);
        engine::Node* panel = opened();
        ASSERT_NE(panel, nullptr);
        EXPECT_NE(panel->find(c.panel), nullptr);
        // Removed at once, so that the next row cannot find this panel and its button is not
        // covered.
        g.world().destroyImmediate(panel);
    }
    // The gold-for-video offer opens in the in-game UI.
    g.ui().showTime = 5;
    ASSERT_TRUE(g.game.tap(at("mask/root/Button_Gold")).ok);
    EXPECT_EQ(g.ui().showTime, 0);
    engine::Node* offer = opened();
    ASSERT_NE(offer, nullptr);
    EXPECT_NE(offer->find("root/lookVedioBtn"), nullptr);
}

TEST_F(InGameUi, TheSettingsButtonOpensTheSettingsPanel) {
    // The button is hidden as long as the menus are open, so it is switched on by hand to be
    // tapped.
    node("Button_setting")->setActive(true);
    ASSERT_TRUE(g.game.tap(at("Button_setting")).ok);
    g.game.frames(1);
    bool opened = false;
    // Panels share the node name "PanelManager", so the settings panel is told apart by its home
    // button.
    for (engine::Node* child : node("")->children())
        opened = opened || (child->name() == "PanelManager" && child->find("root/goHomeBtn"));
    EXPECT_TRUE(opened);
}

TEST_F(InGameUi, ThePagesButtonSaysSoWhenNoPageIsOpen) {
    ASSERT_TRUE(g.game.tap(at("Button_buyhelp")).ok);
    // The message box hangs directly under the canvas root and not inside the UI panel.
    engine::Node* box = g.world().find("Canvas_ui/Root/PanelManager");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->find("root/message1")->get<engine::Text>()->value, "提示");
    EXPECT_EQ(box->find("root/message")->get<engine::Text>()->value, "你没有查看过的攻略！");

    LevelGame opened;
    // Written before the case is entered, so the UI finds an opened page from the start. The
    // walkthrough is then recognised by its path in the log.
    opened.world().prefs()->setInt("Tips2_1", 1);
    opened.saveScene(5);
    opened.enter();
    ASSERT_TRUE(opened.game.tap(at("Button_buyhelp")).ok);
    EXPECT_TRUE(opened.game.log().contains("help/helpPanel_buy"));
}

TEST_F(InGameUi, HomeLeavesTheCaseForTheLoadingScene) {
    ASSERT_TRUE(g.game.tap(at("mask/root/Button_home")).ok);
    // Leaving for home puts a marker in place of the case number.
    EXPECT_EQ(GameManager::statics(g.world()).cur_level, GameManager::kHomeMarker);
    EXPECT_EQ(g.world().sceneName(), "loading");
}

TEST_F(InGameUi, TheHelpButtonCountsItsPressesAndHidesTheReminder) {
    // Shown by hand, as the reminder would otherwise take 20 seconds to appear.
    node("Button_Tip")->setActive(true);
    ASSERT_TRUE(g.game.tap(at("Button_help")).ok);
    EXPECT_EQ(g.world().prefs()->getInt("NUM_HELP_CLICK", 0), 1);
    EXPECT_FALSE(node("Button_Tip")->activeSelf());
    EXPECT_TRUE(g.game.log().contains("help/helpPanel")) << "the walkthrough is asked for";
}

TEST_F(InGameUi, TheHelpReminderPopsUpOncePerScenePanel) {
    engine::Node* tip = node("Button_Tip");
    // The reminder is hidden at 19.5 seconds, there at 20.5 and gone again at 25.5. The long wait
    // after that would be enough for a second one.
    g.game.wait(19.5f);
    EXPECT_FALSE(tip->activeSelf());
    g.game.wait(1);
    EXPECT_TRUE(tip->activeSelf());
    g.game.wait(5);
    EXPECT_FALSE(tip->activeSelf());
    g.game.wait(25);
    EXPECT_FALSE(tip->activeSelf());  // not again for the same panel

    // A different scene panel earns a reminder of its own, after the same wait.
    g.level().showPanel("scene3", true, true);
    g.game.wait(20.5f);
    EXPECT_TRUE(tip->activeSelf());
    ASSERT_TRUE(g.game.tap(at("Button_Tip")).ok);
    EXPECT_FALSE(tip->activeSelf());
}

TEST_F(InGameUi, APlayerWhoAskedForHelpSixteenTimesIsNotReminded) {
    g.world().prefs()->setInt("NUM_HELP_CLICK", 16);
    // Called once the count is stored, so the reminder starts anew with 16 presses on record. The
    // 21 seconds then pass the moment at which it would have appeared.
    game::uiManager::ResetTiptip(g.world());
    g.game.wait(21);
    EXPECT_FALSE(node("Button_Tip")->activeSelf());
}

TEST_F(InGameUi, WithoutAnAdvertServiceTheVideoButtonNeverShows) {
    g.game.wait(35);
    EXPECT_FALSE(node("Button_vedio")->activeSelf());
    // Compared exactly: after 35 seconds the timer must stand at its limit and not have run past
    // it.
    EXPECT_EQ(g.ui().nowTime, g.ui().showVideoBtnTime);
}

}  // namespace

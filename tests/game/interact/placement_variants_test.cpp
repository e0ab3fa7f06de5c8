// How each placement variant differs from the plain one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "game/core/game_manager.h"
#include "game/interact/put_item_op.h"
#include "game/interact/put_item_op_can_get.h"
#include "game/interact/put_item_op_comb_item.h"
#include "game/interact/put_item_op_xwj.h"
#include "game/save/game_info_data_manager.h"
#include "interact_test_support.h"

namespace {

class Variants : public interact_test::InteractTest {
  protected:
    // Container 9 is saved as completed for the whole fixture, so no item is refused here for
    // coming too early.
    void SetUp() override {
        InteractTest::SetUp();
        addScenePanel();
        db().SaveOverGuiZi(1, 4, 9, 1);
    }
    // Keeps the name because put() builds its tap path from it, and clears the journal so that
    // completed() counts only what happens after this opening.
    engine::Node* openPanel(const std::string& name) {
        panelName = name;
        panel = open(name);
        lines().clear();
        return panel;
    }
    void put(const std::string& item, const std::string& tapPath = "target/click") {
        level->select(world(), item);
        tap(panelName + "(Clone)/" + tapPath);
    }
    engine::Node* child(const std::string& path) { return panel->find(path); }
    bool shown(const std::string& path) { return child(path)->activeSelf(); }
    bool completed() { return count("scene4:Over2") == 1; }
    // Destroys at once, so that a panel opened next under the same name is alone on its path and
    // cannot be mistaken for this one.
    void closePanel() {
        world().destroyImmediate(panel);
        panel = nullptr;
    }

    std::string panelName;
    engine::Node* panel = nullptr;
};

TEST_F(Variants, PlainTargetShowsEachItemAndRestoresThemWhenRebuilt) {
    openPanel("put");
    put("a");
    EXPECT_TRUE(shown("target/itemRoot/a"));
    EXPECT_FALSE(shown("target/itemRoot/b"));
    EXPECT_EQ(count("use:a"), 1);
    EXPECT_FALSE(completed());
    EXPECT_TRUE(db().GetPutItemState("a", 1, 4));

    // The new clone starts from the template, so the picture of a can only come back from the
    // saved put state; b then completes the pair although a was put on the visit before.
    closePanel();
    openPanel("put");
    EXPECT_TRUE(shown("target/itemRoot/a"));
    EXPECT_FALSE(shown("target/itemRoot/b"));
    put("b");
    EXPECT_TRUE(completed());

    closePanel();
    openPanel("put");
    put("b");
    EXPECT_EQ(count("scene4:Over2"), 0)
        << "complete on an earlier visit: it does not complete again";
}

TEST_F(Variants, PlainTargetNeverConsumesTheHammer) {
    openPanel("put");
    // Being in useList makes the hammer an accepted item, so the missing use line is not due to a
    // refusal; the saved put state confirms that it was placed.
    child("target")->get<game::putItem_op>()->useList.push_back("g1_chuizi");
    put("g1_chuizi");
    EXPECT_TRUE(db().GetPutItemState("g1_chuizi", 1, 4));
    EXPECT_EQ(count("use:g1_chuizi"), 0);
}

TEST_F(Variants, PlainTargetWithFlightShowsThePictureWhenTheIconArrives) {
    openPanel("put_anim");
    put("a");
    engine::Node* flying = child("target/daoju(Clone)");
    ASSERT_NE(flying, nullptr) << "the icon is laid into the target";
    EXPECT_FALSE(shown("target/itemRoot/a"));
    EXPECT_EQ(count("use:a"), 1) << "consumed at the tap";
    EXPECT_EQ(db().GetOverGuiZi(1, 4, 2), 1) << "the completion is saved with the tap";
    EXPECT_FALSE(completed()) << "and shown when the icon has landed";

    // The icon lands within 0.55 seconds and the pop-in follows, so completion falls between 0.55
    // and 0.9 seconds after the tap.
    game.wait(0.55f);
    EXPECT_TRUE(shown("target/itemRoot/a"));
    EXPECT_EQ(child("target/daoju(Clone)"), nullptr) << "gone when it arrived";
    EXPECT_FALSE(completed()) << "the pop-in runs first";
    game.wait(0.35f);
    EXPECT_TRUE(completed());
}

TEST_F(Variants, PlainTargetWithPopInCompletesHalfASecondLater) {
    openPanel("put_anim");
    // Without the flight only the pop-in is left: the picture is active at once but small, has its
    // full size by 0.4 seconds, and completion follows before 0.55.
    child("target")->get<game::putItem_op>()->putFlyAnim = false;
    put("a");
    engine::Node* picture = child("target/itemRoot/a");
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_LT(picture->scale().x, 0.9f) << "pops in from nothing";
    EXPECT_EQ(db().GetOverGuiZi(1, 4, 2), 1) << "the completion is saved with the tap";
    game.wait(0.4f);
    EXPECT_FLOAT_EQ(picture->scale().x, 1);
    EXPECT_FALSE(completed());
    game.wait(0.15f);
    EXPECT_TRUE(completed());
}

TEST_F(Variants, EitherOfTwoOpensTheObjectOfTheItemUsed) {
    struct Case {
        const char* item;
        const char* opens;
        const char* staysShut;
    };
    // Nothing is cleared between the rows, so the second also shows that a, still saved as put,
    // neither opens open1 nor keeps b from completing.
    for (Case c : {Case{"a", "open1", "open2"}, Case{"b", "open2", "open1"}}) {
        SCOPED_TRACE(c.item);
        openPanel("put_2c1");
        put(c.item);
        EXPECT_TRUE(shown("target/itemRoot/placed"));
        EXPECT_TRUE(shown(c.opens));
        EXPECT_FALSE(shown(c.staysShut));
        EXPECT_TRUE(db().GetPutItemState(c.item, 1, 4));
        EXPECT_TRUE(completed());
        closePanel();
    }
}

TEST_F(Variants, EitherOfTwoWithoutItsSceneAcceptsNothing) {
    // Destroying the node empties the reference in the registry, so the container's lookup of
    // scene4 finds nothing when it opens.
    world().destroyImmediate(level->registry["scene4"].get());
    openPanel("put_2c1");
    EXPECT_TRUE(game.log().contains("请添加场景"));
    put("a");
    EXPECT_TRUE(lines().empty());
    EXPECT_FALSE(shown("target/itemRoot/placed"));
}

// The item used replaces the container's own cabinet fields before it completes.
TEST_F(Variants, OneOfSeveralCompletesWithTheFieldsOfTheItemUsed) {
    struct Case {
        const char* panel;
        const char* item;
        const char* opens;
        const char* openGuizi;
        bool dontOpen, lid;
    };
    // Item b is the one whose fields also name the d2 list and the lid, so its rows expect both
    // and the others check that neither happens.
    for (Case c : {Case{"put_3", "a", "open1", "openGuizi:o1", false, false},
                   Case{"put_3", "b", "open2", "openGuizi:o2", true, true},
                   Case{"put_3", "c", "open3", "openGuizi:o3", false, false},
                   Case{"put_more", "b", "open2", "openGuizi:o2", true, true}}) {
        SCOPED_TRACE(std::string(c.panel) + " " + c.item);
        openPanel(c.panel);
        put(c.item);
        EXPECT_TRUE(shown(c.opens));
        EXPECT_EQ(count(c.openGuizi), 1);
        EXPECT_EQ(count("openGuizi:own"), 0);
        EXPECT_EQ(count("dontOpenGuizi:d2"), c.dontOpen ? 1 : 0);
        // The lid is part of the scene panel, which closePanel() leaves standing, so each row has
        // to hide it again for the next one.
        engine::Node* lid = level->registry["scene4"]->find("box/lid");
        EXPECT_EQ(lid->activeSelf(), c.lid);
        EXPECT_EQ(db().GetGuiZiState("gate", 1, 4), c.lid ? 1 : -1);
        EXPECT_TRUE(completed());
        auto& prefsStore = game::GameInfoDataManager::GetInstance(world());
        // The two stores take their arguments in different orders: the preference store wants
        // scene 4 before level 1, the database level 1 before scene 4.
        EXPECT_TRUE(prefsStore.GetPutItemState(c.item, 4, 1)) << "in the preference store";
        EXPECT_FALSE(db().GetPutItemState(c.item, 1, 4)) << "not in the database";
        lid->setActive(false);
        // Wiping the database also drops the saved completion of container 9, so it is written
        // again; otherwise the next row would be refused.
        db().DeleAll();
        db().SaveOverGuiZi(1, 4, 9, 1);
        closePanel();
    }
    EXPECT_FALSE(game.log().contains("no/such/child")) << "the container's own path was replaced";
}

TEST_F(Variants, ContainingTargetTakesEveryNameWithItsText) {
    struct Case {
        const char* item;
        bool accepted;
    };
    // The rows fit an accepted text of key: monkey has it at its end, while ke is only a part of
    // it and kez breaks off after two letters. The item has to contain the text, not the other way
    // round.
    for (Case c : {Case{"key1", true}, Case{"key2", true}, Case{"monkey", true}, Case{"ke", false},
                   Case{"kez", false}}) {
        SCOPED_TRACE(c.item);
        openPanel("put_new");
        put(c.item);
        EXPECT_EQ(completed(), c.accepted);
        if (c.accepted) {
            std::vector<std::string> order{"use:" + std::string(c.item),
                                           "scene4:UseItem1 " + std::string(c.item)};
            EXPECT_EQ(std::vector<std::string>(lines().begin(), lines().begin() + 2), order)
                << "consumed before the message";
        } else {
            EXPECT_TRUE(lines().empty());
        }
        closePanel();
    }
}

class Slots : public Variants {
  protected:
    void SetUp() override {
        Variants::SetUp();
        openPanel("put_canget");
    }
    // Selects nothing itself: with empty hands a tap on a filled slot takes its item back.
    void tapSlot(int n) { tap("put_canget(Clone)/target/btn/" + std::to_string(n)); }
    // One entry for each slot in slot order, joined by commas, with null for an empty one: b alone
    // in slot 2 reads null,b,null.
    std::string saved() { return db().GetPutItemState_canGet("row", 1, 4); }
};

TEST_F(Slots, CompleteOnlyInTheOrderOfTheirItemsAndGiveItemsBack) {
    // All three slots get filled, yet c,b,a is not the order a,b,c, so full slots alone do not
    // complete the row.
    put("c", "target/btn/1");
    put("b", "target/btn/2");
    put("a", "target/btn/3");
    EXPECT_EQ(saved(), "c,b,a");
    EXPECT_FALSE(completed());
    EXPECT_TRUE(shown("target/itemRoot/1/c"));

    level->selected.reset();
    for (int n : {1, 2, 3})
        tapSlot(n);
    EXPECT_EQ(count("get:c x1 keep from c"), 1);
    EXPECT_EQ(count("get:a x1 keep from a"), 1);
    EXPECT_FALSE(shown("target/itemRoot/1"));
    EXPECT_FALSE(shown("target/itemRoot/1/c"));
    EXPECT_EQ(saved(), "null,null,null");

    put("b", "target/btn/2");
    EXPECT_EQ(saved(), "null,b,null");
    put("a", "target/btn/1");
    put("c", "target/btn/3");
    EXPECT_EQ(saved(), "a,b,c");
    EXPECT_TRUE(completed());
}

TEST_F(Slots, ComeBackFromTheSavedSequence) {
    put("b", "target/btn/2");
    closePanel();
    openPanel("put_canget");
    EXPECT_FALSE(shown("target/itemRoot/1"));
    EXPECT_TRUE(shown("target/itemRoot/2"));
    EXPECT_TRUE(shown("target/itemRoot/2/b"));
    EXPECT_FALSE(shown("target/itemRoot/2/a"));
}

TEST_F(Slots, AFilledSlotWithoutAPictureGivesNothingBack) {
    // An active slot node counts as filled, so switching it on by hand without a picture leaves
    // the tap with nothing to hand back.
    child("target/itemRoot/1")->setActive(true);
    tapSlot(1);
    EXPECT_TRUE(game.log().contains("拾取道具为空！！！"));
    EXPECT_TRUE(lines().empty());
}

TEST_F(Variants, CombiningPanelOpensAroundTheHeldItem) {
    // Both have to be in place before the panel opens, since that is when it decides which
    // pictures to show.
    db().ChangePutItemState("b", 1, 4, true);
    level->select(world(), "a");
    openPanel("put_comb");
    EXPECT_TRUE(shown("target/itemRoot/a")) << "the item held";
    EXPECT_TRUE(shown("target/itemRoot/b")) << "the item put before";

    put("a");
    EXPECT_TRUE(lines().empty()) << "its picture shows already";
}

TEST_F(Variants, CombiningPanelClosesAtOnceWithNothingHeld) {
    level->selected.reset();
    // Not opened through open(), which runs a frame at once: the panel has to be listed first so
    // that its own tap on return finds it.
    engine::Node* comb = world().instantiate("interact/put_comb", pageRoot());
    level->containerPanels.push_back(comb);
    game.frames(3);
    EXPECT_EQ(count("return:put_comb(Clone)"), 1);
    EXPECT_FALSE(comb->find("target/itemRoot/a")->activeSelf());
}

class Microscope : public Variants {
  protected:
    void SetUp() override {
        Variants::SetUp();
        openPanel("put_xwj");
    }
    bool keySet(const char* key) { return world().prefs()->getInt(key, 0) == 1; }
    bool event(const char* name) {
        return game::GameManager::GetInstance(world()).GetEventIsOk(name);
    }
};

TEST_F(Microscope, EachSlideShowsBrieflyAndRecordsItsEvidence) {
    put("g1_bopian_shiwu");
    // The slide is still visible after 0.6 seconds with its key unset; by 0.9 it is hidden again
    // and the evidence is recorded.
    game.wait(0.6f);
    EXPECT_TRUE(shown("target/itemRoot/g1_bopian_shiwu"));
    EXPECT_FALSE(keySet("g1_blq_7"));
    game.wait(0.3f);
    EXPECT_FALSE(shown("target/itemRoot/g1_bopian_shiwu"));
    EXPECT_TRUE(keySet("g1_blq_7"));
    EXPECT_TRUE(event("p3_6_液体版"));
    EXPECT_FALSE(keySet("g1_blq_1"));
    EXPECT_FALSE(completed());
}

TEST_F(Microscope, CompletesWithTheSeventhSlideInAnyOrder) {
    const char* slides[] = {"g1_bopian_shiwu",           "g1_bolipian_zhiwen_wanda",
                            "g1_bolipian_zhiwen_haidao", "g1_bolipian_zhiwen_faerman",
                            "g1_bolipian_xueye_xinuo",   "g1_bolipian_xueye_luodeni",
                            "g1_bolipian_xueye_hailun"};
    for (const char* slide : slides) {
        // Checked before each slide, so the last time round it proves that six are not enough.
        EXPECT_FALSE(completed()) << slide;
        put(slide);
        game.wait(1.0f);
    }
    EXPECT_TRUE(completed());
    EXPECT_TRUE(keySet("g1_blq_1"));
    EXPECT_TRUE(event("p4_5_血液"));
}

TEST_F(Microscope, WithoutTheFlightIsAPlainTarget) {
    // The evidence goes with the flight: with the field off, the picture stays up after a full
    // second and no key is written.
    child("target")->get<game::putItem_op_xwj>()->putFlyAnim = false;
    put("g1_bolipian_xueye_xinuo");
    game.wait(1.0f);
    EXPECT_TRUE(shown("target/itemRoot/g1_bolipian_xueye_xinuo"));
    EXPECT_FALSE(keySet("g1_blq_3"));
}

}  // namespace

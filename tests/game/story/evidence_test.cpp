/*
 * Tests story parts that depend on which events are recorded in the world's prefs: complete
 * evidence pages, the culprits shown by the ending and the facts in note lines. Evidence records
 * events through the GameManager and deletes them straight from prefs; tests that go through
 * several cases clear prefs between them so that no case sees another's events. Components are
 * mostly configured on detached nodes and attached last, because they act when enabled. Heading
 * labels, captions and a dealt row of copies are checked in the same way.
 */
#include <string>
#include <vector>

#include "engine/platform/prefs.h"
#include "engine/scene/node_ref.h"
#include "engine/ui/image.h"
#include "game/data/table_readers.h"
#include "game/story/event_text.h"
#include "game/story/game_over.h"
#include "game/story/row_deal.h"
#include "game/story/show_xiong_shou.h"
#include "game/story/text_labels.h"
#include "story_test_support.h"

namespace {

using game::showXiongShou;

// Page n is at index n - 1. Some events serve two pages: p1_5_指纹 is on pages 1 and 2,
// p4_1_窗户中看到2具尸体 on 4 and 5, and p4_6_指纹 on 4 and 7. Recording one page therefore records part of
// another.
const std::vector<std::vector<std::string>> kPages = {
    {"p1_开灯", "p1_2_门口血", "p1_3_尸体", "p1_4_钢刀", "p1_5_指纹", "p1_6_工牌", "p1_7_血迹"},
    {"p2_1_木桶", "p2_2_看到眼睛", "p2_3_看到尸体", "p2_4_子弹壳", "p1_5_指纹", "p2_6_手枪"},
    {"p3_1_厨师尸体", "p3_3_一锅有毒食物", "p3_4_厨师手里的毒药", "p3_6_液体版", "p3_7_航海日记"},
    {"p4_1_窗户中看到2具尸体", "p4_2_血液轨迹", "p4_3_捆起来的尸体", "p4_4_一把刀", "p4_5_血液",
     "p4_6_指纹"},
    {"p4_1_窗户中看到2具尸体", "p5_2_干瘪的尸体", "p5_3_水壶", "p5_4_工牌", "p5_5_指纹"},
    {"p6_1_一具尸体", "p6_2_绳子", "p6_3_工牌", "p6_4_血液"},
    {"p7_1_尸体", "p7_2_尸体手套", "p7_3_工牌", "p7_4_纸条", "p4_6_指纹"},
};

class Evidence : public story_test::StoryTest {
  protected:
    void record(const std::vector<std::string>& events) {
        for (const std::string& e : events)
            gm().setEventIsOk(e);
    }
    // The event's name is the pref key itself, so deleting that key takes the event back.
    void unrecord(const std::string& event) { w().prefs()->deleteKey(event); }
};

TEST_F(Evidence, APageIsCompleteOnlyWithEveryOneOfItsEvents) {
    for (int page = 1; page <= 7; ++page) {
        const auto& events = kPages[std::size_t(page - 1)];
        for (std::size_t missing = 0; missing < events.size(); ++missing) {
            // Recording the whole list on each pass restores the key deleted by the pass before,
            // so exactly one event is missing. Page 1 has seven events and so takes seven passes.
            record(events);
            unrecord(events[missing]);
            EXPECT_FALSE(showXiongShou::pageIsOK(w(), page))
                << page << " without " << events[missing];
        }
        record(events);
        EXPECT_TRUE(showXiongShou::pageIsOK(w(), page)) << page;
        // Events shared between pages would otherwise carry over and hide a missing one on a later
        // page.
        w().prefs()->deleteAll();
    }
    // The key exists but holds 0, while the other three events of page 6 are recorded: the value
    // counts, not the key's presence.
    w().prefs()->setInt("p6_1_一具尸体", 0);
    record({"p6_2_绳子", "p6_3_工牌", "p6_4_血液"});
    EXPECT_FALSE(showXiongShou::pageIsOK(w(), 6)) << "a key holding 0 is not recorded";
}

TEST_F(Evidence, ThePageShowsItsContentWhenEnabledAndNeverForPagesOutsideOneToSeven) {
    // With all seven pages complete, the index alone can keep the content hidden.
    for (const auto& page : kPages)
        record(page);
    for (int index : {0, 6, 8}) {
        auto page = w().createDetached("page" + std::to_string(index));
        // Set before attaching, since the page decides about its content when it is enabled.
        page->add<showXiongShou>()->pageIndex = index;
        w().attach(w().createDetached("content"), page.get());
        engine::Node* p = w().attach(std::move(page), at("Canvas_scene/PanelRoot"));
        EXPECT_EQ(p->child(0)->activeSelf(), index == 6) << index;
    }
}

TEST_F(Evidence, TheEndingMarksTheGameAndFadesInTheCulpritsOfCompletePages) {
    record(kPages[5]);
    record({"p7_1_尸体", "p7_2_尸体手套", "p7_3_工牌", "p7_4_纸条"});  // page 7 lacks p4_6_指纹
    // The node is live when the component is added, so the game is marked as passed at once,
    // before the fade has begun to darken.
    w().createNode("end")->add<game::gameOver>();
    EXPECT_EQ(game::GameManager::GetIsPassOver(w()), 1);
    engine::Node* ui = at("Canvas_ui/Root");
    ASSERT_EQ(ui->childCount(), 1u);
    // A NodeRef turns false once its node is destroyed, so it can still be asked after the swap,
    // when a raw pointer would dangle.
    engine::NodeRef black(ui->child(0));
    ASSERT_TRUE(black->child(0));
    game.wait(1.0f);
    float dark = black->child(0)->get<engine::Image>()->color.a;
    EXPECT_GT(dark, 0.0f);
    EXPECT_LT(dark, 1.0f);
    game.wait(0.9f);
    // 1.9 seconds in, the black screen is still the only child; the swap falls between here and
    // 2.1 seconds.
    EXPECT_EQ(ui->childCount(), 1u);
    game.wait(0.2f);
    // The black screen has gone under the ending, so nothing stays behind it for good.
    EXPECT_FALSE(black);
    ASSERT_EQ(ui->childCount(), 1u);
    engine::Node* ending = ui->child(0);
    ASSERT_TRUE(ending->get<game::gameOverShow>());
    engine::Node* culprit = ending->find("player/6");
    // Page 6 was recorded in full and page 7 lacks one event, so just the first of these two
    // culprits appears.
    EXPECT_TRUE(culprit->activeSelf());
    EXPECT_FALSE(ending->find("player/7")->activeSelf());
    // The culprit's fade is partly done after 3 seconds and must be fully opaque 3.1 seconds
    // later.
    game.wait(3);
    float alpha = culprit->get<engine::Image>()->color.a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    game.wait(3.1f);
    EXPECT_EQ(culprit->get<engine::Image>()->color.a, 1.0f);
}

TEST_F(Evidence, TheEndingScreenGoesHome) {
    w().createNode("end")->add<game::gameOver>();
    // Past the swap to the ending, which the test above places between 1.9 and 2.1 seconds.
    game.wait(2.2f);
    // Panels loaded under the UI root all take the panel manager's name: tell the ending apart.
    engine::Node* ending = at("Canvas_ui/Root")->child(0);
    ASSERT_TRUE(ending);
    ending->setName("ending");
    auto r = game.tap("Canvas_ui/Root/ending/home");
    ASSERT_TRUE(r.ok) << r.message;
    // The tap only asks for the scene change; the new scene is current within two frames.
    game.frames(2);
    EXPECT_EQ(w().sceneName(), "loading");
}

TEST_F(Evidence, HeadingLabelsTakeTheirFixedTextsWhateverTheirId) {
    struct Case {
        const char* name;
        int infoID;
        int shownId;
    };
    // All three carry id 1005, so the node's name alone makes the difference: the two heading
    // names force ids 38 and 39, and another name keeps its own id.
    const Case cases[] = {
        {"Text_证物", 1005, 38}, {"Text_线索", 1005, 39}, {"Text_other", 1005, 1005}};
    for (const Case& c : cases) {
        auto label = w().createDetached(c.name);
        label->add<engine::Text>();
        label->add<game::showInfoText>()->infoID = c.infoID;
        engine::Node* l = w().attach(std::move(label), at("Canvas_scene/PanelRoot"));
        EXPECT_EQ(l->get<engine::Text>()->value, game::otherInfo::getInfo(w(), c.shownId))
            << c.name;
        // Without this, two missing texts would compare equal and the case would pass.
        EXPECT_NE(l->get<engine::Text>()->value, "") << c.name;
    }
}

TEST_F(Evidence, ANoteLineReadsItsFactOnlyOnceWhatItWatchesIsEstablished) {
    // Recorded before the line is enabled, or between two enables: the line follows.
    struct Case {
        const char* event;
        int page;
        std::vector<std::string> recorded;
        bool known;
    };
    // A line watches either an event or a page. With page 6, three of its four events leave the
    // fact unknown and the full list makes it known.
    const Case cases[] = {
        {"g1e_photo", 0, {}, false},
        {"g1e_photo", 0, {"g1e_note"}, false},
        {"g1e_photo", 0, {"g1e_photo"}, true},
        {"", 6, {"p6_1_一具尸体", "p6_2_绳子", "p6_3_工牌"}, false},
        {"", 6, kPages[5], true},
        {"g1e_photo", 6, {"g1e_photo"}, false},  // a page named wins over the event
        {"", 0, {"g1e_photo"}, false},           // watching nothing is never established
    };
    const int known = 1120, unknown = 1100;
    for (const Case& c : cases) {
        // Events of the previous case would otherwise already be recorded when this line is first
        // enabled.
        w().prefs()->deleteAll();
        auto line = w().createDetached("line");
        line->add<engine::Text>();
        auto* watch = line->add<game::showEventText>();
        watch->eventName = c.event;
        watch->pageIndex = c.page;
        watch->knownId = known;
        watch->unknownId = unknown;
        engine::Node* l = w().attach(std::move(line), at("Canvas_scene/PanelRoot"));
        // Nothing is recorded yet, so each case starts with the unknown text, even those that end
        // up known.
        EXPECT_EQ(l->get<engine::Text>()->value, game::otherInfo::getInfo(w(), unknown));
        record(c.recorded);
        EXPECT_EQ(l->get<engine::Text>()->value, game::otherInfo::getInfo(w(), unknown))
            << "only read when enabled";
        // Switching off and on is what makes the line read prefs again.
        l->setActive(false);
        l->setActive(true);
        const int shown = c.known ? known : unknown;
        EXPECT_EQ(l->get<engine::Text>()->value, game::otherInfo::getInfo(w(), shown))
            << c.event << " page " << c.page;
        EXPECT_NE(l->get<engine::Text>()->value, "");
        w().destroyImmediate(l);
    }
}

TEST_F(Evidence, ANoteLineWithoutATextIdForItsStateIsEmpty) {
    // Each pass gives an id only for the state that does not hold: with the event recorded just
    // unknownId is set, and without it just knownId. The id that is needed is thus the one left
    // unset.
    for (bool recorded : {false, true}) {
        w().prefs()->deleteAll();
        if (recorded) record({"g1e_fuse"});
        auto line = w().createDetached("line");
        // Text left in the label shows that the component clears it, and does not merely leave it
        // alone.
        line->add<engine::Text>()->setText("left over");
        auto* watch = line->add<game::showEventText>();
        watch->eventName = "g1e_fuse";
        (recorded ? watch->unknownId : watch->knownId) = 1112;
        engine::Node* l = w().attach(std::move(line), at("Canvas_scene/PanelRoot"));
        EXPECT_EQ(l->get<engine::Text>()->value, "") << recorded;
        w().destroyImmediate(l);
    }
}

TEST_F(Evidence, ACaptionShowsOnlyTheLastItemSelected) {
    auto display = w().createDetached("caption");
    display->add<game::ShowText>();
    // `item` is the inactive pattern that captions are copied from, and `root` receives the
    // copies.
    engine::Node* item = w().attach(w().createDetached("item"), display.get());
    item->add<engine::Text>();
    item->setActive(false);
    w().attach(w().createDetached("root"), display.get());
    engine::Node* d = w().attach(std::move(display), at("Canvas_ui/Root"));
    // The instance is available as soon as the node is attached, with no frame in between.
    auto* caption = game::ShowText::instance(w());
    ASSERT_EQ(caption, d->get<game::ShowText>());
    caption->showText("g1_key");
    caption->showText("g1_guestbook");
    engine::Node* root = d->find("root");
    // Two captions were asked for without a frame passing, yet one child remains: the second
    // replaced the first at once.
    ASSERT_EQ(root->childCount(), 1u);
    // The copy must be switched on, as the pattern it comes from is inactive.
    EXPECT_TRUE(root->child(0)->activeSelf());
    EXPECT_EQ(root->child(0)->get<engine::Text>()->value,
              game::readItemData::getInfo(w(), "g1_guestbook"));
    EXPECT_NE(root->child(0)->get<engine::Text>()->value, "");
}

}  // namespace

namespace {

// Runs the deal once with hasActions off and once with it on, each in a fresh game so that no
// copies are left from the other pass.
TEST(RowDeal, DealsTenCopiesInARowAndGathersThemUnlessToldNotTo) {
    for (bool hasActions : {false, true}) {
        test_support::TestGame game(story_test::bundled());
        engine::World& w = game.world();
        auto deal = w.createDetached("deal");
        // Set while the node is detached, because attaching it below deals the row straight away.
        deal->add<game::test>()->hasActions = hasActions;
        engine::Node* pos = w.attach(w.createDetached("pos"), deal.get());
        pos->setPosition(engine::Vec3{-300, 100, 0});
        engine::Node* pfb = w.attach(w.createDetached("pfb"), deal.get());
        pfb->setSize({40, 60});
        pfb->setActive(false);
        w.attach(std::move(deal), nullptr);
        ASSERT_EQ(pos->childCount(), 10u);
        for (std::size_t k = 0; k < 10; ++k) {
            EXPECT_TRUE(pos->child(k)->activeSelf());
            // The step is the pattern's width: 40 units put the copies at 0, 40 and so on up to
            // 360, relative to `pos`.
            EXPECT_EQ(pos->child(k)->position().x, 40.0f * float(k)) << k;
        }
        game.wait(1.6f);
        // The last copy was dealt at world x -300 + 360 = 60. It is still there when hasActions is
        // set; otherwise the row has gathered at the origin by now.
        engine::Vec2 last = pos->child(9)->worldPosition();
        if (hasActions) {
            EXPECT_NEAR(last.x, -300 + 360, 0.01) << "stays where it was dealt";
        } else {
            EXPECT_NEAR(last.x, 0, 0.01);
            EXPECT_NEAR(last.y, 0, 0.01);
        }
    }
}

}  // namespace

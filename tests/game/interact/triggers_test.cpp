/*
 * Checks puzzle and trigger components by opening test panels in a running game, tapping their
 * buttons and reading what comes out. Results are read from nodes that appear or vanish under the
 * panel, from lines such as "get:g_prize x1" counted in the fixture's record, and from values in
 * the database or preferences. Counts add up within a test, so several loops clear the lines
 * before a case and destroy its panel after it. The board and love-letter tests build their own
 * game instead of using the fixture, since one needs a restart and the other a device language
 * chosen at start-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/interact/guizi_text.h"
#include "game/interact/triggers/animation_panels.h"
#include "game/interact/triggers/click_by_one_by.h"
#include "game/interact/triggers/screen_fades.h"
#include "interact_test_support.h"
#include "support/temp_dir.h"

namespace {

using interact_test::InteractTest;
using interact_test::Session;

// Adds the path prefix these panels share. An opened panel carries "(Clone)" in its node name, so
// paths are written with it. The tests take a null from node() to mean that the node is not in
// view.
class Triggers : public InteractTest {
  protected:
    engine::Node* node(const std::string& path) { return at("Canvas_scene/PanelRoot/" + path); }
    void tapAll(const std::string& panel, const std::string& names) {
        // Empty names are skipped so that a stray comma does not become a tap on the bare path
        // "panel/".
        for (const std::string& name : game::splitAt(names, ','))
            if (!name.empty()) tap(panel + "/" + name);
    }
};

// Digits tapped on a pad whose answer is 3,1,4.
TEST_F(Triggers, TapSequenceCompletesOnlyOnTheAnswerInOneRun) {
    struct Case {
        const char* taps;
        bool completes;
    };
    // Matching restarts right at the wrong digit, not after every third tap: in 1,4,3,1,4 the
    // first two taps fail at the first place and 3,1,4 then completes. Fixed groups of three
    // (1,4,3 and then 1,4) would miss it.
    const Case cases[] = {
        {"3,1,4", true},         {"3,1,3,1,4", false},  // the wrong 3 restarts; 1, 4 are then wrong
        {"3,3,1,4", false},       // the wrong digit does not count as a new first digit
        {"3,3,1,4,3,1,4", true},  // after the failed run the answer still works
        {"3,A,1,4", true},        // a button that is not a digit changes nothing
        {"1,4,3,1,4", true},     {"4,1,3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        engine::Node* panel = open("triggers/tapSequence");
        // Drops what earlier cases and the opening recorded, so the count below belongs to these
        // taps alone.
        lines().clear();
        tapAll("tapSequence(Clone)/pad", c.taps);
        EXPECT_EQ(node("tapSequence(Clone)/done") != nullptr, c.completes);
        EXPECT_EQ(count("get:g_prize x1"), c.completes ? 1 : 0);
        // The next case opens a panel under the same name, so this one must be gone at once or the
        // paths could find the old pad.
        world().destroyImmediate(panel);
    }
}

// A false result from check() cannot be read as a wrong digit: it is true for 3 and 1 but false
// for the closing 4. isOver is what marks the pad as solved.
TEST_F(Triggers, TheLastDigitAnswersFalseEvenWhenItSolvesThePuzzle) {
    open("triggers/tapSequence");
    auto* pad = node("tapSequence(Clone)/pad")->get<game::click_by_one_by>();
    EXPECT_TRUE(pad->check(3));
    EXPECT_TRUE(pad->check(1));
    EXPECT_FALSE(pad->check(4));
    EXPECT_TRUE(pad->isOver);
    EXPECT_EQ(count("get:g_prize x1"), 1);
    tapAll("tapSequence(Clone)/pad", "3,1,4");
    EXPECT_EQ(count("get:g_prize x1"), 1) << "a solved pad ignores taps";
}

TEST_F(Triggers, TapSequenceWithoutAUsableAnswerIgnoresDigits) {
    for (const char* answer : {"", "3,x,4", "3,,4"}) {
        SCOPED_TRACE(answer);
        engine::Node* panel = open("triggers/tapSequence");
        auto* pad = node("tapSequence(Clone)/pad")->get<game::click_by_one_by>();
        pad->Answerstr = answer;
        // Called by hand because the answer string changes after the panel has been opened.
        pad->init();
        lines().clear();
        // 3 and 4 come first because they would solve "3,x,4" or "3,,4" if the bad middle part
        // were merely dropped. The whole answer has to be refused instead.
        tapAll("tapSequence(Clone)/pad", "3,4,0,9");
        EXPECT_EQ(pad->index, 0);
        EXPECT_EQ(count("get:g_prize x1"), 0);
        world().destroyImmediate(panel);
    }
}

TEST_F(Triggers, MovingPadLiftsEveryPressedButtonAndSetsItBack) {
    open("triggers/tapSequenceMove");
    // 7 is not in the answer, so the lift is shown to belong to the press and not to a right
    // digit.
    engine::Node* wrong = node("tapSequenceMove(Clone)/pad/7");
    tap("tapSequenceMove(Clone)/pad/7");
    // The button is back down within the 15 frames, so the peak is sampled from the tap onwards; a
    // look at the end alone would see only kDownY.
    float highest = wrong->position().y;
    for (int frame = 0; frame < 15; ++frame) {
        game.frames(1);
        highest = std::max(highest, wrong->position().y);
    }
    EXPECT_FLOAT_EQ(highest, game::click_by_one_by_move::kUpY);
    EXPECT_FLOAT_EQ(wrong->position().y, game::click_by_one_by_move::kDownY);
    tapAll("tapSequenceMove(Clone)/pad", "3,1,4");
    EXPECT_EQ(count("get:g_prize x1"), 1);
}

// Each button points the completion at its own object and cabinet path; a fall sets the choice
// up again, so every choice is a completion of its own.
TEST_F(Triggers, ChoiceCompletesTowardsTheTakenOptionEachTime) {
    open("triggers/choice");
    // Fetched before the tap, since the choice hides this node and the test has to show it again
    // by hand.
    engine::Node* sele = node("choice(Clone)/sele");
    auto* choice = sele->get<game::baseGuizi>();
    tap("choice(Clone)/sele/sele1");
    EXPECT_FALSE(sele->activeSelf());
    EXPECT_NE(node("choice(Clone)/left"), nullptr);
    EXPECT_EQ(node("choice(Clone)/right"), nullptr);
    EXPECT_EQ(choice->guiziPath, "lidA");
    sele->setActive(true);
    tap("choice(Clone)/sele/sele2");
    EXPECT_NE(node("choice(Clone)/right"), nullptr);
    EXPECT_EQ(choice->guiziPath, "lidB");
    // The lines are not cleared in between, so 2 means one prize per choice.
    EXPECT_EQ(count("get:g_prize x1"), 2);
}

// The board of three pieces: each opening with a piece selected lays it, the laid pieces outlive
// the panel and the game, and the third completes the board once.
TEST(FragmentBoard, KeepsItsPiecesAcrossARebuildAndARestart) {
    test_support::TempFolder data;
    auto openWith = [](Session& s, const std::string& piece) {
        // The opening acts on the current selection, so select() has to come first.
        s.level->select(s.world(), piece);
        return s.open("triggers/fragments");
    };
    // Lists the active children of root in child order, each followed by a space, so two laid
    // pieces read "g_sui1 g_sui2 ".
    auto laid = [](engine::Node* board) {
        std::string out;
        for (engine::Node* piece : board->find("root")->children())
            if (piece->activeSelf()) out += piece->name() + " ";
        return out;
    };
    {
        // This session ends with its block, before the second one starts on the same folder. The
        // folder is declared outside the block so that it outlives the first game.
        Session s(data.str());
        s.enter();
        engine::Node* board = openWith(s, "g_sui1");
        EXPECT_EQ(laid(board), "g_sui1 ");
        s.world().destroyImmediate(board);
        board = openWith(s, "g_sui2");
        EXPECT_EQ(laid(board), "g_sui1 g_sui2 ");
        // Hiding and showing the live panel is another way of opening it, next to the rebuild
        // above.
        board->setActive(false);
        s.level->selected.reset();
        board->setActive(true);
        s.game.frames(1);
        EXPECT_EQ(laid(board), "g_sui1 g_sui2 ") << "an opening without a piece lays nothing";
        EXPECT_EQ(s.count("get:g_whole x1"), 0);
        s.game.frames(2);
    }
    Session s(data.str());
    s.enter();
    engine::Node* board = openWith(s, "g_sui3");
    // This session laid only g_sui3, yet it must count one use of each piece, including the two
    // laid before the restart.
    for (const char* used : {"use:g_sui1", "use:g_sui2", "use:g_sui3"})
        EXPECT_EQ(s.count(used), 1);
    EXPECT_EQ(s.count("get:g_whole x1 from key"), 1);
    EXPECT_FALSE(board->find("root")->activeSelf());
    EXPECT_EQ(s.db().GetOverGuiZi(1, 4, 5), 1);
    // Two ways back in are tried, showing the panel again and sending "show" directly, and neither
    // may repeat the reward.
    board->setActive(false);
    board->setActive(true);
    s.game.frames(1);
    board->sendMessage("show");
    EXPECT_EQ(s.count("get:g_whole x1 from key"), 1) << "a finished board gives nothing more";
}

// Enabled, disabled and enabled again before its time is up: the first wait is called off.
TEST_F(Triggers, TimedTriggerCompletesOncePerWaitAndNeverFromACancelledOne) {
    open("triggers/timed");
    engine::Node* clock = world().find("Canvas_scene/PanelRoot/timed(Clone)")->find("clock");
    clock->setActive(true);
    game.wait(0.5f);
    clock->setActive(false);
    clock->setActive(true);
    // The first enabling is now 1.2 s old and the second 0.7 s. A first wait still running would
    // have completed by now, while the second needs the further 0.5 s below, which brings it to
    // 1.2 s.
    game.wait(0.7f);
    EXPECT_EQ(count("get:g_prize x1"), 0) << "the first wait was called off";
    game.wait(0.5f);
    EXPECT_EQ(count("get:g_prize x1"), 1);
    clock->setActive(false);
    game.wait(2);
    EXPECT_EQ(count("get:g_prize x1"), 1);
}

TEST_F(Triggers, AwakeTimedTriggerCompletesWithoutItsCondition) {
    open("triggers/timed");
    world().find("Canvas_scene/PanelRoot/timed(Clone)")->find("alarm")->setActive(true);
    game.wait(1.2f);
    EXPECT_EQ(count("get:g_bell x1"), 1);
}

// The animation's end completes the container that showed it, unless that container is gone.
TEST_F(Triggers, AnimationEndCompletesOnlyALiveContainer) {
    // Counts the animCB nodes under the UI root. They sit outside the panel, so destroying the
    // panel leaves the animation running and its end can come after the container has gone.
    auto animations = [this] {
        int n = 0;
        for (engine::Node* child : at("Canvas_ui/Root")->children())
            if (child->get<game::animCB>()) ++n;
        return n;
    };
    for (bool containerGone : {false, true}) {
        SCOPED_TRACE(containerGone ? "container gone" : "container there");
        lines().clear();
        engine::Node* panel = open("triggers/animated");
        ASSERT_EQ(animations(), 1);
        if (containerGone) world().destroyImmediate(panel);
        game.wait(1.2f);
        // The animation goes away in both rounds; only the completion depends on the container.
        EXPECT_EQ(animations(), 0);
        EXPECT_EQ(count("get:g_prize x1"), containerGone ? 0 : 1);
        if (!containerGone) world().destroyImmediate(panel);
    }
}

TEST_F(Triggers, ScreenFadesRunTheirAlphasAndGo) {
    struct Case {
        const char* type;
        // A plain function pointer lets one table add three different component types; the lambdas
        // capture nothing, so they convert to it.
        void (*add)(engine::Node&);
        // Sampled at 1.9 s with a tolerance of 0.1, while goneAt2s is sampled at 2.1 s, so the two
        // checks stand on either side of the 2 s mark.
        float alphaAt2s;
        bool goneAt2s;
    };
    const Case cases[] = {
        {"heiping", [](engine::Node& n) { n.add<game::heiping>(); }, 1, true},
        {"lingping", [](engine::Node& n) { n.add<game::lingping>(); }, 0, true},
        {"deadheiping", [](engine::Node& n) { n.add<game::deadheiping>(); }, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto fade = world().createDetached("fade");
        engine::Node* black = world().attach(world().createDetached("black"), fade.get());
        auto* image = black->add<engine::Image>();
        // Half-way is neither of the expected end values, so reaching 1 or 0 has to come from the
        // fade.
        image->color.a = 0.5f;
        c.add(*fade);
        // The fade's node goes away during the test, so a NodeRef is kept, which turns false with
        // the node where a raw pointer would dangle. The image is read only after the handle has
        // been found alive.
        engine::NodeRef handle(world().attach(std::move(fade), at("Canvas_ui/Root")));
        game.wait(1.9f);
        ASSERT_TRUE(handle);
        EXPECT_NEAR(image->color.a, c.alphaAt2s, 0.1f);
        game.wait(0.2f);
        EXPECT_EQ(!handle, c.goneAt2s);
        // At 4.1 s even deadheiping, still present at 2.1 s, must be gone.
        game.wait(2);
        EXPECT_FALSE(handle);
    }
}

TEST_F(Triggers, ProgressDisplaysFollowEventsFlagsAndFinishedContainers) {
    auto& core = game::GameManager::GetInstance(world());
    core.setEventIsOk("ev_seen");
    db().SaveOverGuiZi(1, 13, 13, 1);
    game::gamePrefs(world()).setInt("valueKey7", 1);
    open("triggers/progress");
    auto shown = [this](const char* path) { return node(std::string("progress(Clone)/") + path); };
    EXPECT_NE(shown("events/ev_seen"), nullptr);
    EXPECT_EQ(shown("events/ev_unseen"), nullptr);
    EXPECT_NE(shown("icon/tick"), nullptr) << "an empty checkinfo is container 13 of scene 13";
    EXPECT_NE(shown("hidden/thing"), nullptr);

    // Kept as a pointer because the loop switches the node off and on to make it look at the flag
    // again. The panel was opened with the flag at 1, so starting with 0 shows both directions of
    // change.
    engine::Node* hidden = at("Canvas_scene/PanelRoot/progress(Clone)/hidden");
    for (int flag : {0, 1}) {
        game::gamePrefs(world()).setInt("valueKey7", flag);
        hidden->setActive(false);
        hidden->setActive(true);
        EXPECT_EQ(shown("hidden/thing") != nullptr, flag == 1);
    }
}

// The recorder is on a panel built again on every visit.
TEST_F(Triggers, EventIsRecordedAnnouncedAndCompletedOnceOverRebuilds) {
    // Nothing is cleared between visits, so the totals below cover all three: one name in
    // allEvent, one announcement and one prize.
    for (int visit = 0; visit < 3; ++visit) {
        engine::Node* panel = open("triggers/progress");
        panel->find("record")->setActive(true);
        game.frames(1);
        world().destroyImmediate(panel);
    }
    auto& prefs = game::gamePrefs(world());
    EXPECT_EQ(prefs.getString("allEvent", ""), "ev_radio");
    EXPECT_EQ(prefs.getInt("ev_radio", 0), 1);
    EXPECT_EQ(game::GameManager::GetInstance(world()).showUpdataCount, 1);
    EXPECT_EQ(count("get:g_prize x1"), 1);
}

// A completion that shows the recorder and closes its panel in the same frame (the note board
// going back once its last piece is laid): the event is still recorded, in that frame.
TEST_F(Triggers, EventShownByAPanelClosedInTheSameFrameIsRecorded) {
    engine::Node* panel = open("triggers/progress");
    panel->find("record")->setActive(true);
    // The panel is switched off before any frame has run, so work put off to a later frame of the
    // recorder could be lost. The first check therefore comes before frames().
    panel->setActive(false);
    EXPECT_EQ(game::gamePrefs(world()).getInt("ev_radio", 0), 1);
    game.frames(2);
    EXPECT_EQ(game::gamePrefs(world()).getString("allEvent", ""), "ev_radio");
    EXPECT_EQ(game::GameManager::GetInstance(world()).showUpdataCount, 1);
}

// The love-letter viewer picks its picture by language group: "_c", "_r" or "_u" (pictures of
// 10, 20 and 30 pixels in the test content).
TEST(LoveNoteViewer, ShowsThePictureOfTheDevicesLanguageGroup) {
    struct Case {
        const char* language;
        const char* item;
        float width;  // 5: left as it was
    };
    const Case cases[] = {
        {"zh-CN", "L2_lianaiglzhi", 10}, {"zh-TW", "L2_lianaiglzhi", 10},
        {"ja-JP", "L2_lianaiglzhi", 20}, {"ko-KR", "L2_lianaiglzhi", 30},
        {"en-US", "L2_lianaiglzhi", 30}, {"en-US", "L2_lianaiglzhi_old", 5},
        {"en-US", "g1_key", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.item);
        // The language is an option given when the game is built, so each case builds its own
        // game.
        auto o = interact_test::options();
        o.language = c.language;
        test_support::TestGame g(o);
        ASSERT_TRUE(g.world().loadSceneNow("panels"));
        auto links = std::make_unique<interact_test::FakeLevelPlay>();
        // The selection and the links are in place before the viewer is created, so they are there
        // from its first frame.
        links->select(g.world(), c.item);
        game::replaceInteractLinks(g.world(), std::move(links));
        engine::Node* viewer = g.world().instantiate("interact/triggers/loveNote",
                                                     g.world().find("Canvas_scene/PanelRoot"));
        g.frames(1);
        EXPECT_FLOAT_EQ(viewer->find("image")->size().x, c.width);
        // True only for L2_lianaiglzhi_old, which has the love-letter prefix but keeps width 5, so
        // the log must name it. g1_key keeps width 5 too, but without the prefix it must pass
        // without that message.
        bool missing = c.width == 5 && std::string(c.item).find("L2_lianaiglzhi") == 0;
        EXPECT_EQ(g.log().contains(std::string("没有找到资源") + c.item), missing);
    }
}

}  // namespace

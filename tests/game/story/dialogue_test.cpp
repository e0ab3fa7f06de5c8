/*
 * Plays dialogues with taps and simulated time, then checks the screen, the log and how often the
 * end callback has run. Dialogue loads its own TalkInfo rows, so that an id picks a situation, and
 * counts the callback in `ended`. TalkObject hangs a talkAction on a node and reads an initially
 * inactive node as the sign that the dialogue completed it. The last two tests build games of
 * their own, in which panels cannot be opened. Typing, portrait slides and the closing fade take
 * time, so the waits between taps and checks are part of what is tested.
 */
#include <string>

#include "engine/ui/image.h"
#include "game/story/talk_action.h"
#include "story_test_support.h"

namespace {

using game::TableId;
using story_test::kPanel;

const std::string kNext = std::string(kPanel) + "/next";
const std::string kPass = std::string(kPanel) + "/pass";
const std::string kQuick = std::string(kPanel) + "/quickOverTalkClick";

class Dialogue : public story_test::StoryTest {
  protected:
    // Id 2 walks through the speaker codes, id 3 puts two malformed entries between two good ones,
    // and id 4 opens with a line too long to finish typing within its test's wait. Id 7 exists
    // only under another country key, so a USA lookup finds nothing for it.
    Dialogue() {
        giveTable(TableId::TalkInfo,
                  {{"USA", "1", "8|One line."},
                   {"USA", "2", "3|The player.", "3|The player again.", "2|The manager.",
                    "5|Mrs. Wren.", "9|Nobody with a portrait.", "8|Narration."},
                   {"USA", "3", "3|kept", "no bar", "x|bad code", "4|also kept"},
                   {"USA", "4", "3|" + std::string(200, 'a'), "3|second"},
                   {"日本", "7", "3|only in Japanese"}});
    }
    void start(int id, const std::string& root = "Canvas_scene/PanelRoot") {
        gm().showTalk(
            id, [this] { ++ended; }, root);
    }
    // Types the line on screen to its end.
    void finishLine() {
        // Tapping completes whatever is still untyped, so `next` must be on offer straight
        // afterwards, with no further wait.
        game.wait(0.6f);
        tap(kQuick);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next
        // statement.
        ASSERT_TRUE(shown(kNext));
        game.wait(0.5f);  // the portraits' slides
    }
    // Call this only while the panel is open: the node found is dereferenced directly.
    float x(const char* child) { return at(std::string(kPanel) + "/" + child)->position().x; }
    std::string otherSprite() {
        return at(std::string(kPanel) + "/other")->get<engine::Image>()->sprite;
    }

    // Runs of the callback passed by start(). A test that hands its own callback to showTalk
    // counts that one separately.
    int ended = 0;
};

TEST_F(Dialogue, OneLineEndsOnNextAndRunsTheCallbackOnceAfterTheFade) {
    start(1);
    finishLine();
    EXPECT_EQ(textAt(std::string(kPanel) + "/info/Text"), "One line.");
    tap(kNext);
    EXPECT_EQ(ended, 0) << "the speech box fades out first";
    // Long enough for the fade to finish: by now the callback has run, and both the panel node and
    // the manager's reference to it are gone.
    game.wait(0.35f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(at(kPanel));
    EXPECT_FALSE(game::GameManager::statics(w()).talkPanelOBJ);
    // Another second of game time would expose a second, late run of the callback.
    game.wait(1);
    EXPECT_EQ(ended, 1);
}

TEST_F(Dialogue, TheEndRunsOnceWhateverIsTappedDuringTheFade) {
    start(4);
    game.wait(0.7f);
    ASSERT_FALSE(shown(kNext)) << "a 200-character line is still typing";
    // Passing mid-line starts the closing fade, and the pass button is hidden at once so that it
    // cannot be used twice.
    tap(kPass);
    EXPECT_FALSE(shown(kPass));
    tap(kQuick);  // completing the cut-off line must not offer "next" again
    EXPECT_FALSE(shown(kNext));
    game.wait(0.5f);
    EXPECT_EQ(ended, 1);

    // The same fixture plays a second dialogue, so the count goes on from 1 to 2 instead of
    // starting again at 0.
    start(1);
    finishLine();
    tap(kNext);
    tap(kPass);  // during the fade
    game.wait(0.5f);
    EXPECT_EQ(ended, 2);
}

TEST_F(Dialogue, ASecondDialogueEndsTheFirstAtOnceAndTakesItsPlace) {
    int firstEnded = 0;
    gm().showTalk(
        2, [&] { ++firstEnded; }, "Canvas_scene/PanelRoot");
    finishLine();
    start(1);
    // No time has passed since the second showTalk, so the first callback ran inside that call and
    // not after a fade, although five of its six lines were still unread.
    EXPECT_EQ(firstEnded, 1);
    finishLine();
    EXPECT_EQ(textAt(std::string(kPanel) + "/info/Text"), "One line.");
    // Counts by name because a path lookup would find a panel whether or not the old one still lay
    // beside the new one.
    int panels = 0;
    for (engine::Node* c : at("Canvas_scene/PanelRoot")->children())
        panels += c->name() == "PanelManager" ? 1 : 0;
    EXPECT_EQ(panels, 1);
    tap(kNext);
    game.wait(0.5f);
    EXPECT_EQ(firstEnded, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(Dialogue, NoLinesForTheLanguageEndsThroughTheNormalEndNeverInsideTheCall) {
    // 7 has a row only for another language and 404 has no row at all; both must end alike.
    for (int id : {7, 404}) {
        ended = 0;
        start(id);
        // Still 0 when showTalk returns: the callback waits for the closing, unlike with a missing
        // root, where it runs inside the call.
        EXPECT_EQ(ended, 0) << id;
        game.wait(0.5f);
        EXPECT_EQ(ended, 1) << id;
        EXPECT_FALSE(at(kPanel)) << id;
    }
    EXPECT_TRUE(game.log().contains("has no line to show"));
}

TEST_F(Dialogue, AMissingRootStillRunsTheCallback) {
    start(1, "Canvas_scene/Nowhere");
    // Checked without a wait: there is nowhere to put a panel, so nothing can fade and the
    // callback runs before showTalk returns.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(game.log().contains("Canvas_scene/Nowhere"));
}

TEST_F(Dialogue, MalformedLinesAreSkippedWithADiagnostic) {
    start(3);
    finishLine();
    EXPECT_EQ(textAt(std::string(kPanel) + "/info/Text"), "kept");
    // One tap goes from "kept" straight to "also kept", since the two malformed entries between
    // them take no turn of their own. The next tap therefore ends the dialogue.
    tap(kNext);
    finishLine();
    EXPECT_EQ(textAt(std::string(kPanel) + "/info/Text"), "also kept");
    tap(kNext);
    game.wait(0.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(game.log().contains("no bar"));
    EXPECT_TRUE(game.log().contains("x|bad code"));
}

TEST_F(Dialogue, SpeakersSlideTheirPortraitsAndNameTheirLabel) {
    const std::string label = std::string(kPanel) + "/pbj";
    start(2);
    finishLine();
    // The left portrait rests at -430 when its speaker talks and at -1000 when out; the right one
    // rests at 288 and 1000. The checks below read who is on stage from these four values.
    EXPECT_EQ(x("avatar"), -430);
    EXPECT_EQ(x("other"), 1000);
    EXPECT_FALSE(shown(label)) << "the player has no name label";
    tap(kNext);
    finishLine();
    EXPECT_EQ(x("avatar"), -430);

    tap(kNext);  // the manager: code 2
    finishLine();
    EXPECT_EQ(x("avatar"), -1000);
    EXPECT_EQ(x("other"), 288);
    EXPECT_EQ(otherSprite(), "avatar/avatar_2");
    EXPECT_TRUE(shown(label));
    EXPECT_EQ(textAt(label), "Mrs. Lin, the manager:");

    tap(kNext);  // Mrs. Wren: code 5, the right portrait stays and changes its picture
    // Two frames are too short for a slide, so finding 288 here proves that the portrait never
    // left its place between the two speakers.
    game.frames(2);
    EXPECT_EQ(x("other"), 288);
    EXPECT_EQ(otherSprite(), "avatar/avatar_5");
    EXPECT_EQ(textAt(label), "Mrs. Wren, room 11:");
    finishLine();

    tap(kNext);  // code 9: no label, no portrait picture
    finishLine();
    EXPECT_FALSE(shown(label));
    // The picture for code 9 cannot be found, so the previous sprite stays and the failure is only
    // logged.
    EXPECT_EQ(otherSprite(), "avatar/avatar_5");
    EXPECT_TRUE(game.log().contains("没有找到资源"));

    tap(kNext);  // narration
    finishLine();
    // Narration sends both portraits out but still has a name label, unlike the player, who has a
    // portrait and no label.
    EXPECT_EQ(x("avatar"), -1000);
    EXPECT_EQ(x("other"), 1000);
    EXPECT_EQ(textAt(label), "Narrator:");
}

TEST_F(Dialogue, ReturnGoesBackAPanelAndLeavesTheDialogueAsItIs) {
    start(2);
    finishLine();
    tap(std::string(kPanel) + "/return");
    game.wait(0.5f);
    // Going back does not count as an end: the callback has not run and the line still offers
    // `next`.
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(shown(kNext));
}

// Puts a talkAction on a tappable object in the panel root. `reward` is its openObj and starts
// inactive, so finding it active later means that the action was completed.
class TalkObject : public story_test::StoryTest {
  protected:
    TalkObject() {
        giveTable(TableId::TalkInfo, {{"USA", "1", "8|One line."}});
        reward = w().createNode("reward", at("Canvas_scene/PanelRoot"));
        reward->setActive(false);
        // Built detached so that talkID and openObj are set before the component goes live;
        // attaching comes last.
        auto object = w().createDetached("witness");
        object->setSize({200, 200});
        action = object->add<game::talkAction>();
        action->talkID = 1;
        action->openObj = reward;
        engine::Node* click = w().attach(w().createDetached("click"), object.get());
        click->setSize({200, 200});
        click->add<engine::Image>();
        witness = w().attach(std::move(object), at("Canvas_scene/PanelRoot"));
    }
    // Enough for a dialogue of one line: a single `next` ends it, and the last wait outlasts the
    // fade.
    void playToTheEnd() {
        game.wait(0.6f);
        tap(kQuick);
        tap(kNext);
        game.wait(0.5f);
    }

    engine::Node* reward = nullptr;
    engine::Node* witness = nullptr;
    game::talkAction* action = nullptr;
};

TEST_F(TalkObject, ATapPlaysTheDialogueAndItsEndCompletesTheObject) {
    tap("Canvas_scene/PanelRoot/witness/click");
    ASSERT_TRUE(at(kPanel));
    // Rules out that the tap itself opens the reward; only the end of the dialogue may.
    EXPECT_FALSE(reward->activeSelf());
    playToTheEnd();
    EXPECT_TRUE(reward->activeSelf());
}

TEST_F(TalkObject, AnObjectGoneBeforeTheEndIsNotReached) {
    tap("Canvas_scene/PanelRoot/witness/click");
    // The dialogue outlives its object, so its end callback must cope with the action being gone.
    // `witness` and `action` must not be used after this.
    w().destroy(witness);
    playToTheEnd();
    EXPECT_FALSE(reward->activeSelf());
}

TEST_F(TalkObject, StartTalkPlaysEachTimeItIsEnabled) {
    // Switched off first, so that setActive(true) below is a real enable that sees startTalk
    // already set.
    witness->setActive(false);
    action->startTalk = true;
    witness->setActive(true);
    ASSERT_TRUE(at(kPanel));
    playToTheEnd();
    EXPECT_TRUE(reward->activeSelf());
}

// A panel is switched off and on as it is shown: its dialogue must not start over, which would end
// the first one at once and complete the object before a line is read.
TEST_F(TalkObject, OffAndOnWhileItsDialogueIsOpenKeepsThatDialogue) {
    witness->setActive(false);
    action->startTalk = true;
    witness->setActive(true);
    witness->setActive(false);
    witness->setActive(true);
    game.wait(0.1f);
    EXPECT_FALSE(reward->activeSelf());
    ASSERT_TRUE(at(kPanel));
    playToTheEnd();
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_FALSE(at(kPanel));
}

}  // namespace

namespace {

// Content without the dialogue and choice templates.
TEST(DialogueWithoutTemplates, TheDialogueCallbackStillRunsAndTheChoiceIsNotAnswered) {
    test_support::TestGame game(test_support::TestGame::withComponents(game::registerComponents));
    game.log().setEcho(false);
    ASSERT_TRUE(game.world().loadSceneNow("panels"));
    auto& gm = game::GameManager::GetInstance(game.world());
    int ended = 0, chosen = 0;
    // With no template to build a panel from, the callback runs within the call, so whatever waits
    // for the dialogue can go on. The choice callback stays unrun, because it reports an answer
    // and nobody gave one.
    gm.showTalk(
        3, [&] { ++ended; }, "Canvas_scene/PanelRoot");
    gm.showSele(1, [&](int) { ++chosen; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(chosen, 0);
    EXPECT_FALSE(game::GameManager::statics(game.world()).talkPanelOBJ);
    EXPECT_FALSE(game::GameManager::statics(game.world()).SelePanelOBJ);
    EXPECT_TRUE(game.log().contains("Prefabs/public/talkPanel"));
    EXPECT_EQ(game.world().find("Canvas_scene/PanelRoot")->childCount(), 0u);
}

TEST(TipsWithoutTemplates, NothingOpensAndATimedTipsCallbackStillRuns) {
    test_support::TestGame game(test_support::TestGame::withComponents(game::registerComponents));
    game.log().setEcho(false);
    ASSERT_TRUE(game.world().loadSceneNow("panels"));
    auto& gm = game::GameManager::GetInstance(game.world());
    // The root may already have children in this scene, so the check compares with this count and
    // not with zero.
    std::size_t shown = game.world().find("Canvas_ui/Root")->childCount();
    gm.showTip(2);
    int ended = 0;
    gm.showTip(3, 1.0f, [&] { ++ended; });
    EXPECT_FALSE(game::GameManager::statics(game.world()).tipPanelOBJ);
    EXPECT_TRUE(game.log().contains("Prefabs/public/tipPanel"));
    EXPECT_EQ(game.world().find("Canvas_ui/Root")->childCount(), shown);
    // No game time has passed, so the callback did not wait for the tip's 1.0 second.
    EXPECT_EQ(ended, 1);
}

}  // namespace

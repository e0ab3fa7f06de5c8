/*
 * Plays through multiple-choice questions in a test game: fixed table rows are loaded, a question
 * is opened, options are tapped, and the callback, the panels and the stored flags are checked.
 * The first fixture asks directly and records the reported numbers. The second places an object in
 * the scene that asks by itself and turns an answer into a saved flag and a revealed node. Frames
 * have to be run between opening and tapping so that the panel is built.
 */
#include <string>

#include "engine/platform/prefs.h"
#include "game/save/choice_flags.h"
#include "game/save/re_data.h"
#include "game/story/read_message_panel.h"
#include "game/story/read_sele_info_panel.h"
#include "game/story/sele_action.h"
#include "story_test_support.h"

namespace {

using game::TableId;
using story_test::kPanel;

// Scene path of an option's node. Options count from 1.
std::string option(int k) {
    return std::string(kPanel) + "/info/" + std::to_string(k);
}

// Offers four questions that differ in the number and soundness of their options.
class Choice : public story_test::StoryTest {
  protected:
    Choice() {
        // A row holds a language, the question's id and its options, each written as a follow-up
        // id, a bar and the caption. "5|Beta" therefore shows Beta and starts talk 5, given below,
        // while a follow-up of 0 starts none. Question 4 has two malformed options on purpose.
        giveTable(TableId::SeleInfo, {{"USA", "1", "0|Alpha", "5|Beta", "0|Gamma", "0|Delta"},
                                      {"USA", "2", "0|One", "0|Two", "0|Three", "0|Four", "0|Five"},
                                      {"USA", "3", "0|Yes", "0|No"},
                                      {"USA", "4", "0|Fine", "no bar", "x|bad id", "0|Also fine"}});
        giveTable(TableId::TalkInfo, {{"USA", "5", "2|The follow-up."}});
    }
    // Numbers are appended, not overwritten, so a callback that ran twice would show as two
    // digits.
    void ask(int id) {
        gm().showSele(id, [this](int n) { chosen += std::to_string(n); });
    }
    // Counts the panels that are open. Hidden ones with the same name do not count.
    int activePanels() {
        int n = 0;
        for (engine::Node* c : at("Canvas_scene/PanelRoot")->children())
            n += c->name() == "PanelManager" && c->activeSelf() ? 1 : 0;
        return n;
    }

    std::string chosen;
};

TEST_F(Choice, OptionsReadNumberColonCaptionAndATapReportsItsNumber) {
    ask(1);
    game.frames(1);
    EXPECT_EQ(textAt(option(1) + "/Text"), "1: Alpha");
    EXPECT_EQ(textAt(option(4) + "/Text"), "4: Delta");
    tap(option(3));
    EXPECT_EQ(chosen, "3");
    EXPECT_EQ(activePanels(), 0) << "a follow-up of 0 starts no dialogue";
}

// Option 2 carries follow-up 5. One panel remaining at the end means that the question has gone
// and the dialogue is there in its place.
TEST_F(Choice, TheFollowUpStartsBeforeTheCallbackAndThePanelCloses) {
    ask(1);
    game.frames(1);
    tap(option(2));
    EXPECT_EQ(chosen, "2");
    // Leaves time for the question to close and for the dialogue to appear.
    game.wait(0.6f);
    EXPECT_EQ(activePanels(), 1);
    EXPECT_TRUE(shown(std::string(kPanel) + "/info"));
    EXPECT_TRUE(at(std::string(kPanel))->get<game::readMessagePanel>());
}

// The panel has four option nodes. A fifth entry is left out and no node is made for it.
TEST_F(Choice, FiveEntriesShowTheFirstFour) {
    ask(2);
    game.frames(1);
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(shown(option(k))) << k;
    EXPECT_EQ(textAt(option(4) + "/Text"), "4: Four");
    EXPECT_FALSE(at(option(5)));
}

// Question 3 has two options, so the last two nodes are hidden. Calls that name a hidden or
// impossible option must neither answer nor close the question.
TEST_F(Choice, MissingAndMalformedOptionsAreHiddenAndIgnored) {
    ask(3);
    game.frames(1);
    EXPECT_TRUE(shown(option(2)));
    EXPECT_FALSE(shown(option(3)));
    EXPECT_FALSE(shown(option(4)));
    auto* panel = at(kPanel)->get<game::readSeleInfoPanel>();
    panel->showSele(2);  // what a stray tap on the hidden third option would reach
    // Far past the last option, so the index has to be checked before use.
    panel->showSele(7);
    EXPECT_EQ(chosen, "");
    tap(option(2));
    EXPECT_EQ(chosen, "2");

    // Empties the record, since the answer to the first question would otherwise stay in front of
    // the next.
    chosen.clear();
    // "no bar" and "x|bad id" are both refused and hidden. The fourth option still reports 4,
    // because numbers follow the position in the row and not the count of usable options.
    ask(4);
    game.frames(1);
    EXPECT_FALSE(shown(option(2)));
    EXPECT_FALSE(shown(option(3)));
    EXPECT_EQ(textAt(option(4) + "/Text"), "4: Also fine") << "the others keep their numbers";
    tap(option(4));
    EXPECT_EQ(chosen, "4");
    EXPECT_TRUE(game.log().contains("no bar"));
}

// Calls the click handler directly to get two answers without a frame between them. The result
// must be 1, not 14.
TEST_F(Choice, ASecondTapBeforeThePanelIsGoneDoesNotAnswerAgain) {
    ask(1);
    game.frames(1);
    auto* panel = at(kPanel)->get<game::readSeleInfoPanel>();
    // Two taps handled in one frame, before the removal at its end.
    panel->SeleClick(at(option(1)));
    panel->SeleClick(at(option(4)));
    EXPECT_EQ(chosen, "1");
}

// No table row has id 99. The panel must close by itself and leave a log entry, since there is
// nothing to tap.
TEST_F(Choice, AQuestionWithoutRowsClosesWithoutACallback) {
    ask(99);
    game.frames(1);
    EXPECT_EQ(chosen, "");
    EXPECT_EQ(activePanels(), 0);
    EXPECT_TRUE(game.log().contains("question 99"));
}

// Sets up an object that asks question 1 as soon as it is in the scene. Option 1 is tied to flag 4
// and node a, option 3 to flag 7 and node c.
class AskingObject : public story_test::StoryTest {
  protected:
    AskingObject() {
        giveTable(TableId::SeleInfo, {{"USA", "1", "0|Alpha", "0|Beta", "0|Gamma", "0|Delta"}});
        engine::Node* root = at("Canvas_scene/PanelRoot");
        engine::Node* a = w().createNode("a", root);
        engine::Node* c = w().createNode("c", root);
        // Both nodes start hidden, so that being shown later proves the answer revealed them.
        a->setActive(false);
        c->setActive(false);
        // Built outside the scene so that its fields are filled in before it is attached and can
        // ask.
        auto object = w().createDetached("question");
        action = object->add<game::seleAction>();
        action->SeleID = 1;
        action->seleA = a;
        action->seleC = c;
        action->seleA_int = 4;
        action->seleC_int = 7;
        question = w().attach(std::move(object), root);
        game.frames(1);
    }
    // A flag that was never set reads as 0, the same as one stored as 0.
    int flag(int n) { return w().prefs()->getInt("valueKey" + std::to_string(n), 0); }

    game::seleAction* action = nullptr;
    engine::Node* question = nullptr;
};

// Checks the other answer's flag and node too, so that setting both would fail.
TEST_F(AskingObject, OptionThreeSetsItsFlagAndRevealsItsObject) {
    tap(option(3));
    EXPECT_EQ(flag(7), 1);
    EXPECT_EQ(flag(4), 0);
    EXPECT_TRUE(shown("Canvas_scene/PanelRoot/c"));
    EXPECT_FALSE(shown("Canvas_scene/PanelRoot/a"));
}

// Hiding and showing the object asks the question again. The second answer adds its own flag and
// does not clear the first.
TEST_F(AskingObject, EachAnswerIsANewCompletion) {
    tap(option(3));
    game.frames(1);
    question->setActive(false);
    question->setActive(true);
    game.frames(1);
    tap(option(1));
    EXPECT_EQ(flag(4), 1);
    EXPECT_EQ(flag(7), 1) << "the earlier answer's flag stays";
    EXPECT_TRUE(shown("Canvas_scene/PanelRoot/a"));
}

// The question opened by the fixture has not been answered yet when the object is hidden and
// shown. Exactly one panel may be open afterwards, and it must still take an answer.
TEST_F(AskingObject, ShownAgainWhileItsQuestionIsOpenItDoesNotAskTwice) {
    question->setActive(false);
    question->setActive(true);
    game.frames(1);
    int panels = 0;
    for (engine::Node* c : at("Canvas_scene/PanelRoot")->children())
        panels += c->name() == "PanelManager" && c->activeSelf() ? 1 : 0;
    EXPECT_EQ(panels, 1);
    tap(option(1));
    EXPECT_EQ(flag(4), 1);
    // Lets the answered panel go before the object is shown again.
    game.frames(1);
    question->setActive(false);
    question->setActive(true);
    game.frames(1);
    EXPECT_TRUE(shown(option(1))) << "answered, it asks again when shown again";
}

// Looks for the key itself, because a value of 0 would not tell a removed flag from one that was
// merely set to 0.
TEST_F(AskingObject, AProgressResetClearsTheAnswers) {
    tap(option(3));
    ASSERT_EQ(flag(7), 1);
    game::reData::clearAllData(w());
    EXPECT_FALSE(w().prefs()->hasKey("valueKey7"));
    EXPECT_FALSE(game::choiceFlagSet(w(), 7));
}

}  // namespace

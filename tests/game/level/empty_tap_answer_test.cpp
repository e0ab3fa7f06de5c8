/*
 * Checks the answer to a tap that hits nothing: a sound, and a thought in a bubble that goes away.
 * The fixture writes a small content folder, boots a game from it, adds the answering component to
 * the page root and opens a room. Tests then tap bare wall and compare the number of sounds and
 * the text of the visible bubble. A parameterised suite covers the situations in which no thought
 * may appear, and says for each whether the sound still plays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/level/empty_tap_answer.h"
#include "scene_panel_fixture.h"

namespace {

using namespace scene_panel_test;
namespace fs = std::filesystem;

// Points of the test room that hold no button (the buttons stand on a grid above y = -140).
constexpr const char* kBareWall = "tap 0 -300";
constexpr const char* kOtherBareWall = "tap 600 300";

class EmptyTaps : public ScenePanelTest {
  protected:
    // The order is fixed: the base class prepares the content folder, the files go in before
    // `boot()`, and the component is added once the page root exists. The wait at the end matters
    // because a room still fading in gives no answer.
    void SetUp() override {
        ScenePanelTest::SetUp();
        // The child must be called `text`, as `thought()` reads the line from it.
        json line = {{"name", "text"}, {"rect", {0, 10, 330, 64}}, {"text", json::object()}};
        writeJson("Prefabs/level/thoughtBubble", {{"name", "thoughtBubble"},
                                                  {"rect", {0, 0, 380, 110}},
                                                  {"image", {{"raycastTarget", false}}},
                                                  {"children", json::array({line})}});
        fs::create_directories(content.str() + "/Data");
        fs::copy_file(SLEUTH_CONTENT_DIR "/Data/OtherInfo.xml",
                      content.str() + "/Data/OtherInfo.xml");
        // A test beep stands under the clip's name, which is what `answers()` searches for.
        fs::copy_file(SLEUTH_TEST_DATA_DIR "/audio/beep.wav",
                      content.str() + "/music/nothingHere.wav");
        writeScene(scenePanel(4));
        boot();
        world().find("Canvas_scene/PanelRoot")->add<game::emptyTapAnswer>();
        room = show("scene4");
        game->wait(1.2f);  // the room's fade-in
    }

    void tapAt(const char* step) {
        auto result = game->script().runLine(step);
        ASSERT_TRUE(result.ok) << result.message;
        game->frames(1);
    }
    // Counts over the whole run, so tests expect running totals (1, then 2) or take the count
    // beforehand.
    std::size_t answers() const {
        const auto& played = game->audio()->played();
        return std::size_t(std::count_if(played.begin(), played.end(), [](const auto& clip) {
            return clip.file.find("nothingHere") != std::string::npos;
        }));
    }
    // Every bubble in `panel`, shown or not, and the text of the shown one.
    std::vector<engine::Node*> bubbles(engine::Node* panel) const {
        // `rfind` with position 0 is a prefix test, so a copy with something added to its name is
        // found too.
        std::vector<engine::Node*> found;
        for (engine::Node* child : panel->children())
            if (child->name().rfind("thoughtBubble", 0) == 0) found.push_back(child);
        return found;
    }
    // An empty result means that no bubble is visible, whether it is hidden or was not created.
    std::string thought(engine::Node* panel) const {
        for (engine::Node* b : bubbles(panel))
            if (b->activeInHierarchy()) return b->find("text")->get<engine::Text>()->value;
        return "";
    }

    engine::Node* room = nullptr;
};

TEST_F(EmptyTaps, BareWallAnswersWithASoundAndAThoughtThatGoesAway) {
    tapAt(kBareWall);
    EXPECT_EQ(answers(), 1u);
    EXPECT_EQ(thought(room), "Nothing useful there.");
    // The next empty tap moves the one bubble and thinks the next line.
    tapAt(kOtherBareWall);
    EXPECT_EQ(answers(), 2u);
    // One node after two taps shows that the bubble is reused, not created again.
    EXPECT_EQ(bubbles(room).size(), 1u);
    EXPECT_EQ(thought(room), "Nothing there but shadows.");
    game->wait(2.0f);
    EXPECT_EQ(thought(room), "");
}

TEST_F(EmptyTaps, ATapOnAButtonDoesNotAlsoAnswer) {
    // This tap goes by the button's path; the sound count stays at 0 although the tap opens a
    // close-up.
    ASSERT_TRUE(tap("scene4/btn_1"));
    game->frames(1);
    EXPECT_EQ(answers(), 0u);
    EXPECT_EQ(topName(), "s4_guizi1");
    EXPECT_TRUE(bubbles(room).empty());
}

TEST_F(EmptyTaps, TheBubbleNeverOutlivesTheRoomBeingCovered) {
    tapAt(kBareWall);
    ASSERT_EQ(thought(room), "Nothing useful there.");
    // An empty node with this name under the page root is enough to play the part of an opened
    // dialogue.
    engine::Node* talk = world().createNode("PanelManager", world().find("Canvas_scene/PanelRoot"));
    game->frames(1);
    EXPECT_EQ(thought(room), "");
    world().destroyImmediate(talk);
}

// Declared ahead because `Quiet` takes this class by reference, while the class itself is built on
// `Quiet` as its parameter type.
class EmptyTapsThatThinkNothing;

struct Quiet {
    const char* what;
    std::function<void(EmptyTapsThatThinkNothing&)> setUp;
    bool sound;  // a close-up still sounds, it only thinks nothing
};

// The `using` lines make protected fixture members public, since the `setUp` lambdas are not
// members of the class.
class EmptyTapsThatThinkNothing : public EmptyTaps, public ::testing::WithParamInterface<Quiet> {
  public:
    using EmptyTaps::room;
    using EmptyTaps::show;
    using EmptyTaps::world;
    engine::Node* pageRoot() { return world().find("Canvas_scene/PanelRoot"); }
    // The panel searched for bubbles: the room, unless a case opens another one.
    engine::Node* shownPanel = nullptr;
};

TEST_P(EmptyTapsThatThinkNothing, Answer) {
    shownPanel = room;
    GetParam().setUp(*this);
    // Taken after the case's setup, so sounds made by the setup don't count.
    std::size_t before = answers();
    tapAt(kBareWall);
    EXPECT_EQ(answers(), before + (GetParam().sound ? 1u : 0u));
    EXPECT_EQ(thought(room), "");
    EXPECT_TRUE(bubbles(shownPanel).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmptyTapsThatThinkNothing,
    ::testing::Values(
        Quiet{"close-up", [](auto& f) { f.shownPanel = f.show("s4_guizi2"); }, true},
        Quiet{"room fading in",
              [](auto& f) {
                  // Switching the room off and on starts its fade-in again, and the test taps
                  // without waiting for it.
                  f.room->setActive(false);
                  f.room->setActive(true);
              },
              false},
        Quiet{"dialogue on",
              [](auto& f) { game::GameManager::statics(f.world()).talkPanelOBJ = f.room; }, false},
        Quiet{"loaded panel open without covering the tap",
              [](auto& f) { f.world().createNode("PanelManager", f.pageRoot()); }, false}),
    [](const ::testing::TestParamInfo<Quiet>& p) {
        // GoogleTest accepts only letters, digits and underscores here, so "room fading in"
        // becomes `room_fading_in`. A new case's text may use no other punctuation than spaces and
        // hyphens.
        std::string name = p.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c == ' ' || c == '-'; }, '_');
        return name;
    });

}  // namespace

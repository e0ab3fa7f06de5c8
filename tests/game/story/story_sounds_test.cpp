// The story is heard: each dialogue line, a question put, a clue noted, the ending.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/headless_audio.h"
#include "game/core/audio_manager.h"
#include "game/interact/triggers/progress_triggers.h"
#include "game/story/game_over.h"
#include "story_test_support.h"

namespace {

using game::TableId;
using story_test::kPanel;

// The bundled content plus headless audio, whose list of played clips is what heard() searches.
test_support::TestGame::Options withSound() {
    auto o = story_test::bundled();
    o.headlessAudio = true;
    return o;
}

class StorySounds : public story_test::StoryTest {
  protected:
    StorySounds() : StoryTest(withSound()) {
        w().createNode("sound")->add<game::addMusicManager>();
        giveTable(TableId::TalkInfo, {{"USA", "1", "3|First line.", "2|Second line."}});
        giveTable(TableId::SeleInfo, {{"USA", "1", "0|Yes", "0|No"}});
        game.frames(1);
    }
    // Counts by file stem, so folder and extension do not matter: a path ending in "talkLine.wav"
    // counts for "talkLine".
    long heard(const std::string& clip) {
        long n = 0;
        for (const auto& p : game.audio()->played())
            n += std::filesystem::path(p.file).stem() == clip ? 1 : 0;
        return n;
    }
};

TEST_F(StorySounds, EveryDialogueLineIsHeardAsItAppears) {
    gm().showTalk(
        1, [] {}, "Canvas_scene/PanelRoot");
    game.wait(0.6f);
    EXPECT_EQ(heard("talkLine"), 1);
    tap(std::string(kPanel) + "/quickOverTalkClick");
    game.wait(0.5f);
    tap(std::string(kPanel) + "/next");
    game.wait(0.2f);
    // Exactly 2 also shows that completing the first line by a tap played nothing more.
    EXPECT_EQ(heard("talkLine"), 2);
}

// Declared ahead because Moment's action takes a StoryMoments, while StoryMoments needs the
// complete Moment as its parameter type.
class StoryMoments;

struct Moment {
    const char* what;
    std::function<void(StoryMoments&)> act;
    float wait;
    const char* clip;
};

// The using declarations make the protected accessors public, since the actions in the Moment
// values are lambdas outside the class.
class StoryMoments : public StorySounds, public ::testing::WithParamInterface<Moment> {
  public:
    using StorySounds::gm;
    using StorySounds::w;
};

TEST_P(StoryMoments, AreHeardOnce) {
    // Set-up must not have played the clip already, or the count of one below would prove nothing.
    EXPECT_EQ(heard(GetParam().clip), 0);
    GetParam().act(*this);
    game.wait(GetParam().wait);
    EXPECT_EQ(heard(GetParam().clip), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, StoryMoments,
    ::testing::Values(
        Moment{"question", [](auto& f) { f.gm().showSele(1, [](int) {}); }, 0.1f, "choice"},
        Moment{"clue noted",
               [](auto& f) {
                   engine::Node* clue = f.w().createNode("clue");
                   // createNode gives a live node, so it is switched off until itemName is set;
                   // enabling it is what notes the clue.
                   clue->setActive(false);  // named before it is shown, as scene data does
                   clue->template add<game::updataSJ>()->itemName = "g1e_test";
                   clue->setActive(true);
               },
               0.1f, "evidence"},
        Moment{"ending", [](auto& f) { f.w().createNode("end")->template add<game::gameOver>(); },
               2.2f, "ending"}),
    [](const ::testing::TestParamInfo<Moment>& p) {
        std::string name = p.param.what;
        // GoogleTest allows no spaces in parameter names, so "clue noted" becomes "clue_noted".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace

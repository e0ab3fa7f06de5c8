/*
 * Plays the opening of the case with simulated presses while a recorder writes a script, then runs
 * that script in a second game and compares where the two ended. Presses enter as raw pointer
 * events, so the recorder sees what a real finger would cause rather than ready-made taps. The
 * comparison rests on a small snapshot of saved state taken from each world. A separate test
 * checks how a single point is turned into a script step.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/script.h"
#include "engine/app/tap_recorder.h"
#include "engine/input/event_system.h"
#include "engine/input/tap.h"
#include "game/core/game_manager.h"
#include "game/register_components.h"
#include "game/save/sql_facade.h"
#include "game/save/sqlite_tt.h"
#include "support/test_game.h"

namespace {

using Raw = engine::EventSystem::Raw;

// Recording and replay both start from these options, so a difference in their end states comes
// from the script and not from the setup.
test_support::TestGame::Options bundledCase() {
    test_support::TestGame::Options o;
    o.contentDir = SLEUTH_CONTENT_DIR;
    o.registerComponents = game::registerComponents;
    return o;
}

// What the play left behind: the bar, room 12's lock and the panel the case resumes at.
struct EndState {
    std::vector<std::string> inventory;
    int doorOpened = 0;
    std::string resumesAt;
    // Compares all three members, so the order of the inventory counts too.
    bool operator==(const EndState&) const = default;
    friend void PrintTo(const EndState& s, std::ostream* os) {
        *os << "{" << s.inventory.size() << " items, lock " << s.doorOpened << ", resumes at "
            << s.resumesAt << "}";
    }
};

EndState endState(engine::World& world) {
    EndState s;
    auto& db = game::SQLManager::GetInstance(world).db();
    s.inventory = db.GetInventory();
    s.doorOpened = db.GetOverGuiZi(1, 27, 2);
    s.resumesAt = game::GameManager::GetCurSceneTX(world);
    return s;
}

// A person's finger: pressed a little off the node's centre, held a few frames, lifted.
void press(test_support::TestGame& g, const std::string& path, engine::Vec2 by = {6, -4}) {
    // A failed assertion here leaves press() alone; the calling test goes on with its next step.
    engine::TapTarget t = engine::tapTargetFor(g.world(), path);
    ASSERT_TRUE(t.ok) << t.problem;
    // The press point is fixed at (6, -4) from the target and `by` moves the release alone. With
    // the default the finger stays still; with {0, 300} it lifts 304 units away in y.
    g.world().events().queue(Raw::Down, t.point + engine::Vec2{6, -4}, 0, true);
    // Frames run between the two events so that the press is handled before the release is queued.
    g.frames(3);
    g.world().events().queue(Raw::Up, t.point + by, 0, true);
    g.frames(1);
}

TEST(TapRecorder, ARecordedPlayReplaysToTheSameEndState) {
    test_support::TestGame person(bundledCase());
    ASSERT_TRUE(person.runtime().start());
    std::ostringstream script;
    {
        // The inner scope ends the recorder before the script is read, and the stream it writes to
        // is declared outside so that it outlives it.
        engine::TapRecorder recorder(person.world(), script);
        const std::string root = "Canvas_scene/PanelRoot/";
        const std::string bar = "Canvas_ui/Root/uiPanel/itemRoot/root/Viewport/root/";
        person.wait(1.4);
        // A first run asks for consent, then welcomes the player.
        press(person, "Canvas_ui/Root/FirstInPanel/root/Button_EnterGame");
        person.wait(0.7);
        press(person, "Canvas_ui/Root/PanelManager/root/close");
        person.wait(0.6);
        press(person, "Canvas_ui/Root/start_btn");
        person.wait(2);
        press(person, root + "PanelManager/pass");
        person.wait(0.6);
        press(person, root + "scene27/btn_1");
        person.wait(0.6);
        press(person, root + "s27_guizi1/bell/click");
        person.wait(0.9);
        press(person, root + "s27_guizi1/drawer/mask/item");
        person.wait(1.6);
        press(person, root + "s27_guizi1/return");
        person.wait(0.6);
        press(person, root + "scene27/btn_2");
        person.wait(0.6);
        // The key picked up from the drawer is chosen in the bar first, then used on the lock; the
        // order matters for the lock to open.
        press(person, bar + "g1_key");
        person.wait(0.3);
        press(person, root + "s27_guizi2/lock/click");
        person.wait(2);
        // A finger that slides off the button is no tap: noted, not replayed.
        press(person, root + "scene27/btn_1", {0, 300});
        person.wait(1);
    }
    // These checks prove that the play got through: two games that both stalled early would also
    // compare equal. The key must be used up and the lock open.
    const EndState played = endState(person.world());
    ASSERT_EQ(played.doorOpened, 1) << script.str();
    ASSERT_TRUE(played.inventory.empty());

    const std::string text = script.str();
    EXPECT_NE(text.find("tap Canvas_ui/Root/start_btn\n"), std::string::npos) << text;
    EXPECT_NE(text.find("tap Canvas_scene/PanelRoot/s27_guizi1/bell/click\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("tap Canvas_ui/Root/uiPanel/itemRoot/root/Viewport/root/g1_key\n"),
              std::string::npos)
        << text;
    // The slide leaves a note in the script, which the parser below must accept along with the
    // taps.
    EXPECT_NE(text.find("made no tap"), std::string::npos) << text;

    test_support::TestGame replay(bundledCase());
    ASSERT_TRUE(replay.runtime().start());
    std::string error;
    auto steps = engine::parseScript(text, error);
    ASSERT_TRUE(steps) << error << "\n" << text;
    auto result = replay.script().run(*steps);
    ASSERT_TRUE(result.ok) << result.message << "\n" << text;
    EXPECT_EQ(endState(replay.world()), played) << text;
}

TEST(TapRecorder, APressNoPathReachesIsWrittenAsItsPoint) {
    test_support::TestGame g(bundledCase());
    ASSERT_TRUE(g.runtime().start());
    g.wait(1.4);
    ASSERT_TRUE(g.tap("Canvas_ui/Root/FirstInPanel/root/Button_EnterGame").ok);
    g.wait(0.7);
    ASSERT_TRUE(g.tap("Canvas_ui/Root/PanelManager/root/close").ok);
    g.wait(0.6);
    // Outside every canvas nothing is hit; on the home screen's start button its path is named.
    EXPECT_EQ(engine::TapRecorder::tapStep(g.world(), {2000, 2000}), "tap 2000.0 2000.0");
    engine::TapTarget start = engine::tapTargetFor(g.world(), "Canvas_ui/Root/start_btn");
    ASSERT_TRUE(start.ok) << start.problem;
    // The point is resolved back to the path it came from, the reverse of tapTargetFor.
    EXPECT_EQ(engine::TapRecorder::tapStep(g.world(), start.point), "tap Canvas_ui/Root/start_btn");
}

}  // namespace

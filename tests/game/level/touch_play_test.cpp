/*
 * Plays the bundled case with SDL finger events to check how touches become taps. Building a
 * TouchGame starts the game and runs the script that enters the case. Each finger call then sends
 * one event through SdlInput into the world's events and runs one frame, and the tests judge the
 * result by what is visible and by the number of panels on the stack.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/script.h"
#include "engine/input/tap.h"
#include "engine/scene/world.h"
#include "engine/sdl/sdl_input.h"
#include "game/core/panel_manager.h"
#include "game/register_components.h"
#include "support/test_game.h"

namespace {

using test_support::TestGame;

// The bundled case on a phone-shaped screen, played with SDL finger events.
struct TouchGame {
    TouchGame() : g(options()) {
        geometry.box = {1600, 720, 1334, 750};
        EXPECT_TRUE(g.runtime().start());
        std::string error;
        auto steps = engine::loadScript(SLEUTH_CONTENT_DIR "/scripts/lib/enter_case.txt", error);
        EXPECT_TRUE(steps) << error;
        if (steps) {
            EXPECT_TRUE(g.script().run(*steps).ok);
        }
    }
    static TestGame::Options options() {
        TestGame::Options o;
        o.contentDir = SLEUTH_CONTENT_DIR;
        o.registerComponents = game::registerComponents;
        return o;
    }

    // Where a finger touches to reach the node: normalised window coordinates.
    engine::Vec2 at(const std::string& path) {
        engine::TapTarget t = engine::tapTargetFor(g.world(), path);
        EXPECT_TRUE(t.ok) << t.problem;
        engine::Vec2 px = geometry.box.toWindow(t.point);
        // SDL gives finger positions as fractions of the window, so the pixel position is divided
        // by the window size.
        return {px.x / geometry.box.windowWidth, px.y / geometry.box.windowHeight};
    }
    void finger(Uint32 type, SDL_FingerID id, engine::Vec2 p) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = p.x;
        e.tfinger.y = p.y;
        input.handle(e, geometry);
        g.frames(1);
    }
    std::size_t stackSize() {
        auto* pm = g.world().classState<game::PanelManagerStatics>().instance.get();
        // Without a panel manager the count is 0, which keeps the helper usable before one exists.
        return pm ? pm->panelList.size() : 0;
    }
    bool shown(const std::string& path) { return g.script().runLine("expect-visible " + path).ok; }

    TestGame g;
    engine::sdl::InputGeometry geometry;
    // Declared after g because its initialiser already needs g's world.
    engine::sdl::SdlInput input{g.world().events()};
};

constexpr const char* kStairs = "Canvas_scene/PanelRoot/scene27/btn_3";
constexpr const char* kHallway = "Canvas_scene/PanelRoot/scene29";

TEST(TouchPlay, AFingerTapGoesDownTheStairsAndTwoFingersGoOnlyOnce) {
    TouchGame t;
    ASSERT_EQ(t.stackSize(), 1u);
    engine::Vec2 stairs = t.at(kStairs);
    t.finger(SDL_FINGERDOWN, 3, stairs);
    // A second finger 0.01 to the right, 16 pixels of the 1600 wide window, goes down while the
    // first is still held.
    t.finger(SDL_FINGERDOWN, 4, {stairs.x + 0.01f, stairs.y});
    t.finger(SDL_FINGERUP, 4, {stairs.x + 0.01f, stairs.y});
    t.finger(SDL_FINGERUP, 3, stairs);
    t.g.wait(1.1f);
    EXPECT_TRUE(t.shown(kHallway));
    EXPECT_EQ(t.stackSize(), 2u) << "one panel for one tap";
}

TEST(TouchPlay, AFingerThatSlidesOffTheStairsStaysInTheLobby) {
    TouchGame t;
    engine::Vec2 stairs = t.at(kStairs);
    t.finger(SDL_FINGERDOWN, 3, stairs);
    t.finger(SDL_FINGERMOTION, 3, {stairs.x, stairs.y - 0.3f});  // up onto the desk
    // Coming back before lifting must not revive the tap: the slide of 0.3, 216 of 720 pixels, has
    // already ended it.
    t.finger(SDL_FINGERMOTION, 3, stairs);
    t.finger(SDL_FINGERUP, 3, stairs);
    t.g.wait(1.1f);
    EXPECT_FALSE(t.shown(kHallway));
    EXPECT_EQ(t.stackSize(), 1u);
}

}  // namespace

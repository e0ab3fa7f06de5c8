/*
 * Runs the windowed path end to end: a Runtime on a headless platform loads a small scene,
 * runWindowed shows it for a few frames, and the button's click count and a saved screenshot are
 * checked. The mouse events are queued before runWindowed is called, since it returns only when
 * the run is over. A separate test checks the frame pacing arithmetic without a window.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/app/runtime.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/world.h"
#include "engine/sdl/run_windowed.h"
#include "engine/sdl/surface.h"
#include "engine/ui/button.h"
#include "tests/engine/render/scene_fixture.h"

namespace {

using namespace engine;

// Keeps the video subsystem open for the test so events can be queued before the window opens.
class Video {
  public:
    // SDL counts how often a subsystem was initialised, so video stays open when other code gives
    // back its own use. A failed call is not counted, so the destructor quits only after a
    // success.
    Video() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~Video() {
        if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok() const { return ok_; }

  private:
    bool ok_;
};

const char* const kScene = R"({ "roots": [
  { "name": "Canvas_ui", "rect": [0, 0, 1334, 750], "canvas": {}, "image": { "color": "#0000ff" },
    "children": [
      { "name": "target", "rect": [300, 100, 200, 100], "image": { "color": "#ff0000" },
        "button": {} } ] } ] })";

TEST(WindowPath, ShowsTheSceneLetterboxedAndTurnsClicksIntoTaps) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER"))
        GTEST_SKIP() << "no display (the test script runs this under xvfb-run)";
    Video video;
    if (!video.ok()) GTEST_SKIP() << "no display: " << SDL_GetError();
    render_test::TempFolder content, data;
    std::filesystem::create_directories(content.file("scenes"));
    // The temporary stream closes at the end of the statement, so the scene is in its file before
    // the runtime starts.
    std::ofstream(content.file("scenes/boot.json")) << kScene;
    RuntimeOptions options;
    options.contentDir = content.str();
    options.logEcho = false;
    HeadlessPlatform::Settings settings;
    settings.dataDir = data.str();
    Runtime runtime(options, std::make_unique<HeadlessPlatform>(settings), nullptr);
    ASSERT_TRUE(runtime.start());
    int clicks = 0;
    Node* node = runtime.world().find("Canvas_ui/target");
    auto* button = node ? node->get<Button>() : nullptr;
    ASSERT_TRUE(button);
    button->onClick.add([&] { ++clicks; });

    // A window half the reference size and twice as tall as needed: bars above and below.
    sdl::WindowOptions o;
    o.window.width = 667;
    o.window.height = 750;
    o.frames = 4;
    o.frameTime = 1.0f / 30;
    o.screenshot = data.file("window.png");
    Letterbox box{667, 750, 1334, 750};
    // The scale is 667 / 1334 = 0.5 and the canvas fills 375 of the 750 rows, so the button's
    // centre falls on pixel (483, 325) and the top bar ends near row 187.
    Vec2 target = box.toWindow({300, 100});
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(target.x);
        e.button.y = int(target.y);
        // SDL copies the event into its queue, so the local may go out of scope.
        SDL_PushEvent(&e);
    }
    ASSERT_EQ(sdl::runWindowed(runtime, o), 0);
    EXPECT_EQ(clicks, 1);

    sdl::SurfacePtr shot = sdl::toRgba(IMG_Load(o.screenshot.c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    ASSERT_EQ(shot->w, 667);
    ASSERT_EQ(shot->h, 750);
    SDL_Color red = sdl::pixelAt(shot.get(), int(target.x), int(target.y));
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.b, 50);
    // This is canvas point (-627, 0), blue and clear of the red button. The sample at row 20
    // further down lies in the top bar.
    SDL_Color background = sdl::pixelAt(shot.get(), 20, 375);
    EXPECT_GT(background.b, 200);
    SDL_Color bar = sdl::pixelAt(shot.get(), 333, 20);
    EXPECT_LT(bar.r + bar.g + bar.b, 30);
}

TEST(WindowPath, FrameSleepReachesTheTargetRate) {
    EXPECT_NEAR(sdl::frameSleep(0.010, 30), 1.0 / 30 - 0.010, 1e-9);
    // The work already took longer than the 33 ms of a frame, so the result is 0 and not a
    // negative time.
    EXPECT_EQ(sdl::frameSleep(0.050, 30), 0);
    EXPECT_EQ(sdl::frameSleep(0.001, 0), 0);  // no target: run flat out
}

}  // namespace

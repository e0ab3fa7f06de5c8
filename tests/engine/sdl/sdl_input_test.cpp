/*
 * Feeds hand-made SDL events to SdlInput and checks what reaches the buttons, the text field and
 * the back handler of a small scene. Buttons holds the scene, the input object and the geometry
 * that maps window positions to canvas positions, and a test sets the geometry box before it sends
 * positions. The pointer tests step the world before they look at the clicks, while text changes
 * show as soon as handle returns.
 */
#include "engine/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/event_system.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "tests/engine/render/scene_fixture.h"

namespace {

using namespace engine;
using render_test::SceneFixture;

// Two 200 x 200 buttons centred at x = -400 and x = 400, with a gap from -300 to 300 between them.
// A click appends L or R to clicks, so the string shows which buttons fired and in what order. The
// callbacks capture this, so an instance must stay where it was built.
struct Buttons : SceneFixture {
    Buttons() {
        Node* c = canvas();
        left = rect(c, "left", {-400, 0, 200, 200});
        right = rect(c, "right", {400, 0, 200, 200});
        left->add<Button>()->onClick.add([this] { clicks += "L"; });
        right->add<Button>()->onClick.add([this] { clicks += "R"; });
    }

    // x and y are in window points, as SDL reports the mouse, not in canvas units. which is 0 so
    // that the event is not taken for a mouse copy of a touch.
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        input.handle(e, geometry);
    }
    // x and y run from 0 to 1 across the window, the form SDL uses for fingers. A down and its up
    // must carry the same id to belong to one finger.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input.handle(e, geometry);
    }
    // Down and up both arrive before the frame is stepped, so a complete tap within a single frame
    // must still count as a click.
    void click(int x, int y) {
        mouse(SDL_MOUSEBUTTONDOWN, x, y);
        mouse(SDL_MOUSEBUTTONUP, x, y);
        world.step(0.02f);
    }

    Node* left = nullptr;
    Node* right = nullptr;
    std::string clicks;
    // world comes from the base class and is therefore built before input takes its event system.
    sdl::SdlInput input{world.events()};
    sdl::InputGeometry geometry;
};

struct TapCase {
    const char* name;
    float outputWidth, outputHeight;  // pixels
    float pixelsPerPoint;             // 2 on a high-DPI screen
};

// Names the case in test listings instead of a byte dump.
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class TapAtWindowPoint : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapAtWindowPoint, ReachesTheNodeUnderItAtALetterboxedSize) {
    const auto& p = GetParam();
    Buttons b;
    b.geometry.box = {p.outputWidth, p.outputHeight, 1334, 750};
    b.geometry.pixelsPerPointX = b.geometry.pixelsPerPointY = p.pixelsPerPoint;
    // Goes the opposite way to the input path: canvas to output pixels, then to the window points
    // a mouse event carries. For high_dpi the scale is 2000 / 1334 = 1.499, so {400, 50} is pixel
    // (1599.7, 675.0) and point (799, 337).
    auto pointOf = [&](Vec2 canvas) {
        Vec2 px = b.geometry.box.toWindow(canvas);
        return std::pair<int, int>(int(px.x / p.pixelsPerPoint), int(px.y / p.pixelsPerPoint));
    };
    auto [rx, ry] = pointOf({400, 50});
    b.click(rx, ry);
    EXPECT_EQ(b.clicks, "R");
    // Only 20 units from two edges of the left button, which spans -500 to -300 across and -100 to
    // 100 up, so a small error in scale or offset would miss it.
    auto [lx, ly] = pointOf({-480, -80});
    b.click(lx, ly);
    EXPECT_EQ(b.clicks, "RL");
    auto [gx, gy] = pointOf({0, 0});
    b.click(gx, gy);  // between the buttons
    EXPECT_EQ(b.clicks, "RL");
}

INSTANTIATE_TEST_SUITE_P(Sizes, TapAtWindowPoint,
                         ::testing::Values(TapCase{"reference", 1334, 750, 1},
                                           TapCase{"square_window_bars_above", 1000, 1000, 1},
                                           TapCase{"wide_window_bars_aside", 2400, 750, 1},
                                           TapCase{"high_dpi", 2000, 1500, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SdlInput, ATapInTheLetterboxBarHitsNothing) {
    Buttons b;
    b.geometry.box = {1000, 1000, 1334, 750};
    // Straight above the right button, in the bar.
    Vec2 above = b.geometry.box.toWindow({400, 0});
    // The scale is 1000 / 1334 = 0.75, so the canvas is 562 pixels tall and begins near row 219;
    // row 10 lies in the bar.
    b.click(int(above.x), 10);
    EXPECT_EQ(b.clicks, "");
}

// Touch gestures fed as SDL finger events; "L", "R" name the two buttons, "-" the space between.
struct Touch {
    Uint32 type;
    SDL_FingerID finger;
    char where;
};

// The touches run in order, one frame each. clicks is the whole string expected at the end, empty
// when no button may fire.
struct GestureCase {
    const char* name;
    std::vector<Touch> touches;
    const char* clicks;
};

void PrintTo(const GestureCase& c, std::ostream* os) {
    *os << c.name;
}

class TouchGesture : public ::testing::TestWithParam<GestureCase> {};

TEST_P(TouchGesture, PressesAButtonOnlyAsAFingerMeantIt) {
    Buttons b;
    // Square window, bars above and below: fingers come in normalised window coordinates.
    b.geometry.box = {1000, 1000, 1334, 750};
    // Turns the letter of a touch into a window position from 0 to 1. For example 'L' is canvas
    // (-400, 0), which is pixel 200 of 1000 and so 0.2.
    auto normalised = [&](char where) {
        Vec2 canvas = where == 'L' ? Vec2{-400, 0} : where == 'R' ? Vec2{400, 0} : Vec2{0, 0};
        if (where == 'l') canvas = {-340, 60};  // still on the left button, near its edge
        Vec2 px = b.geometry.box.toWindow(canvas);
        return Vec2{px.x / 1000, px.y / 1000};
    };
    for (const Touch& t : GetParam().touches) {
        Vec2 at = normalised(t.where);
        b.finger(t.type, t.finger, at.x, at.y);
        // A frame runs after each event, so the state of a gesture has to survive from frame to
        // frame, unlike in click().
        b.world.step(0.02f);
    }
    EXPECT_EQ(b.clicks, GetParam().clicks);
}

constexpr Uint32 kDown = SDL_FINGERDOWN, kUp = SDL_FINGERUP, kMove = SDL_FINGERMOTION;

// The expected strings fix the rules. The first finger down owns the press; one that lands
// meanwhile is ignored, even if it outlives the first. Dragging off the button cancels the click,
// even when the finger comes back. The last case shows that a new finger is accepted once the
// earlier ones are up.
INSTANTIATE_TEST_SUITE_P(
    Fingers, TouchGesture,
    ::testing::Values(
        GestureCase{"tap", {{kDown, 7, 'L'}, {kUp, 7, 'L'}}, "L"},
        GestureCase{
            "wobble_inside_the_button", {{kDown, 7, 'L'}, {kMove, 7, 'l'}, {kUp, 7, 'l'}}, "L"},
        GestureCase{"two_fingers_on_one_button",
                    {{kDown, 7, 'L'}, {kDown, 8, 'L'}, {kUp, 8, 'L'}, {kUp, 7, 'L'}},
                    "L"},
        GestureCase{"second_finger_on_another_button_is_ignored",
                    {{kDown, 7, 'L'}, {kDown, 8, 'R'}, {kUp, 8, 'R'}, {kUp, 7, 'L'}},
                    "L"},
        GestureCase{"second_finger_outlives_the_first",
                    {{kDown, 7, 'L'}, {kDown, 8, 'R'}, {kUp, 7, 'L'}, {kUp, 8, 'R'}},
                    "L"},
        GestureCase{"drag_off_the_button", {{kDown, 7, 'L'}, {kMove, 7, '-'}, {kUp, 7, '-'}}, ""},
        GestureCase{"drag_off_and_back",
                    {{kDown, 7, 'L'}, {kMove, 7, '-'}, {kMove, 7, 'L'}, {kUp, 7, 'L'}},
                    ""},
        GestureCase{
            "drag_onto_the_other_button", {{kDown, 7, 'L'}, {kMove, 7, 'R'}, {kUp, 7, 'R'}}, ""},
        GestureCase{"next_tap_after_a_two_finger_touch",
                    {{kDown, 7, 'L'},
                     {kDown, 8, 'R'},
                     {kUp, 7, 'L'},
                     {kUp, 8, 'R'},
                     {kDown, 9, 'R'},
                     {kUp, 9, 'R'}},
                    "LR"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SdlInput, EscAndThePhonesBackKeyPressBackOncePerPress) {
    Buttons b;
    int presses = 0;
    b.world.events().addBackHandler([&] { return ++presses, true; });
    auto key = [&](SDL_Keycode sym, Uint8 repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        b.input.handle(e, b.geometry);
    };
    key(SDLK_ESCAPE, 0);
    key(SDLK_ESCAPE, 1);  // held down: the key repeats, the button does not
    EXPECT_EQ(presses, 0) << "delivered with the next frame";
    b.world.step(0.02f);
    EXPECT_EQ(presses, 1);
    key(SDLK_AC_BACK, 0);
    // An ordinary key adds nothing, so the phone's key alone raises the count from 1 to 2.
    key(SDLK_a, 0);
    b.world.step(0.02f);
    EXPECT_EQ(presses, 2);
}

TEST(SdlInput, MouseCopiesOfTouchesAreIgnored) {
    Buttons b;
    b.geometry.box = {1334, 750, 1334, 750};
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    // At scale 1 pixel (1067, 375) is canvas (400, 0), the middle of the right button, so only the
    // SDL_TOUCH_MOUSEID mark keeps this from clicking. SDL reports the touch itself as finger
    // events, and counting both would press twice.
    e.button.x = 1067;
    e.button.y = 375;
    b.input.handle(e, b.geometry);
    e.type = SDL_MOUSEBUTTONUP;
    b.input.handle(e, b.geometry);
    b.world.step(0.02f);
    EXPECT_EQ(b.clicks, "");
}

TEST(SdlInput, TextKeysAndCompositionGoToTheFocusedField) {
    Buttons b;
    Node* fieldNode = b.rect(b.world.roots()[0], "field", {0, 200, 300, 60});
    Node* textNode = b.text(fieldNode, "Text", {0, 0, 280, 50}, "");
    auto* field = fieldNode->add<InputField>();
    field->textComponent = textNode;
    std::string ended;
    field->onEndEdit.add([&](const std::string& s) { ended = s; });
    // Typed text goes to the selected node, so the field is selected before the events are fed.
    b.world.events().select(fieldNode);

    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    SDL_strlcpy(e.edit.text, "たん", sizeof e.edit.text);
    b.input.handle(e, b.geometry);
    EXPECT_EQ(b.input.composition(), "たん");
    // SDL_Event is a union, so it is cleared before it is filled as another kind; otherwise bytes
    // of the old text could be read as key fields.
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;  // edits the composition, not the field
    b.input.handle(e, b.geometry);
    e = {};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "探偵", sizeof e.text.text);
    b.input.handle(e, b.geometry);
    // Committed text ends the composition: the pending string is emptied and the final characters
    // enter the field.
    EXPECT_EQ(b.input.composition(), "");
    EXPECT_EQ(field->text(), "探偵");
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    b.input.handle(e, b.geometry);
    // One backspace removes a whole character, here three UTF-8 bytes, rather than a single byte.
    EXPECT_EQ(field->text(), "探");
    // Return ends the edit: onEndEdit receives the current text and the field loses the selection.
    e.key.keysym.sym = SDLK_RETURN;
    b.input.handle(e, b.geometry);
    EXPECT_EQ(ended, "探");
    EXPECT_EQ(b.world.events().selected(), nullptr);
}

// handle returns false to ask its caller to stop and true to carry on. Closing the window counts
// as quitting, resizing it does not.
TEST(SdlInput, TheCloseButtonAsksToQuit) {
    Buttons b;
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_FALSE(b.input.handle(e, b.geometry));
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_FALSE(b.input.handle(e, b.geometry));
    e.window.event = SDL_WINDOWEVENT_RESIZED;
    EXPECT_TRUE(b.input.handle(e, b.geometry));
}

}  // namespace

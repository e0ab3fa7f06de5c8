/*
 * Drives the event system and the letterbox mapping, then checks which node is hit and which
 * events and clicks follow. The fixture loads a scene for each of its tests; the tests send
 * positions in canvas units and read the outcome from Probe components, click counters or the
 * widgets themselves. A press, its moves and its release must be sent in that order, because
 * clicks and drags are judged against the press before them. The letterbox test stands apart and
 * needs no scene.
 */
#include <gtest/gtest.h>

#include "engine/input/event_system.h"
#include "engine/input/tap.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "support/test_game.h"

using engine::Node;
using engine::PointerEvent;
using engine::PointerKind;
using engine::Vec2;

namespace {

// Counts the pointer events of the kinds it handles.
class Probe : public engine::Component {
  public:
    // The kind's integer value picks the bit, so 1 << int(PointerKind::Down) accepts presses only.
    // With the initial 0 the probe handles nothing until a test sets kinds.
    bool handlesPointer(PointerKind k) const override { return kinds & (1 << int(k)); }
    void onPointer(const PointerEvent& e) override {
        // Each name is followed by a space, so expected strings end in one too: "down up click ".
        seen += std::string(engine::toString(e.kind)) + " ";
    }
    unsigned kinds = 0;
    std::string seen;
};

// Sets bits 0 to 7, which covers kinds whose integer value is below 8.
unsigned all() {
    return 0xff;
}

class Pointer : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(world.loadSceneNow("taps")); }
    Node* node(const char* path) { return world.find(path); }
    // Adds a listener to the button and returns the index that count() takes. The listener and
    // counters_ share ownership of the int, so it stays valid whichever of them goes first.
    int clicks(const char* path) {
        auto* b = node(path)->get<engine::Button>();
        auto counter = std::make_shared<int>(0);
        b->onClick.add([counter] { ++*counter; });
        counters_.push_back(counter);
        return int(counters_.size()) - 1;
    }
    int count(int id) { return *counters_[std::size_t(id)]; }

    test_support::TestGame game;
    // Both references are reached through game, so game must stay declared above them: members are
    // initialised in declaration order.
    engine::World& world = game.world();
    engine::EventSystem& events = world.events();
    std::vector<std::shared_ptr<int>> counters_;
};

TEST_F(Pointer, HitsTheTopmostRaycastTargetAcrossCanvases) {
    // Without a label in the scene the expected value is nullptr, so hitting the button alone
    // cannot make this check pass.
    EXPECT_EQ(events.hitTest({-300, 0}),
              node("Canvas_ui/panel/btn/label") ? node("Canvas_ui/panel/btn") : nullptr)
        << "texts are not raycast targets by default";
    EXPECT_EQ(events.hitTest({-300, 120}), node("Canvas_ui/panel")) << "deco ignores the pointer";
    EXPECT_EQ(events.hitTest({300, 0}), node("Canvas_ui/cover"))
        << "the ui canvas is above the scene";
    EXPECT_EQ(events.hitTest({600, 300}), node("Canvas_scene/bg"));
    // Hiding the cover exposes the scene node at the same point, which shows that the cover was
    // what blocked it.
    node("Canvas_ui/cover")->setActive(false);
    EXPECT_EQ(events.hitTest({300, 0}), node("Canvas_scene/far"));
}

// A button that grows in from scale zero must not catch taps anywhere on screen meanwhile.
TEST_F(Pointer, ANodeScaledToNothingCatchesNoTap) {
    Node* cover = node("Canvas_ui/cover");
    cover->setScale({0, 0, 1});
    EXPECT_EQ(events.hitTest({300, 0}), node("Canvas_scene/far"));
    cover->setScale({0.5f, 0.5f, 1});
    EXPECT_EQ(events.hitTest({300, 0}), cover);
}

// Counts are cumulative: the first pair gives 1, and staying at 1 shows that the two later pairs
// added nothing. The first release is slightly off the press but still on the button.
TEST_F(Pointer, ClickIsAReleaseOnThePressedHandler) {
    int go = clicks("Canvas_ui/panel/btn");
    events.pointerDown({-300, 0});
    events.pointerUp({-290, 5});
    EXPECT_EQ(count(go), 1);
    events.pointerDown({-300, 0});
    events.pointerUp({500, 300});
    EXPECT_EQ(count(go), 1) << "released elsewhere";
    events.pointerDown({-300, 200});
    events.pointerUp({-300, 0});
    EXPECT_EQ(count(go), 1) << "pressed elsewhere";
}

TEST_F(Pointer, EventsGoToTheNearestHandlerUpward) {
    auto* panelProbe = node("Canvas_ui/panel")->add<Probe>();
    panelProbe->kinds = all();
    auto* btnProbe = node("Canvas_ui/panel/btn")->add<Probe>();
    // The probe on the button takes presses only, so the release has to climb to the panel, while
    // the click still finds the Button.
    btnProbe->kinds = 1 << int(PointerKind::Down);
    events.pointerDown({-300, 0});
    events.pointerUp({-300, 0});
    EXPECT_EQ(btnProbe->seen, "down ");
    EXPECT_EQ(panelProbe->seen, "up ") << "the click went to the button, up to the panel";
    panelProbe->seen.clear();
    // This point is on the panel but outside the button, so the panel's probe gets the click as
    // well.
    events.pointerDown({-300, -120});
    events.pointerUp({-300, -120});
    EXPECT_EQ(panelProbe->seen, "down up click ");
}

TEST_F(Pointer, DragPastTheThresholdCancelsTheClick) {
    auto* probe = node("Canvas_ui/panel")->add<Probe>();
    probe->kinds = all();
    int go = clicks("Canvas_ui/panel/btn");
    events.pointerDown({-300, 0});
    events.pointerMove({-297, 0});
    EXPECT_EQ(probe->seen, "down ") << "below the threshold";
    // 20 units from the press, against 3 before: this one move yields both begin-drag and the
    // first drag, and the next move yields the second.
    events.pointerMove({-280, 0});
    events.pointerMove({-270, 0});
    // Released exactly where it was pressed, and still no click: once a drag has begun, coming
    // back does not restore it.
    events.pointerUp({-300, 0});
    EXPECT_EQ(probe->seen, "down begin-drag drag drag up end-drag ");
    EXPECT_EQ(count(go), 0);
}

TEST_F(Pointer, HoverEntersAndExits) {
    auto* probe = node("Canvas_ui/panel")->add<Probe>();
    probe->kinds = (1 << int(PointerKind::Enter)) | (1 << int(PointerKind::Exit));
    events.pointerMove({-300, -120});
    // A second move inside the panel must not produce another enter.
    events.pointerMove({-310, -120});
    events.pointerMove({500, 300});
    EXPECT_EQ(probe->seen, "enter exit ");
}

TEST_F(Pointer, SliderFollowsThePointerAndScrollViewClipsAndScrolls) {
    auto* slider = node("Canvas_ui/slider")->get<engine::Slider>();
    // Starts at a value the slider is not expected to report, so the check for 8 proves that the
    // callback ran.
    float reported = -1;
    slider->onValueChanged.add([&](float v) { reported = v; });
    events.pointerDown({100, -300});  // 3/4 along
    EXPECT_EQ(slider->value(), 8);
    EXPECT_EQ(reported, 8);
    // x -200 is the low end of the track. With x 100 three quarters along, the track is 400 units
    // long and ends at x 200.
    events.pointerMove({-200, -300});
    events.pointerUp({-200, -300});
    EXPECT_EQ(slider->value(), 0);
    EXPECT_NEAR(node("Canvas_ui/slider/handle")->position().x, -200, 1e-3);

    // The content reaches below the viewport, but outside the mask nothing is hit.
    EXPECT_EQ(events.hitTest({0, 150}), node("Canvas_scene/bg"));
    auto* scroll = node("Canvas_ui/view")->get<engine::ScrollRect>();
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4) << "at rest on its top edge";
    events.pointerDown({0, 250});
    events.pointerMove({0, 300});
    // The pointer travels 350 units up in all, but the content stops at y 150, where the
    // normalized position has gone from 1 at the top to 0.
    events.pointerMove({0, 600});
    events.pointerUp({0, 600});
    EXPECT_NEAR(node("Canvas_ui/view/content")->position().y, 150, 1e-3) << "clamped at the bottom";
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4);
}

TEST_F(Pointer, TapTargetsExplainWhyANodeCannotBeTapped) {
    struct Case {
        const char* path;
        bool ok;
        const char* problem;
    };
    const Case cases[] = {
        {"Canvas_ui/panel/btn", true, ""},
        {"Canvas_ui/panel/btn/label", true, ""},
        {"Canvas_scene/far", false, "covered by 'Canvas_ui/cover'"},
        {"Canvas_ui/offscreen", false, "off screen"},
        {"Canvas_ui/missing", false, "no active node"},
        {"Canvas_ui/panel/deco", true, ""},  // the panel under it takes the tap
    };
    for (const auto& c : cases) {
        auto t = engine::tapTargetFor(world, c.path);
        EXPECT_EQ(t.ok, c.ok) << c.path;
        // Looks for the text anywhere in the message, so the wording around it may change.
        EXPECT_NE(t.problem.find(c.problem), std::string::npos) << c.path << ": " << t.problem;
    }
}

TEST_F(Pointer, TapByPathClicksLikeAFinger) {
    int go = clicks("Canvas_ui/panel/btn");
    EXPECT_TRUE(game.tap("Canvas_ui/panel/btn/label").ok);
    EXPECT_EQ(count(go), 1);
    // Only the parent is switched off; that is enough to make the button below it refuse the tap.
    node("Canvas_ui/panel")->setActive(false);
    auto r = game.tap("Canvas_ui/panel/btn");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(count(go), 1);
}

// Window pixels start at the top left with y down; canvas units start at the centre with y up. The
// scale is the smaller of the two window-to-canvas ratios. For 2000x750 it is 1, leaving bars of
// (2000 - 1334) / 2 = 333 pixels, so pixel x 333 maps to -667. For 2668x1500 it is 2, so pixel x
// 2668 maps to 2668 / 2 - 667 = 667.
TEST(Letterbox, MapsWindowPixelsToCanvasUnits) {
    struct Case {
        float w, h, px, py, cx, cy;
    };
    const Case cases[] = {
        {1334, 750, 667, 375, 0, 0},          // centre
        {1334, 750, 0, 0, -667, 375},         // top-left corner
        {2668, 1500, 2668, 1500, 667, -375},  // doubled, bottom-right
        {1334, 1500, 667, 750, 0, 0},         // bars above and below: canvas starts at y 375
        {1334, 1500, 0, 375, -667, 375},     {2000, 750, 333, 0, -667, 375},  // bars left and right
    };
    for (const auto& c : cases) {
        engine::Letterbox lb{c.w, c.h, 1334, 750};
        Vec2 p = lb.toCanvas({c.px, c.py});
        EXPECT_NEAR(p.x, c.cx, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(p.y, c.cy, 1e-3) << c.w << "x" << c.h;
        // Mapping back must return the starting pixel, so the two directions have to change
        // together.
        Vec2 back = lb.toWindow(p);
        EXPECT_NEAR(back.x, c.px, 1e-3);
        EXPECT_NEAR(back.y, c.py, 1e-3);
    }
}

}  // namespace

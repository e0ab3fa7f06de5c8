/*
 * Tests the hooks that turn pointer, button, slider and text field events on a node into calls or
 * named messages, and the small components built on the same events. The newer interface calls a
 * function with the watched node; the older one sends a message to a receiver node. Both are
 * driven by real pointer input on a small canvas, and each call or message is recorded as
 * "tag:node" for comparison. One parameterised test covers the event keys, while the others cover
 * replacing, missing targets, holding, forwarding to a grandparent and the tap effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "game/level/btn_click.h"
#include "game/level/click_effect.h"
#include "game/level/event_interface.h"
#include "game/level/new_event_interface.h"
#include "game/level/sc_click_effivt.h"
#include "game/register_components.h"
#include "support/test_game.h"

using engine::Node;
using engine::Vec2;
using game::EventInterface;
using game::NewEventInterface;

namespace {

// Receives the named messages the hooks and helpers send, with their object argument.
class Receiver : public engine::Component {
  public:
    Receiver() {
        // Only these three names are listened for, so a message with another name leaves no trace
        // in `got`. Capturing the pointer by value is enough, because it points to a string
        // literal.
        for (const char* name : {"Click1", "picked", "other"})
            onMessage(name, [this, name](const engine::MessageArg& a) {
                got.push_back(std::string(name) + ":" + nameOf(engine::argNode(a)));
            });
    }
    static std::string nameOf(Node* n) { return n ? n->name() : "none"; }
    std::vector<std::string> got;
};

test_support::TestGame::Options gameWithContent() {
    test_support::TestGame::Options o;
    o.contentDir = SLEUTH_CONTENT_DIR;
    o.registerComponents = game::registerComponents;
    return o;
}

// Canvas_ui / panel (a Receiver) / row / thing (a picture that catches the pointer), and
// another picture "other" to the right of the panel.
class Hooks : public ::testing::Test {
  public:  // the key cases below drive the fixture
    // Must stay above `world`, which is initialised from it; members are built in the order of
    // their declaration.
    test_support::TestGame game{gameWithContent()};
    engine::World& world = game.world();
    Node* canvas = nullptr;
    Node* panel = nullptr;
    Node* thing = nullptr;
    Node* other = nullptr;
    Receiver* receiver = nullptr;
    std::vector<std::string> calls;

    static constexpr const char* kThing = "Canvas_ui/panel/row/thing";

    // `thing` sits two levels below `panel`, which makes the receiver its grandparent. The Images
    // are there so that the pointer can hit the nodes, and `other` is moved aside so a release
    // there misses `thing`.
    void SetUp() override {
        canvas = world.createNode("Canvas_ui");
        canvas->setSize({1334, 750});
        canvas->add<engine::Canvas>();
        panel = world.createNode("panel", canvas);
        receiver = panel->add<Receiver>();
        thing = world.createNode("thing", world.createNode("row", panel));
        thing->add<engine::Image>();
        other = world.createNode("other", canvas);
        other->setPosition(400, 0);
        other->add<engine::Image>();
        game.frames(1);
    }
    // Records the tag with the node passed in, so "h:thing" proves both that the handler ran and
    // what it was given.
    game::callBC handler(std::string tag) {
        return [this, tag](Node* go) { calls.push_back(tag + ":" + Receiver::nameOf(go)); };
    }
    Vec2 at(Node* n) const { return n->worldPosition(); }
    // The second tap runs only if the first failed, because the macro evaluates the streamed
    // message only then.
    void tap() { ASSERT_TRUE(game.tap(kThing).ok) << game.tap(kThing).message; }
};

// How a case raises the event under test on "thing".
struct KeyCase {
    // Passed on as it stands, so misspelt and empty keys can be cases too, with 0 expected calls.
    const char* key;
    enum Control { None, Button, Slider, Field } control;
    std::function<void(Hooks&)> raise;
    int expectedCalls;
};

// Names the case by its key in test output instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << '"' << c.key << '"'; }

class EachKey : public Hooks, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EachKey, ReachesItsHandlerWithTheWatchedObjectOnly) {
    const KeyCase& c = GetParam();
    // The control is added before the hook, as a key such as `onSliderChang` needs its control to
    // be there already.
    if (c.control == KeyCase::Button) thing->add<engine::Button>();
    if (c.control == KeyCase::Slider) thing->add<engine::Slider>();
    if (c.control == KeyCase::Field) thing->add<engine::InputField>();
    NewEventInterface::AddOnEvent(thing, handler("h"), c.key);
    game.frames(1);
    c.raise(*this);
    // Builds the expected list from the count: 2 gives "h:thing" twice and 0 gives an empty list.
    EXPECT_EQ(calls, std::vector<std::string>(std::size_t(c.expectedCalls), "h:thing"));
}

void down(Hooks& h) {
    h.world.events().pointerDown(h.at(h.thing));
}
void up(Hooks& h) {
    h.world.events().pointerUp(h.at(h.thing));
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, EachKey,
    ::testing::Values(
        KeyCase{"onClick", KeyCase::None, [](Hooks& h) { h.tap(); }, 1},
        KeyCase{"onDown", KeyCase::None, down, 1},
        KeyCase{"onUp", KeyCase::None,
                [](Hooks& h) {
                    // The release goes to the node that was pressed, even with the pointer over
                    // another one.
                    down(h);
                    h.world.events().pointerUp(h.at(h.other));  // released elsewhere
                },
                1},
        KeyCase{"onEnter", KeyCase::None,
                [](Hooks& h) { h.world.events().pointerMove(h.at(h.thing)); }, 1},
        KeyCase{"onExit", KeyCase::None,
                [](Hooks& h) {
                    // The pointer has to enter first; leaving is noticed on the second move.
                    h.world.events().pointerMove(h.at(h.thing));
                    h.world.events().pointerMove(h.at(h.other));
                },
                1},
        KeyCase{"onSelect", KeyCase::None, [](Hooks& h) { h.tap(), h.tap(); }, 1},
        KeyCase{"onUpdateSelect", KeyCase::None,
                [](Hooks& h) {
                    h.tap();  // selected at the release; the second frame of the tap updates it
                    // One update inside the tap and three here make the expected 4.
                    h.game.frames(3);
                },
                4},
        KeyCase{"onDrag", KeyCase::None,
                [](Hooks& h) {
                    down(h);
                    // Each of the two moves while held gives one call; the press and the release
                    // add none.
                    h.world.events().pointerMove(h.at(h.thing) + Vec2{20, 0});
                    h.world.events().pointerMove(h.at(h.thing) + Vec2{25, 0});
                    up(h);
                },
                2},
        KeyCase{"ButtononClick", KeyCase::Button, [](Hooks& h) { h.tap(); }, 1},
        KeyCase{"onSliderChang", KeyCase::Slider, [](Hooks& h) { h.tap(); }, 1},
        KeyCase{"onEditEnd", KeyCase::Field,
                [](Hooks& h) {
                    // The tap gives the field the focus; without it the typed text and the Enter
                    // key would have nowhere to go.
                    h.tap();
                    h.world.events().textInput("42");
                    h.world.events().keyEnter();
                },
                1},
        KeyCase{"onclick", KeyCase::None, [](Hooks& h) { h.tap(); }, 0},
        KeyCase{"", KeyCase::None, [](Hooks& h) { h.tap(); }, 0}),
    [](const auto& p) {
        // GoogleTest rejects an empty name, so the empty key needs one. `onclick` is renamed to
        // say what it tests: keys are case-sensitive.
        std::string name = p.param.key;
        return name.empty() ? std::string("EmptyKey") : name == "onclick" ? "WrongCase" : name;
    });

TEST_F(Hooks, RegisteringAgainReplacesTheHandlerOfThatKeyOnly) {
    thing->add<engine::Button>();
    for (const char* key : {"onClick", "ButtononClick"}) {
        NewEventInterface::AddOnEvent(thing, handler(std::string("first ") + key), key);
        NewEventInterface::AddOnEvent(thing, handler(std::string("second ") + key), key);
    }
    NewEventInterface::AddOnEvent(thing, handler("down"), "onDown");
    tap();
    // No "first" entry may appear. The list also fixes the order within one tap: the press, then
    // the Button's click, then the pointer click.
    EXPECT_EQ(calls, (std::vector<std::string>{"down:thing", "second ButtononClick:thing",
                                               "second onClick:thing"}));
}

TEST_F(Hooks, UnknownKeyAddsNoHookAndMissingControlIsADiagnostic) {
    NewEventInterface::AddOnEvent(thing, handler("h"), "onTap");
    EventInterface::AddOnEvent(thing, panel, "picked", "onTap");
    // Checked before the slider key is registered, so it speaks for the two unknown keys alone.
    EXPECT_EQ(thing->get<game::PointerHook>(), nullptr);
    NewEventInterface::AddOnEvent(thing, handler("h"), "onSliderChang");
    EXPECT_TRUE(game.log().contains("onSliderChang needs a Slider on Canvas_ui/panel/row/thing"));
    // A null node must be accepted quietly; the tap below then finds no handler at all.
    NewEventInterface::AddOnEvent(nullptr, handler("h"), "onClick");
    tap();
    EXPECT_TRUE(calls.empty());
}

TEST_F(Hooks, OnPressRunsEveryFrameWhileHeldAndStopsAtRelease) {
    NewEventInterface::AddOnEvent(thing, handler("press"), "onPress");
    game.frames(1);
    auto* hook = NewEventInterface::Get(thing);
    down(*this);
    EXPECT_TRUE(hook->isPress);
    game.frames(30);
    // One call per frame: 30 frames give 30 calls, and the press adds none of its own. The 5
    // frames after the release leave the count unchanged.
    EXPECT_EQ(calls.size(), 30u);
    world.events().pointerUp(at(other));
    EXPECT_FALSE(hook->isPress);
    game.frames(5);
    EXPECT_EQ(calls.size(), 30u);
}

TEST_F(Hooks, HeldStateIsKeptWithoutAnyHandler) {
    // `Get` also creates the hook, since `other` had none until now.
    auto* hook = NewEventInterface::Get(other);
    EXPECT_EQ(NewEventInterface::Get(other), hook) << "one hook per object";
    world.events().pointerDown(at(other));
    EXPECT_TRUE(hook->isPress);
    world.events().pointerUp(at(other));
    EXPECT_FALSE(hook->isPress);
}

TEST_F(Hooks, OlderHookSendsTheNamedMessageWithTheWatchedObjectToTheReceiver) {
    thing->add<engine::Slider>();
    EventInterface::AddOnEvent(thing, panel, "other", "onClick");
    EventInterface::AddOnEvent(thing, panel, "picked", "onClick");  // replaces "other"
    EventInterface::AddOnEvent(thing, panel, "picked", "onSliderChang");
    EventInterface::AddOnEvent(other, panel, "nobodyHasThis", "onClick");
    tap();
    ASSERT_TRUE(game.tap("Canvas_ui/other").ok);
    // One entry comes from the click and one from the slider. The replaced "other" is missing, and
    // the message that nobody listens for is dropped without effect.
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"picked:thing", "picked:thing"}));
    EXPECT_EQ(thing->get<NewEventInterface>(), nullptr) << "the two hooks are separate";
}

TEST_F(Hooks, OlderHookWithADestroyedReceiverSendsNothing) {
    Node* gone = world.createNode("gone", canvas);
    gone->add<Receiver>();
    EventInterface::AddOnEvent(thing, gone, "picked", "onClick");
    // The receiver goes away after it was registered, so the hook must cope with a target that has
    // vanished by the time of the tap.
    world.destroyImmediate(gone);
    tap();
    EXPECT_TRUE(receiver->got.empty());
}

TEST_F(Hooks, ButtonChildForwardsItsClickToItsGrandparent) {
    thing->add<game::btnClick>();
    game.frames(1);
    tap();
    // Pressed here but released over `other`, which is not a click, so the tap above remains the
    // only entry.
    world.events().pointerDown(at(thing));
    world.events().pointerUp(at(other));  // no click
    EXPECT_EQ(receiver->got, std::vector<std::string>{"Click1:thing"});
}

TEST_F(Hooks, PressChildForwardsTheReleaseOfItsPressWhereverItEnds) {
    thing->add<game::btnClick_c>();
    game.frames(1);
    tap();
    world.events().pointerDown(at(thing));
    world.events().pointerUp(at(other));
    // Of the three releases only two count: the tap's own, and the one over `other` whose press
    // began on `thing`.
    world.events().pointerDown(at(other));
    world.events().pointerUp(at(thing));  // the press began elsewhere
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"Click1:thing", "Click1:thing"}));
}

TEST_F(Hooks, ChildWithoutGrandparentSendsToNobody) {
    Node* top = world.createNode("top", canvas);
    // Placed to the left so that it doesn't overlap `thing`. Its parent is the canvas, which has
    // no parent to receive the message.
    top->setPosition(-400, 0);
    top->add<engine::Image>();
    top->add<game::btnClick>();
    game.frames(1);
    ASSERT_TRUE(game.tap("Canvas_ui/top").ok);
    EXPECT_TRUE(receiver->got.empty());
}

class TapEffect : public Hooks {
  protected:
    // Finds effects by their component among the direct children of the canvas, the level at which
    // they are created.
    std::vector<Node*> effects() const {
        std::vector<Node*> out;
        for (Node* n : canvas->children())
            if (n->get<game::clickEffect>()) out.push_back(n);
        return out;
    }
};

TEST_F(TapEffect, ShowsOneEffectAtThePressOnTopOfTheCanvasForOneSecond) {
    other->add<game::sc_clickEffivt>();
    game.frames(1);
    // A point away from the centre of `other` tells an effect placed at the press from one placed
    // at the node.
    Vec2 p = at(other) + Vec2{10, -20};
    world.events().pointerDown(p);
    ASSERT_EQ(effects().size(), 1u);
    Node* effect = effects()[0];
    EXPECT_EQ(effect->position(), (engine::Vec3{p.x, p.y, 0}));
    EXPECT_EQ(canvas->child(canvas->childCount() - 1), effect) << "drawn on top";
    world.events().pointerUp(p);
    game.frames(1);
    ASSERT_TRUE(game.tap("Canvas_ui/other").ok) << "the effect does not catch the pointer";
    // 0.99 s less three frames of 1/30 s leaves 0.89 s to wait. The check thus falls just short of
    // one second after the first press, and the next 0.05 s passes it.
    game.wait(0.99f - 3.0f / 30);  // three frames have passed since the press
    EXPECT_EQ(effects().size(), 1u);
    game.wait(0.05f);
    EXPECT_TRUE(effects().empty());
}

TEST_F(TapEffect, SecondTapReplacesTheFirstEffectAndEachLastsOneSecondFromItsTap) {
    other->add<game::sc_clickEffivt>();
    game.frames(1);
    ASSERT_TRUE(game.tap("Canvas_ui/other").ok);
    // A NodeRef turns false when its node is destroyed, whereas a plain pointer would dangle and
    // could not be tested.
    engine::NodeRef first(effects().at(0));
    game.wait(0.5f);
    ASSERT_TRUE(game.tap("Canvas_ui/other").ok);
    EXPECT_FALSE(first) << "removed at once";
    ASSERT_EQ(effects().size(), 1u);
    engine::NodeRef second(effects()[0]);
    // By now more than 1.3 s have passed since the first tap but less than 1 s since the second,
    // so an effect that had kept the first tap's time would be gone.
    game.wait(0.8f);
    EXPECT_TRUE(second);
    game.wait(0.2f);
    EXPECT_FALSE(second);
}

TEST_F(TapEffect, EffectWithoutItsReferenceToItselfStays) {
    other->add<game::sc_clickEffivt>();
    game.frames(1);
    ASSERT_TRUE(game.tap("Canvas_ui/other").ok);
    effects().at(0)->get<game::clickEffect>()->cl.reset();
    // Half a second longer than an effect normally lasts, so one that still removed itself would
    // be missed by the count.
    game.wait(1.5f);
    EXPECT_EQ(effects().size(), 1u);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "engine/app/inspector.h"
#include "engine/input/event_system.h"
#include "engine/input/tap.h"
#include "game/register_components.h"
#include "support/test_game.h"

namespace {

TEST(Inspector, NamesTheNodeUnderThePointerWithItsFieldsAndCoversNothing) {
    test_support::TestGame::Options o;
    o.contentDir = SLEUTH_CONTENT_DIR;
    o.registerComponents = game::registerComponents;
    test_support::TestGame g(o);
    ASSERT_TRUE(g.runtime().start());
    g.wait(1.4);
    // A first run asks for consent, then welcomes the player.
    ASSERT_TRUE(g.tap("Canvas_ui/Root/FirstInPanel/root/Button_EnterGame").ok);
    g.wait(0.7);
    ASSERT_TRUE(g.tap("Canvas_ui/Root/PanelManager/root/close").ok);
    g.wait(0.6);
    const std::string start = "Canvas_ui/Root/start_btn";
    engine::TapTarget target = engine::tapTargetFor(g.world(), start);
    ASSERT_TRUE(target.ok) << target.problem;

    engine::Inspector inspector(g.world());
    g.world().events().pointerMove(target.point + engine::Vec2{50, 10});
    inspector.toggle();
    // The label over the button passes its taps to it, so the button is what is named.
    EXPECT_EQ(inspector.tapStep(), "tap " + start);
    EXPECT_NE(inspector.text().find(start + "    tap " + start), std::string::npos)
        << inspector.text();
    EXPECT_NE(inspector.text().find("\nImage: color="), std::string::npos)
        << inspector.text();
    EXPECT_TRUE(engine::isShown(*g.world().find("Inspector/panel/text")));

    // Off the canvas nothing is named.
    g.world().events().pointerMove({5000, 0});
    inspector.update();
    EXPECT_EQ(inspector.text().rfind("nothing under the pointer", 0), 0u) << inspector.text();

    // Shown, it catches no tap: the button still starts the case.
    EXPECT_TRUE(g.tap(start).ok);
    g.wait(1.5);
    EXPECT_NE(g.world().find("Canvas_scene/PanelRoot/scene27"), nullptr);
    inspector.toggle();
    EXPECT_EQ(g.world().find("Inspector"), nullptr);
}

}  // namespace

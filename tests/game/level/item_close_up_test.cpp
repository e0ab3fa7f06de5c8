#include <gtest/gtest.h>

#include "game/register_components.h"
#include "support/test_game.h"

namespace {

// The bar's two item close-ups load as templates of their own and close back with "return".
TEST(ItemCloseUps, LoadWithoutDiagnosticsAndCarryTheirReturnButton) {
    test_support::TestGame::Options o;
    o.contentDir = SLEUTH_CONTENT_DIR;
    o.registerComponents = game::registerComponents;
    test_support::TestGame g(o);
    for (const char* path : {"Event_Look", "Event_zhi"}) {
        g.log().clear();
        engine::Node* panel = g.world().instantiate(path);
        ASSERT_NE(panel, nullptr) << path;
        EXPECT_NE(panel->find("root"), nullptr);
        EXPECT_NE(panel->find("return"), nullptr);
        for (const auto& r : g.log().records())
            EXPECT_LT(r.level, engine::LogLevel::Warning) << path << ": " << r.text;
    }
}

}  // namespace

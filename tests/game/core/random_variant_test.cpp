/*
 * Checks how a saved puzzle variant is turned into an index. A value in range is used as it
 * stands, one out of range reads as 0 with a log line, and a missing one is drawn and stored so
 * that later reads agree.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/core/game_prefs.h"
#include "game/core/random_variant.h"
#include "support/test_game.h"

namespace {

TEST(RandomVariant, ASavedValueOutsideItsVariantsReadsAsTheFirst) {
    struct Case {
        const char* key;
        int saved;  // -2: no value saved
        int index;
        bool diagnostic;
    };
    // The valid indices are 0 to 3 for rundom_numb and 0 to 4 for rundom_numb_1, so a saved 4 is
    // rejected for the first and accepted for the second. A key without variants reads as 0 and
    // logs nothing.
    const Case cases[] = {
        {"some_key", -2, 0, false},    {"rundom_numb", 0, 0, false},
        {"rundom_numb", 3, 3, false},  {"rundom_numb", 4, 0, true},
        {"rundom_numb", -1, 0, true},  {"rundom_numb_1", 4, 4, false},
        {"rundom_numb_1", 5, 0, true}, {"rundom_numb_1", 9999, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " = " << c.saved);
        test_support::TestGame g;
        // -1 is itself one of the saved values under test, so absence needs the separate marker
        // -2.
        if (c.saved != -2) game::gamePrefs(g.world()).setInt(c.key, c.saved);
        EXPECT_EQ(game::randomVariantIndex(g.world(), c.key, game::randomVariantCount(c.key)),
                  c.index);
        EXPECT_EQ(g.log().contains("random variant"), c.diagnostic);
    }
}

TEST(RandomVariant, AMissingVariantIsDrawnAtItsFirstReadAndKept) {
    for (const char* key : {"rundom_numb", "rundom_numb_1"}) {
        SCOPED_TRACE(key);
        test_support::TestGame g;
        int count = game::randomVariantCount(key);
        int drawn = game::randomVariantIndex(g.world(), key, count);
        EXPECT_GE(drawn, 0);
        EXPECT_LT(drawn, count);
        EXPECT_EQ(game::gamePrefs(g.world()).getInt(key, -1), drawn);
        EXPECT_EQ(game::randomVariantIndex(g.world(), key, count), drawn);
        // A missing value is a normal state and, unlike a bad one, leaves no diagnostic.
        EXPECT_FALSE(g.log().contains("random variant"));
    }
}

}  // namespace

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
    const Case cases[] = {
        {"rundom_numb", -2, 0, false}, {"rundom_numb", 0, 0, false},
        {"rundom_numb", 3, 3, false},  {"rundom_numb", 4, 0, true},
        {"rundom_numb", -1, 0, true},  {"rundom_numb_1", 4, 4, false},
        {"rundom_numb_1", 5, 0, true}, {"rundom_numb_1", 9999, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " = " << c.saved);
        test_support::TestGame g;
        if (c.saved != -2) game::gamePrefs(g.world()).setInt(c.key, c.saved);
        EXPECT_EQ(game::randomVariantIndex(g.world(), c.key, game::randomVariantCount(c.key)),
                  c.index);
        EXPECT_EQ(g.log().contains("random variant"), c.diagnostic);
    }
}

}  // namespace

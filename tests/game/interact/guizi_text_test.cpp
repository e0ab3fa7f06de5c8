/*
 * Checks two readers that turn cabinet text into a name, a scene and a level: the comma form falls
 * back to the caller's scene and level, the tilde form has no defaults, and both give an empty
 * result for malformed text.
 */
#include <gtest/gtest.h>

#include "game/interact/guizi_text.h"

namespace {

TEST(GuiziText, OpStateEntriesTakeTheMissingPartsFromTheContainer) {
    struct Case {
        const char* text;
        bool ok;
        std::string name;
        int scene, level;
    };
    // Parts fill from the left, so "lid,7" gives scene 7 and keeps level 1 from the arguments 4
    // and 1.
    for (Case c : {Case{"lid", true, "lid", 4, 1}, Case{"lid,7", true, "lid", 7, 1},
                   Case{"lid,7,2", true, "lid", 7, 2}, Case{" lid , 7 ", true, "lid", 7, 1},
                   Case{"", false, "", 0, 0}, Case{",7", false, "", 0, 0},
                   Case{"lid,x", false, "", 0, 0}, Case{"lid,7,2,9", false, "", 0, 0}}) {
        SCOPED_TRACE(c.text);
        auto entry = game::readOpStateEntry(c.text, 4, 1);
        ASSERT_EQ(entry.has_value(), c.ok);
        // Rejected rows stop here; their empty name and zeros are not compared.
        if (!entry) continue;
        EXPECT_EQ(entry->name, c.name);
        EXPECT_EQ(entry->scene, c.scene);
        EXPECT_EQ(entry->level, c.level);
    }
}

TEST(GuiziText, CabinetEntriesNeedAllThreeParts) {
    auto ok = game::readCabinetEntry("guizi2~13~1");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->name, "guizi2");
    EXPECT_EQ(ok->scene, 13);
    EXPECT_EQ(ok->level, 1);
    for (const char* bad : {"guizi2~13", "~13~1", "guizi2~a~1", "guizi2~13~1~2", ""})
        EXPECT_FALSE(game::readCabinetEntry(bad)) << bad;
}

}  // namespace

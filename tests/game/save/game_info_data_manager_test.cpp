/*
 * Runs the store's public calls and checks the literal preference keys and comma-separated lists
 * they leave behind, since saved games depend on that spelling. A write sets a flag under a key
 * built from case, scene and name, and also registers the name in a list. Reads consult that list
 * as well as the flag, and a case reset uses it to find which flags to delete. The fixture makes
 * case 1 current, so calls that pass a selector resolve to it.
 */
#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "game/core/game_manager.h"
#include "game/register_components.h"
#include "game/save/game_info_data_manager.h"
#include "support/test_game.h"

namespace {

class KeyStore : public ::testing::Test {
protected:
    void SetUp() override { game::GameManager::statics(world).cur_level = 1; }
    engine::Prefs& prefs() { return *world.prefs(); }

    // The declaration order matters: the world comes from the game and the store from the world,
    // so each must be built before the next.
    test_support::TestGame g{game::registerComponents};
    engine::World& world = g.world();
    game::GameInfoDataManager& store = game::GameInfoDataManager::GetInstance(world);
};

TEST_F(KeyStore, SelectorMeansTheCurrentCase) {
    // 10000 resolves to case 1 here. The flag key puts the case before the scene (L, 1, 2, box1),
    // while the list key puts the scene before the case (GuiziState, 2, 1).
    store.ChangeGuiZiState("box1", 2, true, 10000);
    EXPECT_EQ(prefs().getString("GuiziState21"), "box1");
    EXPECT_EQ(prefs().getInt("L12box1", -1), 1);
    EXPECT_TRUE(store.GetGuiZiState("box1", 2, 10000));
    EXPECT_TRUE(store.GetGuiZiState("box1", 2, 1));
    store.addCanOpenName("lid", 3, 0);
    EXPECT_EQ(prefs().getString("AllCanOpenName31"), "lid") << "0 is the selector of this add";
    // This call takes 10000 literally, so it ends up in the key after scene 3 instead of being
    // replaced by case 1.
    store.addCanOpenName("lid", 3, 10000);
    EXPECT_EQ(prefs().getString("AllCanOpenName310000"), "lid");
}

TEST_F(KeyStore, StoredKeysForEachStateKind) {
    struct Case {
        std::function<void()> write;
        const char* key;
        int value;
    };
    // Reading with a default of -1 tells an absent key from a stored 0, which the lamp case needs.
    const Case cases[] = {
        {[&] { store.ChangeGuiZiState("door", 3, true, 1); }, "L13door", 1},
        {[&] { store.ChangeOPState("lamp", false, 1); }, "L1OPlamp", 0},
        {[&] { store.ChangePutItemState("key", 3, true, 1); }, "L1PutItemState_3key", 1},
        {[&] { store.ChangeGetItemState("coin", true, 1); }, "L1GetItemState_coin", 1},
    };
    for (const auto& c : cases) {
        c.write();
        EXPECT_EQ(prefs().getInt(c.key, -1), c.value) << c.key;
    }
    EXPECT_EQ(prefs().getString("GuiziState31"), "door");
    EXPECT_EQ(prefs().getString("allOPState1"), "lamp");
    EXPECT_EQ(prefs().getString("AllPutItemName31"), "key");
    EXPECT_EQ(prefs().getString("AllGetItemName1"), "coin");
    // The item and the scene are joined without a separator: item 2 in scene 4 ends the key with
    // 24.
    store.ChangePutItemState_canGet("2", "a,b", 4, 1);
    EXPECT_EQ(prefs().getString("L1PutItemState_canGet_24"), "a,b");
    EXPECT_EQ(store.GetPutItemState_canGet("2", 4, 1), "a,b");
}

TEST_F(KeyStore, ReadsUseSubstringMembershipButRegistrationUsesElements) {
    store.SetAllGuiziName(1, 2, "box12");
    // The flag is written directly, so box1 is not yet an element of the list.
    prefs().setInt("L12box1", 1);
    EXPECT_TRUE(store.GetGuiZiState("box1", 2, 1)) << "box1 is found inside box12";
    store.ChangeGuiZiState("box1", 2, true, 1);
    EXPECT_EQ(store.GetAllGuiziName(1, 2), "box12,box1") << "registered so the reset finds it";
    store.deleLevelData(1);
    EXPECT_FALSE(prefs().hasKey("L12box1"));
}

TEST_F(KeyStore, OperatedObjectsDefaultAndPickupsNeverClear) {
    EXPECT_TRUE(store.GetOPState("lever", true, 1));
    EXPECT_FALSE(store.GetOPState("lever", false, 1));
    // A stored false must win over the caller's default of true.
    store.ChangeOPState("lever", false, 1);
    EXPECT_FALSE(store.GetOPState("lever", true, 1));
    store.ChangeGetItemState("coin", true, 1);
    // Writing false after true leaves the pickup recorded.
    store.ChangeGetItemState("coin", false, 1);
    EXPECT_TRUE(store.GetGetItemState("coin", 1));
    EXPECT_EQ(store.GetAllGetItemName(1), "coin");
}

TEST_F(KeyStore, ListRemovalTakesEveryCopy) {
    for (const char* item : {"items", "key", "map", "key"}) store.saveInventory(item, 1);
    // One call removes both copies of key, so the second call finds nothing and returns false.
    EXPECT_TRUE(store.deleInventory("key", 1));
    EXPECT_EQ(store.GetInventory(1), "items,map");
    EXPECT_FALSE(store.deleInventory("key", 1));
    EXPECT_TRUE(store.deleInventory("items", 1));
    EXPECT_EQ(store.GetInventory(1), "map");
}

TEST_F(KeyStore, CarryOverListsStopAtTheLastPlayableCase) {
    store.saveDontDestoryInventory("badge", 1);
    store.saveDontDestoryInventory("watch", 2);
    EXPECT_EQ(store.GetAllDontDestoryInventory(), "badge");
    EXPECT_FALSE(store.useDontDestoryInventory("watch")) << "case 2 is past Max_level 1";
    EXPECT_TRUE(store.useDontDestoryInventory("badge"));
    EXPECT_EQ(store.GetDontDestoryInventory(1), "");
}

TEST_F(KeyStore, CaseResetClearsTheCaseButLeavesPlacedItemsAndOtherCases) {
    store.ChangeGuiZiState("door", 3, true, 1);
    store.ChangeOPState("lamp", true, 1);
    store.ChangeGetItemState("coin", true, 1);
    store.ChangePutItemState("key", 3, true, 1);
    store.saveInventory("map", 1);
    store.saveDontDestoryInventory("badge", 1);
    prefs().setInt("isPassLevel1", 1);
    prefs().setInt("L1_OverGuiZi35", 1);
    // The same door in case 2 gets the key L23door, which shows that the reset is limited to its
    // own case.
    store.ChangeGuiZiState("door", 3, true, 2);
    store.deleLevelData(1);
    for (const char* gone : {"L13door", "GuiziState31", "L1OPlamp", "allOPState1", "L1GetItemState_coin",
                             "AllGetItemName1", "Inventory1", "DontDestoryInventory1", "isPassLevel1",
                             "L1_OverGuiZi35", "AllPutItemName31"})
        EXPECT_FALSE(prefs().hasKey(gone)) << gone;
    EXPECT_TRUE(prefs().hasKey("L1PutItemState_3key")) << "placed-item states stay";
    EXPECT_TRUE(prefs().hasKey("L23door")) << "other cases stay";
}

}  // namespace

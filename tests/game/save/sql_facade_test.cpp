/*
 * Checks the save facade against a real SQLite file in a temporary folder. A test writes through
 * the facade, then either reads back through it or looks at the tables with a separate plain
 * connection, so that stored bytes and returned values are checked apart. State rows carry their
 * case and scene in their name, while inventory calls take the case from a callback that the tests
 * steer through one shared variable. The last groups cover the list and payload helpers without a
 * database, and then the inventory and the deletions.
 */
#include "game/save/sql_facade.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/save/progress_database.h"
#include "game/save/progress_rows.h"
#include "tests/game/save/save_test_support.h"

namespace game {
namespace {

using test::query;
using test::SqlRows;

// Members are built in the order declared and destroyed in reverse, so the folder and the log must
// stay above the database, and the facade, which is given the database and the log, must stay
// last. The file is opened in the constructor body, before any test body runs.
class SqlFacadeTest : public ::testing::Test {
  protected:
    SqlFacadeTest() {
        log.setEcho(false);
        EXPECT_TRUE(database.open(folder.str(), log));
    }

    // quote() shows how a number is stored: an integer 1 reads as 1, while the text '1' would keep
    // its quotes. Ordering by rowid gives the order in which the present rows were inserted.
    SqlRows stateRows() {
        return query(database.path(),
                     "SELECT name, quote(level), quote(scene), value FROM OPINFO ORDER BY rowid");
    }
    SqlRows inventoryRows() {
        return query(database.path(),
                     "SELECT name, quote(level), quote(times) FROM infos_inventory ORDER BY rowid");
    }
    // Puts a row in behind the facade's back, fixed to case 1 and scene 3. The text is pasted into
    // the statement, so a name or value with a single quote in it would break the SQL.
    void insertState(const std::string& name, const std::string& value) {
        query(database.path(), "INSERT INTO OPINFO (name,level,scene,value) VALUES ('" + name +
                                   "',1,3,'" + value + "')");
    }

    test::TempFolder folder;
    engine::Log log;
    ProgressDatabase database;
    // The facade's callback reads this at the time of a call, so a test can change case halfway by
    // assigning to it.
    std::int32_t currentLevel = 1;
    SqlFacade sql{database, log, [this] { return currentLevel; }};
};

// One facade call and the exact row it must leave behind.
struct StoredRowCase {
    const char* what;
    std::function<void(SqlFacade&)> write;
    std::vector<std::string> row;  // name, level, scene, value as a plain query reads them
};

// A state name is L, the case, the scene, the kind and a final number, and the value repeats that
// name before a bar and the payload. Case 1, scene 12, sub-goal 0 with payload 0 gives
// L112_OverGuiZi0 and L112_OverGuiZi0|0. Saved games are found by these strings, so a changed
// separator or a dropped trailing 0 would orphan existing rows.
TEST_F(SqlFacadeTest, EachStateKindStoresItsRowByteForByte) {
    // Kinds without a number of their own end in 0. The picked-up state takes no scene and is
    // stored under scene 0. The add call takes scene before case, the reverse of the Set calls,
    // which is why (3, 1) and (1, 3) lead to the same row.
    const StoredRowCase cases[] = {
        {"sub-goal 0 stored as 0",
         [](SqlFacade& s) { s.SaveOverGuiZi(1, 12, 0, 0); },
         {"L112_OverGuiZi0", "1", "12", "L112_OverGuiZi0|0"}},
        {"sub-goal 2",
         [](SqlFacade& s) { s.SaveOverGuiZi(1, 3, 2, 1); },
         {"L13_OverGuiZi2", "1", "3", "L13_OverGuiZi2|1"}},
        {"negative payload",
         [](SqlFacade& s) { s.SaveDataByKey("_OverEvent", 2, 5, 7, -3); },
         {"L25_OverEvent7", "2", "5", "L25_OverEvent7|-3"}},
        {"container open",
         [](SqlFacade& s) { s.ChangeGuiZiState("door", 1, 3, true); },
         {"L13_GuiZiState_door0", "1", "3", "L13_GuiZiState_door0|1"}},
        {"container closed",
         [](SqlFacade& s) { s.ChangeGuiZiState("door", 1, 3, false); },
         {"L13_GuiZiState_door0", "1", "3", "L13_GuiZiState_door0|0"}},
        {"picked up, scene 0",
         [](SqlFacade& s) { s.ChangeGetItemState("key", 1, true); },
         {"L10_GetItemState_key0", "1", "0", "L10_GetItemState_key0|1"}},
        {"placed",
         [](SqlFacade& s) { s.ChangePutItemState("key", 1, 3, true); },
         {"L13_PutItemState_key0", "1", "3", "L13_PutItemState_key0|1"}},
        {"not placed",
         [](SqlFacade& s) { s.ChangePutItemState("key", 1, 3, false); },
         {"L13_PutItemState_key0", "1", "3", "L13_PutItemState_key0|0"}},
        {"spot item list",
         [](SqlFacade& s) { s.ChangePutItemState_canGet("spot1", 1, 3, "cup,plate"); },
         {"L13PutItemState_canGet_spot10", "1", "3", "L13PutItemState_canGet_spot10|cup,plate"}},
        {"operated on",
         [](SqlFacade& s) { s.ChangeOPState("lamp", 1, 3, true); },
         {"L13OPlamp0", "1", "3", "L13OPlamp0|1"}},
        {"operated off",
         [](SqlFacade& s) { s.ChangeOPState("lamp", 1, 3, false); },
         {"L13OPlamp0", "1", "3", "L13OPlamp0|0"}},
        {"openable list",
         [](SqlFacade& s) { s.SetAllCanOpenName(1, 3, "box1,box2"); },
         {"L13AllCanOpenName0", "1", "3", "L13AllCanOpenName0|box1,box2"}},
        {"not-openable list",
         [](SqlFacade& s) { s.SetAllDontCanOpenName(1, 3, "box3"); },
         {"L13AllDontCanOpenName0", "1", "3", "L13AllDontCanOpenName0|box3"}},
        {"shown objects",
         [](SqlFacade& s) { s.SetAllShowOBJName(1, 3, "vase"); },
         {"L13AllShowOBJName0", "1", "3", "L13AllShowOBJName0|vase"}},
        {"add takes name, scene, case",
         [](SqlFacade& s) { s.addCanOpenName("box", 3, 1); },
         {"L13AllCanOpenName0", "1", "3", "L13AllCanOpenName0|box"}},
        {"quote in a name",
         [](SqlFacade& s) { s.ChangeGuiZiState("O'Neil's box", 1, 3, true); },
         {"L13_GuiZiState_O'Neil's box0", "1", "3", "L13_GuiZiState_O'Neil's box0|1"}},
        {"statement text in a name",
         [](SqlFacade& s) { s.ChangeOPState("x');DROP TABLE OPINFO;--", 1, 3, true); },
         {"L13OPx');DROP TABLE OPINFO;--0", "1", "3", "L13OPx');DROP TABLE OPINFO;--0|1"}},
        {"Chinese name",
         [](SqlFacade& s) { s.ChangeGuiZiState("抽屉", 1, 3, true); },
         {"L13_GuiZiState_抽屉0", "1", "3", "L13_GuiZiState_抽屉0|1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases share one database, so the table is emptied to make the comparison see just the
        // row of this case.
        query(database.path(), "DELETE FROM OPINFO");
        c.write(sql);
        EXPECT_EQ(stateRows(), SqlRows{c.row});
    }
}

// Opening and then closing the same container must leave one row with the later payload, not two
// rows.
TEST_F(SqlFacadeTest, SavingAgainReplacesTheRow) {
    sql.ChangeGuiZiState("door", 1, 3, true);
    sql.ChangeGuiZiState("door", 1, 3, false);
    EXPECT_EQ(stateRows(), (SqlRows{{"L13_GuiZiState_door0", "1", "3", "L13_GuiZiState_door0|0"}}));
}

// A missing row reads as -1 for numbers and as the text "-1" for strings and lists, while the
// picked-up and placed states read as false.
TEST_F(SqlFacadeTest, ReadsOfRowsNeverSavedGiveTheirDefaults) {
    EXPECT_EQ(sql.GetDataByKey("_OverGuiZi", 1, 3, 0), "-1");
    EXPECT_EQ(sql.GetOverGuiZi(1, 12, 1), -1);
    EXPECT_EQ(sql.GetOverEvent(1, 12, 1), -1);
    EXPECT_EQ(sql.GetGuiZiState("door", 1, 3), -1);
    EXPECT_FALSE(sql.GetGetItemState("key", 1));
    EXPECT_FALSE(sql.GetPutItemState("key", 1, 3));
    EXPECT_EQ(sql.GetPutItemState_canGet("spot", 1, 3), "-1");
    // The operated state has no fixed default: the last argument comes back when nothing is
    // stored.
    EXPECT_TRUE(sql.GetOPState("lamp", 1, 3, true));
    EXPECT_FALSE(sql.GetOPState("lamp", 1, 3, false));
    EXPECT_EQ(sql.GetAllCanOpenName(1, 3), "-1");
    EXPECT_EQ(sql.GetAllDontCanOpenName(1, 3), "-1");
    EXPECT_EQ(sql.GetAllShowOBJName(1, 3), "-1");
    // An item that is not held counts as 1, not 0, so this count cannot tell whether the player
    // has it.
    EXPECT_EQ(sql.GetItemCount("key"), 1);
    // Reading must not create rows as a side effect.
    EXPECT_TRUE(stateRows().empty());
}

// Values go in and come out through the facade alone. A stored 0 has to stay distinct from the -1
// of a missing row, which the closed lid and sub-goal 0 check.
TEST_F(SqlFacadeTest, SavedStatesReadBack) {
    sql.SaveOverGuiZi(1, 12, 0, 0);
    sql.SaveDataByKey("_OverEvent", 1, 12, 4, 9);
    sql.ChangeGuiZiState("door", 1, 3, true);
    sql.ChangeGuiZiState("lid", 1, 3, false);
    sql.ChangePutItemState("key", 1, 3, true);
    sql.ChangePutItemState_canGet("spot", 1, 3, "cup,plate");
    EXPECT_EQ(sql.GetOverGuiZi(1, 12, 0), 0);
    EXPECT_EQ(sql.GetOverEvent(1, 12, 4), 9);
    EXPECT_EQ(sql.GetGuiZiState("door", 1, 3), 1);
    EXPECT_EQ(sql.GetGuiZiState("lid", 1, 3), 0);
    EXPECT_TRUE(sql.GetPutItemState("key", 1, 3));
    // The same item in scene 4 has another row name, L14 instead of L13, so it is still not
    // placed.
    EXPECT_FALSE(sql.GetPutItemState("key", 1, 4));
    EXPECT_EQ(sql.GetPutItemState_canGet("spot", 1, 3), "cup,plate");
}

// No separator stands between case and scene: case 11 with scene 2 and case 1 with scene 12 both
// give L112_OverGuiZi0. The second therefore reads the 5 saved for the first. Adding a separator
// would change the row names of existing saves.
TEST_F(SqlFacadeTest, CaseAndSceneRunTogetherInTheRowName) {
    sql.SaveOverGuiZi(11, 2, 0, 5);
    EXPECT_EQ(sql.GetOverGuiZi(1, 12, 0), 5);
}

// The stored value is the row name, then |cup|plate. Reading stops at the second bar, so text with
// a bar in it does not come back whole.
TEST_F(SqlFacadeTest, PayloadEndsAtTheNextBar) {
    sql.ChangePutItemState_canGet("spot", 1, 3, "cup|plate");
    EXPECT_EQ(sql.GetPutItemState_canGet("spot", 1, 3), "cup");
}

// One row has no bar and so no payload, the other has a payload that is not a number. Both read as
// -1, just as a missing row does, and the log is what tells them apart.
TEST_F(SqlFacadeTest, DamagedRowsReadAsMissingWithADiagnostic) {
    insertState("L13_OverGuiZi0", "no bar here");
    insertState("L13_OverGuiZi1", "L13_OverGuiZi1|lots");
    EXPECT_EQ(sql.GetOverGuiZi(1, 3, 0), -1);
    EXPECT_TRUE(log.contains("L13_OverGuiZi0 has no payload"));
    EXPECT_EQ(sql.GetOverGuiZi(1, 3, 1), -1);
    EXPECT_TRUE(log.contains("L13_OverGuiZi1 holds \"lots\", not a number"));
}

// Saving false is ignored both before and after the pick-up: it stores no row at first, and later
// it leaves the stored 1 as it was.
TEST_F(SqlFacadeTest, PickUpCannotBeUndone) {
    sql.ChangeGetItemState("key", 1, false);
    EXPECT_TRUE(stateRows().empty());
    sql.ChangeGetItemState("key", 1, true);
    sql.ChangeGetItemState("key", 1, false);
    EXPECT_TRUE(sql.GetGetItemState("key", 1));
    EXPECT_EQ(stateRows(),
              (SqlRows{{"L10_GetItemState_key0", "1", "0", "L10_GetItemState_key0|1"}}));
}

// A stored 0 wins over a default of true and a stored 1 over a default of false, so the default
// counts just until the first save.
TEST_F(SqlFacadeTest, OperatedStateOverridesTheDefaultOnceSaved) {
    sql.ChangeOPState("lamp", 1, 3, false);
    EXPECT_FALSE(sql.GetOPState("lamp", 1, 3, true));
    EXPECT_FALSE(sql.GetOPState("lamp", 1, 3, false));
    sql.ChangeOPState("lamp", 1, 3, true);
    EXPECT_TRUE(sql.GetOPState("lamp", 1, 3, false));
}

// Follows one name through both lists. Each add puts the name on its own list and takes it off the
// opposite one.
TEST_F(SqlFacadeTest, NotOpenableMoveTakesTheNameOffTheOpenableList) {
    sql.SetAllCanOpenName(1, 3, "box1,box2");
    sql.addDontCanOpenName("box1", 3, 1);
    EXPECT_EQ(sql.GetAllCanOpenName(1, 3), "box2");
    EXPECT_EQ(sql.GetAllDontCanOpenName(1, 3), "box1");
    // A repeated add must not list the name twice.
    sql.addDontCanOpenName("box1", 3, 1);
    EXPECT_EQ(sql.GetAllDontCanOpenName(1, 3), "box1");

    // Moving back appends at the end, so box1 now follows box2 instead of regaining its first
    // place. The other list is left as an empty string, not the "-1" of a list never saved.
    sql.addCanOpenName("box1", 3, 1);
    EXPECT_EQ(sql.GetAllCanOpenName(1, 3), "box2,box1");
    EXPECT_EQ(sql.GetAllDontCanOpenName(1, 3), "");
}

// Covers the corner cases of editing a comma-joined list in place: absent list, similar names,
// repeated names and an emptied list.
TEST_F(SqlFacadeTest, ListAddsAndRemovals) {
    sql.deleCanOpenName("box1", 3, 1);
    EXPECT_TRUE(stateRows().empty()) << "removing from an absent list stores nothing";

    sql.addCanOpenName("box12", 3, 1);
    // A plain text search would find box1 inside box12 and skip this add.
    sql.addCanOpenName("box1", 3, 1);
    EXPECT_EQ(sql.GetAllCanOpenName(1, 3), "box12,box1") << "membership is by element";

    sql.SetAllCanOpenName(1, 3, "a,b,a");
    sql.deleCanOpenName("a", 3, 1);
    EXPECT_EQ(sql.GetAllCanOpenName(1, 3), "b") << "every copy goes";

    // Removing the last name stores an empty string. The next add sees a list that exists and puts
    // a comma before its name, giving ",c".
    sql.deleCanOpenName("b", 3, 1);
    sql.addCanOpenName("c", 3, 1);
    EXPECT_EQ(sql.GetAllCanOpenName(1, 3), ",c") << "an emptied list is present, not absent";
}

// Elements are what stands between commas, compared exactly and without trimming: "box1, box2"
// holds " box2" with its space, so box2 is not found. An empty element between two commas does
// match an empty key.
TEST(SqlFacadeLists, ContainsValueMatchesWholeElements) {
    struct Case {
        const char* list;
        const char* key;
        bool contains;
    };
    const Case cases[] = {
        {"box1,box2", "box1", true},   {"box1,box2", "box2", true}, {"box12", "box1", false},
        {"box1, box2", "box2", false}, {"a,,b", "", true},          {"", "a", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SqlFacade::isContainsValue(c.list, c.key), c.contains)
            << "\"" << c.list << "\" / \"" << c.key << "\"";
    }
}

// All copies of the key are dropped and the rest keep their order. An empty element at the front
// leaves no comma behind, so "" and b give b, while one in the middle keeps its place as in a,,b.
TEST(SqlFacadeLists, RegroupJoinsTheOtherElements) {
    struct Case {
        std::vector<std::string> elements;
        const char* key;
        const char* joined;
    };
    const Case cases[] = {
        {{"a", "b", "a"}, "a", "b"}, {{"a", "b", "c"}, "b", "a,c"}, {{"a"}, "a", ""},
        {{"", "b"}, "x", "b"},       {{"a", "", "b"}, "x", "a,,b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SqlFacade::deleKeyAndRegroup(c.elements, c.key), c.joined) << c.joined;
    }
}

// A bar with nothing after it is an empty payload, whereas no bar at all is no payload. Callers
// need the two kept apart, since the second marks a damaged row.
TEST(ProgressRows, PayloadIsBetweenTheFirstTwoBars) {
    EXPECT_EQ(payloadOf("L13OPlamp0|1"), "1");
    EXPECT_EQ(payloadOf("L13OPlamp0|1|2"), "1");
    EXPECT_EQ(payloadOf("L13OPlamp0|"), "");
    EXPECT_EQ(payloadOf("L13OPlamp0"), std::nullopt);
}

// An empty heldTimes means the item is never added. The gone field is the expected answer of
// UseItem, true when no use is left.
struct UseCase {
    const char* what;
    std::optional<std::int32_t> heldTimes;
    bool gone;
    SqlRows rowsAfter;
};

// Three uses become two and the answer is false. With one or zero left the row is deleted, not
// kept at 0 or -1, and the answer is true.
TEST_F(SqlFacadeTest, UseItemTakesOneUse) {
    const UseCase cases[] = {
        {"three uses leave two", 3, false, {{"key", "1", "2"}}},
        {"the last use deletes the row", 1, true, {}},
        {"zero uses count as the last", 0, true, {}},
        {"an item not held counts as gone", std::nullopt, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        query(database.path(), "DELETE FROM infos_inventory");
        // The level argument of 0 has no effect: the row lands in case 1, the fixture's current
        // case, as rowsAfter expects.
        if (c.heldTimes) sql.AddItem("key", 0, *c.heldTimes);
        EXPECT_EQ(sql.UseItem("key"), c.gone);
        EXPECT_EQ(inventoryRows(), c.rowsAfter);
    }
}

// Listing, counting and using items are all limited to the case that is current at the call.
TEST_F(SqlFacadeTest, InventoryWorksOnTheCurrentCase) {
    sql.AddItem("key", 7, 3);  // the level argument is ignored
    sql.AddItem("map", 1, 1);
    currentLevel = 2;
    sql.AddItem("rope", 2, 2);
    EXPECT_EQ(sql.GetInventory(), std::vector<std::string>{"rope"});
    EXPECT_EQ(sql.GetItemCount("key"), 1) << "held in another case";
    // In case 2 the key is not held, so this reports it gone without touching the three uses
    // stored for case 1.
    EXPECT_TRUE(sql.UseItem("key"));
    currentLevel = 1;
    EXPECT_EQ(sql.GetInventory(), (std::vector<std::string>{"key", "map"}));
    EXPECT_EQ(sql.GetItemCount("key"), 3) << "still held: the use above was in case 2";
    // A case without rows gives an empty list.
    currentLevel = 122;
    EXPECT_TRUE(sql.GetInventory().empty());
}

// An item name has one row across all cases. Adding the key in case 1 replaces its row from case
// 2, so the count becomes 5, not 8. The replacement is a new insert, which is why it now sorts
// after the map.
TEST_F(SqlFacadeTest, AddItemMovesTheRowToTheCurrentCase) {
    currentLevel = 2;
    sql.AddItem("key", 2, 3);
    sql.AddItem("map", 2, 1);
    currentLevel = 1;
    sql.AddItem("key", 1, 5);
    EXPECT_EQ(inventoryRows(), (SqlRows{{"map", "2", "1"}, {"key", "1", "5"}}));
    EXPECT_EQ(sql.GetItemCount("key"), 5);
}

// The quote must survive adding, listing and using. With two uses, the first leaves one and the
// second deletes the row.
TEST_F(SqlFacadeTest, InventoryKeepsAQuotedNameIntact) {
    sql.AddItem("O'Neil's key", 1, 2);
    EXPECT_EQ(sql.GetInventory(), std::vector<std::string>{"O'Neil's key"});
    EXPECT_FALSE(sql.UseItem("O'Neil's key"));
    EXPECT_TRUE(sql.UseItem("O'Neil's key"));
    EXPECT_TRUE(inventoryRows().empty());
}

// The facade must pick the same rows, in the same order, as a statement with the case written as
// quoted text. Row b is the telling one: its case was given as '1' and still has to be found by
// the number 1.
TEST_F(SqlFacadeTest, BoundCaseSelectsTheRowsOfTheQuotedTextStatement) {
    // Rows as the text statements would write them, one with its case given as text.
    query(database.path(),
          "INSERT OR REPLACE INTO infos_inventory (name,level,times) VALUES ('a',1,1);"
          "INSERT OR REPLACE INTO infos_inventory (name,level,times) VALUES ('b','1',2);"
          "INSERT OR REPLACE INTO infos_inventory (name,level,times) VALUES ('c',2,1);"
          "INSERT OR REPLACE INTO infos_inventory (name,level,times) VALUES ('d',-1,1);");
    // Covers two filled cases, a negative one and one without rows, where both lists must be
    // empty.
    for (std::int32_t level : {1, 2, -1, 122}) {
        currentLevel = level;
        std::vector<std::string> fromText;
        for (const auto& row :
             query(database.path(),
                   "SELECT * FROM infos_inventory WHERE level='" + std::to_string(level) + "'")) {
            // Relies on the name being the first column of the table.
            fromText.push_back(row[0]);
        }
        EXPECT_EQ(sql.GetInventory(), fromText) << "case " << level;
    }
    currentLevel = 1;
    EXPECT_EQ(sql.GetItemCount("b"), 2);
}

// Uses two different cases to show that the full wipe does not depend on the current one.
TEST_F(SqlFacadeTest, DeleAllEmptiesBothTables) {
    sql.SaveOverGuiZi(1, 3, 0, 1);
    sql.SaveOverGuiZi(2, 3, 0, 1);
    sql.AddItem("key", 1, 1);
    sql.DeleAll();
    EXPECT_TRUE(stateRows().empty());
    EXPECT_TRUE(inventoryRows().empty());
}

// The case to clear comes from the argument: case 2 is current when case 1 is deleted. Both the
// state row and the item of case 2 must remain.
TEST_F(SqlFacadeTest, DeleAllDataKeepsOtherCases) {
    sql.SaveOverGuiZi(1, 3, 0, 1);
    sql.SaveOverGuiZi(2, 3, 0, 1);
    sql.AddItem("key", 1, 1);
    currentLevel = 2;
    sql.AddItem("map", 2, 1);
    sql.DeleAllData(1);
    EXPECT_EQ(stateRows(), (SqlRows{{"L23_OverGuiZi0", "2", "3", "L23_OverGuiZi0|1"}}));
    EXPECT_EQ(inventoryRows(), (SqlRows{{"map", "2", "1"}}));
}

}  // namespace
}  // namespace game

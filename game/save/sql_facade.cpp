/*
 * Turns the game's questions about items, containers and name lists into rows of the progress
 * database. A setter composes a row name from a kind prefix, level, scene and index, and the
 * matching getter must rebuild exactly the same name to find the payload. A missing row reads as
 * "-1", which typed getters turn into -1, false or the caller's default. Name lists are single
 * comma-separated payloads, read, changed and written back whole. Inventory calls use their own
 * table and ask a callback for the current level each time.
 */
#include "game/save/sql_facade.h"

#include <utility>

#include "engine/core/log.h"
#include "game/save/progress_database.h"
#include "game/save/progress_rows.h"

namespace game {
namespace {

// A stored payload of "-1" cannot be told from a missing row, so no setter should use it as a real
// value.
constexpr std::string_view kMissing = "-1";
constexpr std::string_view kCanOpenList = "AllCanOpenName";
constexpr std::string_view kDontCanOpenList = "AllDontCanOpenName";
constexpr std::string_view kShowObjList = "AllShowOBJName";

std::string kindKey(std::string_view prefix, std::string_view name) {
    std::string key(prefix);
    key += name;
    return key;
}

// The bool getters compare with "1", so these two strings are part of the stored format.
std::string_view flag(bool on) {
    return on ? "1" : "0";
}

// Empty elements are kept: "a,,b" gives three parts, and an empty list gives one empty part, not
// none.
std::vector<std::string> splitAtCommas(std::string_view list) {
    std::vector<std::string> parts;
    for (;;) {
        const auto comma = list.find(',');
        // On the last round `comma` is npos and substr takes the whole rest.
        parts.emplace_back(list.substr(0, comma));
        if (comma == std::string_view::npos) return parts;
        list.remove_prefix(comma + 1);
    }
}

}  // namespace

SqlFacade::SqlFacade(ProgressDatabase& database, engine::Log& log,
                     std::function<std::int32_t()> currentLevel)
    : database_(database), log_(log), currentLevel_(std::move(currentLevel)) {}

void SqlFacade::SaveDataByKey(std::string_view key, std::int32_t level, std::int32_t scene,
                              std::int32_t index, std::int32_t value) {
    SaveDataByKey(key, level, scene, index, std::to_string(value));
}

// The value must not contain "|": payloadOf stops at the next one, so "a|b" would be read back as
// "a". The write result is dropped here, so callers do not learn of a failure from this call.
void SqlFacade::SaveDataByKey(std::string_view key, std::int32_t level, std::int32_t scene,
                              std::int32_t index, std::string_view value) {
    const std::string name = composeRowName(key, level, scene, index);
    database_.writeStateRow(name, level, scene, composeRowValue(name, value));
}

// A missing row gives "-1" silently, while a value without "|" gives it after a warning. An empty
// payload is valid and comes back as an empty string.
std::string SqlFacade::GetDataByKey(std::string_view key, std::int32_t level, std::int32_t scene,
                                    std::int32_t index) {
    const std::string name = composeRowName(key, level, scene, index);
    const auto value = database_.readStateValue(name);
    if (!value) return std::string(kMissing);
    const auto payload = payloadOf(*value);
    if (!payload) {
        log_.warn("progress database: row ", name, " has no payload in \"", *value, "\"");
        return std::string(kMissing);
    }
    return std::string(*payload);
}

// The "-1" of a missing row parses as a number, so a row never written returns -1 without the
// warning below; that one is for text such as "1a" or an empty payload.
std::int32_t SqlFacade::intPayload(std::string_view key, std::int32_t level, std::int32_t scene,
                                   std::int32_t index) {
    const std::string payload = GetDataByKey(key, level, scene, index);
    if (const auto number = parseInt32(payload)) return *number;
    log_.warn("progress database: row ", composeRowName(key, level, scene, index), " holds \"",
              payload, "\", not a number");
    return -1;
}

void SqlFacade::SaveOverGuiZi(std::int32_t level, std::int32_t scene, std::int32_t index,
                              std::int32_t value) {
    SaveDataByKey("_OverGuiZi", level, scene, index, value);
}

std::int32_t SqlFacade::GetOverGuiZi(std::int32_t level, std::int32_t scene, std::int32_t index) {
    return intPayload("_OverGuiZi", level, scene, index);
}

std::int32_t SqlFacade::GetOverEvent(std::int32_t level, std::int32_t scene, std::int32_t index) {
    return intPayload("_OverEvent", level, scene, index);
}

// Container "A" at level 2, scene 3, opened, is stored under "L23_GuiZiState_A0" with the value
// "L23_GuiZiState_A0|1". GetGuiZiState then returns 1, or 0 once closed, or -1 when nothing was
// stored.
void SqlFacade::ChangeGuiZiState(std::string_view guiziName, std::int32_t level, std::int32_t scene,
                                 bool open) {
    SaveDataByKey(kindKey("_GuiZiState_", guiziName), level, scene, 0, flag(open));
}

std::int32_t SqlFacade::GetGuiZiState(std::string_view guiziName, std::int32_t level,
                                      std::int32_t scene) {
    return intPayload(kindKey("_GuiZiState_", guiziName), level, scene, 0);
}

// False writes nothing, so this call cannot take back a flag already stored. Scene is fixed at 0
// here and in the getter, which makes the flag one per item and level.
void SqlFacade::ChangeGetItemState(std::string_view ItemName, std::int32_t level, bool isGet) {
    if (isGet) SaveDataByKey(kindKey("_GetItemState_", ItemName), level, 0, 0, "1");
}

bool SqlFacade::GetGetItemState(std::string_view itemName, std::int32_t level) {
    return GetDataByKey(kindKey("_GetItemState_", itemName), level, 0, 0) == "1";
}

// Unlike the flag for getting an item, false is stored too, and overrides an earlier "1".
void SqlFacade::ChangePutItemState(std::string_view ItemName, std::int32_t level,
                                   std::int32_t scene, bool isPut) {
    SaveDataByKey(kindKey("_PutItemState_", ItemName), level, scene, 0, flag(isPut));
}

bool SqlFacade::GetPutItemState(std::string_view ItemName, std::int32_t level, std::int32_t scene) {
    return GetDataByKey(kindKey("_PutItemState_", ItemName), level, scene, 0) == "1";
}

void SqlFacade::ChangePutItemState_canGet(std::string_view keyName, std::int32_t level,
                                          std::int32_t scene, std::string_view allItems) {
    SaveDataByKey(kindKey("PutItemState_canGet_", keyName), level, scene, 0, allItems);
}

// Callers must check for the text "-1" before using the result as a list of items.
std::string SqlFacade::GetPutItemState_canGet(std::string_view keyName, std::int32_t level,
                                              std::int32_t scene) {
    return GetDataByKey(kindKey("PutItemState_canGet_", keyName), level, scene, 0);
}

void SqlFacade::ChangeOPState(std::string_view opName, std::int32_t level, std::int32_t scene,
                              bool open) {
    SaveDataByKey(kindKey("OP", opName), level, scene, 0, flag(open));
}

// Def stands in only when there is no usable row. A stored "0" wins over it: with Def true the
// result is still false.
bool SqlFacade::GetOPState(std::string_view opName, std::int32_t level, std::int32_t scene,
                           bool Def) {
    const std::string payload = GetDataByKey(kindKey("OP", opName), level, scene, 0);
    if (payload == kMissing) return Def;
    return payload == "1";
}

// "-1" means that no list was stored, while an empty string means that its last name was removed.
std::string SqlFacade::GetAllCanOpenName(std::int32_t level, std::int32_t scene) {
    return GetDataByKey(kCanOpenList, level, scene, 0);
}

void SqlFacade::SetAllCanOpenName(std::int32_t level, std::int32_t scene, std::string_view str) {
    SaveDataByKey(kCanOpenList, level, scene, 0, str);
}

std::string SqlFacade::GetAllDontCanOpenName(std::int32_t level, std::int32_t scene) {
    return GetDataByKey(kDontCanOpenList, level, scene, 0);
}

void SqlFacade::SetAllDontCanOpenName(std::int32_t level, std::int32_t scene,
                                      std::string_view str) {
    SaveDataByKey(kDontCanOpenList, level, scene, 0, str);
}

std::string SqlFacade::GetAllShowOBJName(std::int32_t level, std::int32_t scene) {
    return GetDataByKey(kShowObjList, level, scene, 0);
}

void SqlFacade::SetAllShowOBJName(std::int32_t level, std::int32_t scene, std::string_view str) {
    SaveDataByKey(kShowObjList, level, scene, 0, str);
}

// Scene comes before level here, but level before scene in GetDataByKey and SaveDataByKey. Both
// are 32-bit integers, so the compiler will not notice a swap. A name already in the list causes
// no write.
void SqlFacade::addToList(std::string_view listKey, std::string_view name, std::int32_t scene,
                          std::int32_t level) {
    const std::string list = GetDataByKey(listKey, level, scene, 0);
    if (list == kMissing) {
        SaveDataByKey(listKey, level, scene, 0, name);
    } else if (!isContainsValue(list, name)) {
        SaveDataByKey(listKey, level, scene, 0, list + "," + std::string(name));
    }
}

void SqlFacade::removeFromList(std::string_view listKey, std::string_view name, std::int32_t scene,
                               std::int32_t level) {
    const std::string list = GetDataByKey(listKey, level, scene, 0);
    // Leaving early spares a write when there is nothing to remove, and keeps a missing list
    // missing instead of storing an empty one.
    if (list == kMissing || !isContainsValue(list, name)) return;
    SaveDataByKey(listKey, level, scene, 0, deleKeyAndRegroup(splitAtCommas(list), name));
}

// The name leaves the opposite list first, so that it does not stand in both. The lists are
// separate rows and this can take two writes; a caller that needs both or neither encloses the
// call in a ProgressBatch.
void SqlFacade::addCanOpenName(std::string_view DontCanOpen, std::int32_t sceneIndex,
                               std::int32_t levelIndex) {
    deleDontCanOpenName(DontCanOpen, sceneIndex, levelIndex);
    addToList(kCanOpenList, DontCanOpen, sceneIndex, levelIndex);
}

void SqlFacade::addDontCanOpenName(std::string_view DontCanOpen, std::int32_t sceneIndex,
                                   std::int32_t levelIndex) {
    deleCanOpenName(DontCanOpen, sceneIndex, levelIndex);
    addToList(kDontCanOpenList, DontCanOpen, sceneIndex, levelIndex);
}

void SqlFacade::deleCanOpenName(std::string_view index, std::int32_t sceneIndex,
                                std::int32_t levelIndex) {
    removeFromList(kCanOpenList, index, sceneIndex, levelIndex);
}

void SqlFacade::deleDontCanOpenName(std::string_view index, std::int32_t sceneIndex,
                                    std::int32_t levelIndex) {
    removeFromList(kDontCanOpenList, index, sceneIndex, levelIndex);
}

// Whole elements are compared, so "box1" is not found in "box10,box2" as a substring search would
// find it. For the same reason a name must not contain a comma.
bool SqlFacade::isContainsValue(std::string_view st1, std::string_view key) {
    for (const auto& element : splitAtCommas(st1)) {
        if (element == key) return true;
    }
    return false;
}

// Drops every element equal to the key: "a,b,a" without "a" gives "b". An empty result means that
// no comma is due yet, so a removed first element leaves no leading comma.
std::string SqlFacade::deleKeyAndRegroup(const std::vector<std::string>& arr,
                                         std::string_view key) {
    std::string result;
    for (const auto& element : arr) {
        if (element == key) continue;
        if (result.empty()) {
            result = element;
        } else {
            result += ',';
            result += element;
        }
    }
    return result;
}

std::vector<std::string> SqlFacade::GetInventory() {
    return database_.inventoryNames(currentLevel_());
}

// The level argument is ignored and the row goes under the current level. `times` replaces the
// count of an existing row rather than adding to it, and since names are unique in the table, a
// row from another level is replaced too.
void SqlFacade::AddItem(std::string_view itemName, std::int32_t /*level*/, std::int32_t times) {
    database_.putInventoryRow(itemName, currentLevel_(), times);
}

// True means that none is left. A count of 3 becomes 2 and returns false; a count of 1 deletes the
// row and returns true, as does an item with no row. The level is read once so that the lookup and
// the update concern the same one.
bool SqlFacade::UseItem(std::string_view itemName) {
    const std::int32_t level = currentLevel_();
    const auto times = database_.inventoryTimes(itemName, level);
    if (!times) return true;
    if (*times > 1) {
        database_.setInventoryTimes(itemName, level, *times - 1);
        return false;
    }
    // The name alone is enough, being unique across levels.
    database_.deleteInventoryRow(itemName);
    return true;
}

// An item without a row counts as 1, not 0, so this cannot tell whether the item is held;
// GetInventory lists those that are.
std::int32_t SqlFacade::GetItemCount(std::string_view itemName) {
    return database_.inventoryTimes(itemName, currentLevel_()).value_or(1);
}

// Clears the rows of all levels, inventory included, while DeleAllData is confined to the level it
// is given.
void SqlFacade::DeleAll() {
    database_.deleteAllRows();
}

void SqlFacade::DeleAllData(std::int32_t level) {
    database_.deleteRowsOfLevel(level);
}

}  // namespace game

/*
 * Turns case, scene and name arguments into flat string keys and reads or writes them in the
 * preference store, so the component itself holds no state. A comma-separated registry value names
 * the objects that have state keys: the Change methods register a name before they write its 0 or
 * 1, and the container, placed-item and picked-item reads look in the registry first. The case
 * reset walks registries to rebuild state keys, so the spelling of a key has to agree between its
 * writer, its reader and the reset.
 */
#include "game/save/game_info_data_manager.h"

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/case_numbers.h"
#include "game/save/name_list.h"

namespace game {

namespace {
struct Instance {
    engine::Ref<GameInfoDataManager> live;
};
std::string num(std::int32_t v) {
    return std::to_string(v);
}
}  // namespace

GameInfoDataManager& GameInfoDataManager::GetInstance(engine::World& world) {
    auto& inst = world.classState<Instance>();
    // Made on the first request, on a node of its own; later calls for the same world find `live`
    // set and skip this.
    if (!inst.live) inst.live = world.createNode("GameInfoDataManager")->add<GameInfoDataManager>();
    return *inst.live;
}

void GameInfoDataManager::start() {
    world().dontDestroyOnLoad(&node());
}

engine::Prefs& GameInfoDataManager::prefs() const {
    return *world().prefs();
}

// Only an exact match with the selector is replaced. With current case 3, resolve(10000) gives 3
// and resolve(2) gives 2, while resolve(0) stays 0 unless the caller passes 0 as the selector.
std::int32_t GameInfoDataManager::resolve(std::int32_t level, std::int32_t selector) const {
    return level == selector ? currentCase(world()) : level;
}

std::string GameInfoDataManager::get(const std::string& key) const {
    return prefs().getString(key, "");
}
void GameInfoDataManager::set(const std::string& key, const std::string& v) {
    prefs().setString(key, v);
}
void GameInfoDataManager::append(const std::string& key, const std::string& name) {
    set(key, appendName(get(key), name));
}

// Registration checks whole elements: a substring test would never register "box1" once
// "box12" is there, and the case reset, which walks the registry, would leave box1's state behind.
void GameInfoDataManager::registerName(const std::string& key, const std::string& name) {
    if (!hasElement(get(key), name)) append(key, name);
}

// Drops every copy of the name: "key,map,key" without "key" becomes "map". The store is written
// only when the text changed, and the same comparison decides the result.
bool GameInfoDataManager::removeFromList(const std::string& key, const std::string& name) {
    std::string before = get(key);
    std::string after = removeName(before, name);
    if (after == before) return false;
    set(key, after);
    return true;
}

// Registries.
std::string GameInfoDataManager::GetAllGuiziName(std::int32_t level, std::int32_t scene) {
    // The key puts the scene before the case although the arguments come the other way: case 3,
    // scene 2 reads "GuiziState23". The case is used as given, so the selector 10000 is not
    // translated here.
    return get("GuiziState" + num(scene) + num(level));
}
void GameInfoDataManager::SetAllGuiziName(std::int32_t level, std::int32_t scene,
                                          const std::string& s) {
    set("GuiziState" + num(scene) + num(level), s);
}
void GameInfoDataManager::addGuiziName(const std::string& name, std::int32_t scene,
                                       std::int32_t level) {
    // Appends without looking for the name first, so adding it twice lists it twice;
    // ChangeGuiZiState is the path that checks.
    append("GuiziState" + num(scene) + num(resolve(level)), name);
}
std::string GameInfoDataManager::GetAllOPName(std::int32_t level) {
    return get("allOPState" + num(level));
}
void GameInfoDataManager::SetAllOPName(std::int32_t level, const std::string& s) {
    set("allOPState" + num(level), s);
}
void GameInfoDataManager::addOpName(const std::string& name, std::int32_t level) {
    append("allOPState" + num(resolve(level)), name);
}
std::string GameInfoDataManager::GetAllDontCanOpenName(std::int32_t level, std::int32_t scene) {
    return get("AllDontCanOpenName" + num(scene) + num(level));
}
void GameInfoDataManager::SetAllDontCanOpenName(std::int32_t level, std::int32_t scene,
                                                const std::string& s) {
    set("AllDontCanOpenName" + num(scene) + num(level), s);
}
void GameInfoDataManager::addDontCanOpenName(const std::string& name, std::int32_t scene,
                                             std::int32_t level) {
    append("AllDontCanOpenName" + num(scene) + num(resolve(level, 0)), name);
}
std::string GameInfoDataManager::GetAllCanOpenName(std::int32_t level, std::int32_t scene) {
    return get("AllCanOpenName" + num(scene) + num(level));
}
void GameInfoDataManager::SetAllCanOpenName(std::int32_t level, std::int32_t scene,
                                            const std::string& s) {
    set("AllCanOpenName" + num(scene) + num(level), s);
}
void GameInfoDataManager::addCanOpenName(const std::string& name, std::int32_t scene,
                                         std::int32_t level) {
    append("AllCanOpenName" + num(scene) + num(resolve(level, 0)), name);
}
std::string GameInfoDataManager::GetAllShowOBJName(std::int32_t level, std::int32_t scene) {
    return get("AllShowOBJName" + num(scene) + num(level));
}
void GameInfoDataManager::SetAllShowOBJName(std::int32_t level, std::int32_t scene,
                                            const std::string& s) {
    set("AllShowOBJName" + num(scene) + num(level), s);
}
void GameInfoDataManager::addAllShowOBJName(const std::string& name, std::int32_t scene) {
    append("AllShowOBJName" + num(scene) + num(currentCase(world())), name);
}
std::string GameInfoDataManager::GetAllPutItemName(std::int32_t scene, std::int32_t level) {
    // Unlike the container registry, this one resolves the selector on reads and whole-list writes
    // as well as on adds.
    return get("AllPutItemName" + num(scene) + num(resolve(level)));
}
void GameInfoDataManager::SetAllPutItemName(const std::string& s, std::int32_t scene,
                                            std::int32_t level) {
    set("AllPutItemName" + num(scene) + num(resolve(level)), s);
}
void GameInfoDataManager::addPutItemName(const std::string& name, std::int32_t scene,
                                         std::int32_t level) {
    append("AllPutItemName" + num(scene) + num(resolve(level)), name);
}
std::string GameInfoDataManager::GetAllGetItemName(std::int32_t level) {
    return get("AllGetItemName" + num(resolve(level)));
}
void GameInfoDataManager::SetAllGetItemName(const std::string& s, std::int32_t level) {
    set("AllGetItemName" + num(resolve(level)), s);
}
void GameInfoDataManager::addGetItemName(const std::string& name, std::int32_t level) {
    append("AllGetItemName" + num(resolve(level)), name);
}

// States.
void GameInfoDataManager::ChangeGuiZiState(const std::string& name, std::int32_t scene, bool open,
                                           std::int32_t level) {
    level = resolve(level);
    // Checked in the given case's registry, recorded in the current case's.
    if (!hasElement(get("GuiziState" + num(scene) + num(level)), name))
        append("GuiziState" + num(scene) + num(currentCase(world())), name);
    // The case stands before the scene here, the reverse of the registry key. Case 3, scene 2 and
    // "box1" give "L32box1", the spelling deleLevelData rebuilds from its prefix "L3" + "2".
    prefs().setInt("L" + num(level) + num(scene) + name, open ? 1 : 0);
}

bool GameInfoDataManager::GetGuiZiState(const std::string& name, std::int32_t scene,
                                        std::int32_t level) {
    level = resolve(level);
    // Reads keep the substring test: a name inside a registered name finds its own key.
    if (get("GuiziState" + num(scene) + num(level)).find(name) == std::string::npos) return false;
    // Only a stored 1 counts as open; a registered name without a state key reads as closed.
    return prefs().getInt("L" + num(level) + num(scene) + name, 0) == 1;
}

void GameInfoDataManager::ChangeOPState(const std::string& name, bool open, std::int32_t level) {
    level = resolve(level);
    // Registering the name is what lets the reset find the state key written on the next line.
    registerName("allOPState" + num(level), name);
    prefs().setInt("L" + num(level) + "OP" + name, open ? 1 : 0);
}

bool GameInfoDataManager::GetOPState(const std::string& name, bool Def, std::int32_t level) {
    // The default 3 is a value ChangeOPState never writes, which tells "not stored" from a stored
    // 0: 1 gives true, 0 gives false and a missing key gives Def. No registry is consulted.
    int v = prefs().getInt("L" + num(resolve(level)) + "OP" + name, 3);
    return v == 1 ? true : v == 3 ? Def : false;
}

void GameInfoDataManager::ChangePutItemState(const std::string& name, std::int32_t scene,
                                             bool isPut, std::int32_t level) {
    level = resolve(level);
    registerName("AllPutItemName" + num(scene) + num(level), name);
    // Case 3, scene 2 and "key" give "L3PutItemState_2key". A false is stored as 0 and the name
    // stays registered.
    prefs().setInt("L" + num(level) + "PutItemState_" + num(scene) + name, isPut ? 1 : 0);
}

bool GameInfoDataManager::GetPutItemState(const std::string& name, std::int32_t scene,
                                          std::int32_t level) {
    level = resolve(level);
    if (get("AllPutItemName" + num(scene) + num(level)).find(name) == std::string::npos)
        return false;
    return prefs().getInt("L" + num(level) + "PutItemState_" + num(scene) + name, 0) == 1;
}

void GameInfoDataManager::ChangePutItemState_canGet(const std::string& index,
                                                    const std::string& allItems, std::int32_t scene,
                                                    std::int32_t level) {
    // The item text replaces the earlier one whole, under a key made of case, index and scene:
    // case 3, index "7", scene 2 gives "L3PutItemState_canGet_72". No registry takes part, so the
    // read does not check one either.
    std::string key = "L" + num(resolve(level)) + "PutItemState_canGet_" + index + num(scene);
    log().info(key);
    set(key, allItems);
}

std::string GameInfoDataManager::GetPutItemState_canGet(const std::string& index,
                                                        std::int32_t scene, std::int32_t level) {
    std::string key = "L" + num(resolve(level)) + "PutItemState_canGet_" + index + num(scene);
    log().info(key);
    return get(key);
}

void GameInfoDataManager::ChangeGetItemState(const std::string& name, bool isGet,
                                             std::int32_t level) {
    level = resolve(level);
    registerName("AllGetItemName" + num(currentCase(world())), name);
    // Passing false registers the name but writes no state, so a 1 stored earlier remains.
    if (isGet) prefs().setInt("L" + num(level) + "GetItemState_" + name, 1);
}

bool GameInfoDataManager::GetGetItemState(const std::string& name, std::int32_t level) {
    level = resolve(level);
    if (get("AllGetItemName" + num(currentCase(world()))).find(name) == std::string::npos)
        return false;
    return prefs().getInt("L" + num(level) + "GetItemState_" + name, 0) == 1;
}

// Item lists.
void GameInfoDataManager::saveInventory(const std::string& name, std::int32_t level) {
    // Duplicates are kept, so an item saved twice is listed twice, and one deleInventory call
    // removes both copies.
    append("Inventory" + num(resolve(level)), name);
}
std::string GameInfoDataManager::GetInventory(std::int32_t level) {
    return get("Inventory" + num(resolve(level)));
}
bool GameInfoDataManager::deleInventory(const std::string& name, std::int32_t level) {
    return removeFromList("Inventory" + num(resolve(level)), name);
}
void GameInfoDataManager::saveDontDestoryInventory(const std::string& name, std::int32_t level) {
    append("DontDestoryInventory" + num(resolve(level)), name);
}
std::string GameInfoDataManager::GetDontDestoryInventory(std::int32_t level) {
    return get("DontDestoryInventory" + num(resolve(level)));
}
bool GameInfoDataManager::deleDontDestoryInventory(std::int32_t level, const std::string& name) {
    return removeFromList("DontDestoryInventory" + num(level), name);
}
bool GameInfoDataManager::useDontDestoryInventory(const std::string& name) {
    // Cases are tried from 1 upward and the search ends at the first list that changed. With the
    // item in cases 2 and 4, one call takes it out of case 2 and leaves case 4 alone.
    for (std::int32_t level = 1; level <= lastPlayableCase(world()); ++level)
        if (deleDontDestoryInventory(level, name)) return true;
    return false;
}
std::string GameInfoDataManager::GetAllDontDestoryInventory() {
    std::string all;
    for (std::int32_t level = 1; level <= lastPlayableCase(world()); ++level) {
        std::string list = get("DontDestoryInventory" + num(level));
        // Empty lists are skipped so that they add no stray commas: "a,b" from case 1, nothing
        // from case 2 and "c" from case 3 give "a,b,c".
        if (!list.empty()) all = all.empty() ? list : all + "," + list;
    }
    return all;
}

void GameInfoDataManager::deleteEach(const std::string& registryKey, const std::string& prefix) {
    // An empty registry still splits into one empty name; the test below keeps the bare prefix
    // from being deleted as if it were a key.
    for (auto& name : splitNames(get(registryKey)))
        if (!name.empty()) prefs().deleteKey(prefix + name);
}

// Clears a case by composing its key names again and deleting them one by one. A new kind of
// per-case key therefore has to be added here too, or it outlives the reset.
void GameInfoDataManager::deleLevelData(std::int32_t level) {
    auto& p = prefs();
    const std::string L = "L" + num(level);
    for (int i = 1; i <= 21; ++i)
        p.deleteKey(L + "_GetItem" + num(i));
    p.deleteKey("isPassLevel" + num(level));
    p.deleteKey("Inventory" + num(level));
    p.deleteKey("DontDestoryInventory" + num(level));
    // Covers scenes 1 to 5; a case with a higher scene number needs this bound raised.
    for (int scene = 1; scene <= 5; ++scene) {
        const std::string s = num(scene);
        for (int j = 1; j <= 21; ++j) {
            p.deleteKey(L + "_OverGuiZi" + s + num(j));
            p.deleteKey(L + "_GuiZiOpen" + s + num(j));
            p.deleteKey(L + "_OverEvent" + s + num(j));
        }
        p.deleteKey("AllCanOpenName" + s + num(level));
        // The state keys go first: their names are known only from the registry, which the next
        // line deletes.
        deleteEach("GuiziState" + s + num(level), L + s);
        p.deleteKey("GuiziState" + s + num(level));
        p.deleteKey("AllDontCanOpenName" + s + num(level));
        p.deleteKey("AllShowOBJName" + s + num(level));
        p.deleteKey("AllPutItemName" + s + num(level));
    }
    // The case number stands where a scene would: these keys never match what was stored, and
    // placed-item states survive the reset.
    deleteEach("AllPutItemName" + num(level) + num(currentCase(world())), L + "PutItemState_");
    std::string got = get("AllGetItemName" + num(level));
    log().info(got);
    deleteEach("AllGetItemName" + num(level), L + "GetItemState_");
    p.deleteKey("AllGetItemName" + num(level));
    deleteEach("allOPState" + num(level), L + "OP");
    p.deleteKey("allOPState" + num(level));
}

}  // namespace game

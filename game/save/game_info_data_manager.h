/*
 * Declares a component without data members: each call composes a key and goes to the preference
 * store, so a change is visible to the next read. Three groups of calls, on registries, states and
 * item lists, share the private get, set, append and registerName. The order of the case and scene
 * arguments differs between methods and both are plain integers, so a swapped pair compiles and
 * quietly addresses another key.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Prefs;
class World;
}  // namespace engine

namespace game {

// Composed per-case keys in the preference store: container, operated-object, placed- and
// picked-item states, their name registries, the two item lists of a case, and the case reset.
// The selector 10000 (0 for the two openable registries' adds) stands for the current case.
class GameInfoDataManager : public engine::Component {
  public:
    static GameInfoDataManager& GetInstance(engine::World& world);
    void start() override;

    // Registries.
    std::string GetAllGuiziName(std::int32_t level, std::int32_t scene);
    // Replaces the registry text whole. State keys of names left out of the new text stay in the
    // store, where the reset no longer finds them.
    void SetAllGuiziName(std::int32_t level, std::int32_t scene, const std::string& str);
    void addGuiziName(const std::string& name, std::int32_t scene, std::int32_t level);
    std::string GetAllOPName(std::int32_t level);
    void SetAllOPName(std::int32_t level, const std::string& str);
    void addOpName(const std::string& name, std::int32_t level);
    std::string GetAllDontCanOpenName(std::int32_t level, std::int32_t scene);
    void SetAllDontCanOpenName(std::int32_t level, std::int32_t scene, const std::string& str);
    void addDontCanOpenName(const std::string& name, std::int32_t scene, std::int32_t level);
    std::string GetAllCanOpenName(std::int32_t level, std::int32_t scene);
    void SetAllCanOpenName(std::int32_t level, std::int32_t scene, const std::string& str);
    void addCanOpenName(const std::string& name, std::int32_t scene, std::int32_t level);
    std::string GetAllShowOBJName(std::int32_t level, std::int32_t scene);
    void SetAllShowOBJName(std::int32_t level, std::int32_t scene, const std::string& str);
    // Takes no case: the name is filed under the current one.
    void addAllShowOBJName(const std::string& name, std::int32_t scene);
    // Scene first, case second, the reverse of the container registry's getter.
    std::string GetAllPutItemName(std::int32_t scene, std::int32_t level);
    void SetAllPutItemName(const std::string& str, std::int32_t scene, std::int32_t level);
    void addPutItemName(const std::string& name, std::int32_t scene, std::int32_t level);
    std::string GetAllGetItemName(std::int32_t level);
    void SetAllGetItemName(const std::string& str, std::int32_t level);
    void addGetItemName(const std::string& name, std::int32_t level);

    // States.
    void ChangeGuiZiState(const std::string& name, std::int32_t scene, bool open,
                          std::int32_t level);
    // False for a name that is not found in the registry, without a look at the state key.
    bool GetGuiZiState(const std::string& name, std::int32_t scene, std::int32_t level);
    void ChangeOPState(const std::string& name, bool open, std::int32_t level);
    bool GetOPState(const std::string& name, bool Def, std::int32_t level);
    void ChangePutItemState(const std::string& name, std::int32_t scene, bool isPut,
                            std::int32_t level);
    bool GetPutItemState(const std::string& name, std::int32_t scene, std::int32_t level);
    void ChangePutItemState_canGet(const std::string& index, const std::string& allItems,
                                   std::int32_t scene, std::int32_t level);
    std::string GetPutItemState_canGet(const std::string& index, std::int32_t scene,
                                       std::int32_t level);
    void ChangeGetItemState(const std::string& name, bool isGet, std::int32_t level);
    bool GetGetItemState(const std::string& name, std::int32_t level);

    // Item lists.
    void saveInventory(const std::string& name, std::int32_t level);
    std::string GetInventory(std::int32_t level);
    // True when the stored list changed; false when it did not, and then nothing is written.
    bool deleInventory(const std::string& name, std::int32_t level);
    // Using an item is the same as deleting it, so every copy of the name leaves the list.
    bool useInventory(const std::string& name, std::int32_t level) {
        return deleInventory(name, level);
    }
    void saveDontDestoryInventory(const std::string& name, std::int32_t level);
    std::string GetDontDestoryInventory(std::int32_t level);
    // Needs a real case number, since the selector is not resolved here.
    bool deleDontDestoryInventory(std::int32_t level, const std::string& name);
    // The result tells that some case gave up the item, but not which one.
    bool useDontDestoryInventory(const std::string& name);
    std::string GetAllDontDestoryInventory();

    // Pass the case's own number: 10000 would compose keys for a case 10000 and leave the current
    // case's keys alone.
    void deleLevelData(std::int32_t level);

  private:
    // Requires the world to have a preference store, because the pointer it hands out is
    // dereferenced.
    engine::Prefs& prefs() const;
    std::int32_t resolve(std::int32_t level, std::int32_t selector = 10000) const;
    std::string get(const std::string& key) const;
    void set(const std::string& key, const std::string& value);
    // Keeps duplicates; registerName is the one to use where a list must hold a name once.
    void append(const std::string& key, const std::string& name);
    // Adds `name` to a registry unless it is already one of its elements.
    void registerName(const std::string& key, const std::string& name);
    bool removeFromList(const std::string& key, const std::string& name);
    // Deletes prefix + name for the names listed under the registry key; the registry itself
    // stays.
    void deleteEach(const std::string& registryKey, const std::string& prefix);
};

}  // namespace game

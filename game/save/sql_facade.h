#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace game {

class ProgressDatabase;

// What the game records in the progress database, named after what it records. Every row of
// interaction state is "L" + case + scene + kind + index (see progress_rows.h); every read names
// its case, except the inventory, which always works on the current case. Holds no state of its
// own: a fresh facade over the same database sees the same rows.
class SqlFacade {
  public:
    SqlFacade(ProgressDatabase& database, engine::Log& log,
              std::function<std::int32_t()> currentLevel);

    // Building blocks.
    void SaveDataByKey(std::string_view key, std::int32_t level, std::int32_t scene,
                       std::int32_t index, std::int32_t value);
    void SaveDataByKey(std::string_view key, std::int32_t level, std::int32_t scene,
                       std::int32_t index, std::string_view value);
    // The payload, or "-1" when there is no row.
    std::string GetDataByKey(std::string_view key, std::int32_t level, std::int32_t scene,
                             std::int32_t index);

    // Sub-goals and events: the stored integer, or -1.
    void SaveOverGuiZi(std::int32_t level, std::int32_t scene, std::int32_t index,
                       std::int32_t value);
    std::int32_t GetOverGuiZi(std::int32_t level, std::int32_t scene, std::int32_t index);
    std::int32_t GetOverEvent(std::int32_t level, std::int32_t scene, std::int32_t index);

    void ChangeGuiZiState(std::string_view guiziName, std::int32_t level, std::int32_t scene,
                          bool open);
    // 1 open, 0 closed, -1 never saved.
    std::int32_t GetGuiZiState(std::string_view guiziName, std::int32_t level, std::int32_t scene);

    // Only a pick-up is recorded; false leaves an earlier "1" in place.
    void ChangeGetItemState(std::string_view ItemName, std::int32_t level, bool isGet);
    bool GetGetItemState(std::string_view itemName, std::int32_t level);

    void ChangePutItemState(std::string_view ItemName, std::int32_t level, std::int32_t scene,
                            bool isPut);
    bool GetPutItemState(std::string_view ItemName, std::int32_t level, std::int32_t scene);

    void ChangePutItemState_canGet(std::string_view keyName, std::int32_t level, std::int32_t scene,
                                   std::string_view allItems);
    std::string GetPutItemState_canGet(std::string_view keyName, std::int32_t level,
                                       std::int32_t scene);

    void ChangeOPState(std::string_view opName, std::int32_t level, std::int32_t scene, bool open);
    // "1" is true, no row is `Def`, anything else false.
    bool GetOPState(std::string_view opName, std::int32_t level, std::int32_t scene, bool Def);

    // Name lists; reads give "-1" when the list was never stored.
    std::string GetAllCanOpenName(std::int32_t level, std::int32_t scene);
    void SetAllCanOpenName(std::int32_t level, std::int32_t scene, std::string_view str);
    std::string GetAllDontCanOpenName(std::int32_t level, std::int32_t scene);
    void SetAllDontCanOpenName(std::int32_t level, std::int32_t scene, std::string_view str);
    std::string GetAllShowOBJName(std::int32_t level, std::int32_t scene);
    void SetAllShowOBJName(std::int32_t level, std::int32_t scene, std::string_view str);

    // Note the order: name, scene, case. Adding to one list first takes the name off the other.
    void addCanOpenName(std::string_view DontCanOpen, std::int32_t sceneIndex,
                        std::int32_t levelIndex);
    void addDontCanOpenName(std::string_view DontCanOpen, std::int32_t sceneIndex,
                            std::int32_t levelIndex);
    void deleCanOpenName(std::string_view index, std::int32_t sceneIndex, std::int32_t levelIndex);
    void deleDontCanOpenName(std::string_view index, std::int32_t sceneIndex,
                             std::int32_t levelIndex);

    // Whether one comma-separated element of `st1` is exactly `key`.
    static bool isContainsValue(std::string_view st1, std::string_view key);
    // The elements other than `key`, joined with ",".
    static std::string deleKeyAndRegroup(const std::vector<std::string>& arr, std::string_view key);

    // Inventory of the current case.
    std::vector<std::string> GetInventory();
    // `level` is not used: the row always goes to the current case, moving it from any other.
    void AddItem(std::string_view itemName, std::int32_t level, std::int32_t times);
    // Takes one use; true when the item is gone (or was never held).
    bool UseItem(std::string_view itemName);
    // Uses left, or 1 when the item is not held.
    std::int32_t GetItemCount(std::string_view itemName);

    void DeleAll();
    void DeleAllData(std::int32_t level);

    // For a ProgressBatch around the rows of one step.
    ProgressDatabase& database() { return database_; }

  private:
    std::int32_t intPayload(std::string_view key, std::int32_t level, std::int32_t scene,
                            std::int32_t index);
    void addToList(std::string_view listKey, std::string_view name, std::int32_t scene,
                   std::int32_t level);
    void removeFromList(std::string_view listKey, std::string_view name, std::int32_t scene,
                        std::int32_t level);

    ProgressDatabase& database_;
    engine::Log& log_;
    std::function<std::int32_t()> currentLevel_;
};

}  // namespace game

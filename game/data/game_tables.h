#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/data/item_name_table.h"
#include "game/data/keyed_text_table.h"
#include "game/data/language.h"
#include "game/data/line_list_table.h"
#include "game/data/lookup_context.h"
#include "game/data/walkthrough_table.h"

namespace game {

enum class TableId { GameTip, OtherInfo, Config, ItemPro, SeleInfo, TalkInfo };

inline constexpr std::array<TableId, 6> kAllTables{TableId::GameTip,  TableId::OtherInfo,
                                                   TableId::Config,   TableId::ItemPro,
                                                   TableId::SeleInfo, TableId::TalkInfo};

// Resource path of a table, e.g. "Data/GameTip".
std::string_view tablePath(TableId id);

// The XML text of a resource by path, or none when there is no such resource.
using TableTextProvider = std::function<std::optional<std::string>(const std::string& path)>;

// The six text tables of the game. Each index is read once and then kept; every lookup picks
// the device language of the moment, so one load serves all languages.
class GameTables {
  public:
    GameTables(engine::Log& log, LanguageSource language);
    GameTables(const GameTables&) = delete;
    GameTables& operator=(const GameTables&) = delete;

    // Reads every table whose index is still empty.
    void load(const TableTextProvider& provider);
    // Reads one table if its index is still empty; returns whether its file was read.
    bool loadTable(TableId id, const TableTextProvider& provider);
    bool isLoaded(TableId id) const { return !table(id).empty(); }

    const KeyedTextTable& tips() const { return tips_; }                  // "Data/GameTip"
    const KeyedTextTable& otherInfo() const { return otherInfo_; }        // "Data/OtherInfo"
    const WalkthroughTable& walkthrough() const { return walkthrough_; }  // "Data/config"
    const ItemNameTable& items() const { return items_; }                 // "Data/itemPro"
    const LineListTable& choices() const { return choices_; }             // "Data/seleInfo"
    const LineListTable& talks() const { return talks_; }                 // "Data/talkInfo"

  private:
    SpreadsheetTable& table(TableId id);
    const SpreadsheetTable& table(TableId id) const;

    LookupContext context_;
    KeyedTextTable tips_;
    KeyedTextTable otherInfo_;
    WalkthroughTable walkthrough_;
    ItemNameTable items_;
    LineListTable choices_;
    LineListTable talks_;
};

}  // namespace game

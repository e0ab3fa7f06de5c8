/*
 * Maps each table id to its resource path and its table object, and fills the tables from text
 * supplied by the caller. load goes through all ids and loadTable handles one, so a table that
 * fails does not keep the others from loading. The tables share one context holding the log and
 * the language source.
 */
#include "game/data/game_tables.h"

#include <exception>
#include <utility>

namespace game {

std::string_view tablePath(TableId id) {
    switch (id) {
        case TableId::GameTip:
            return "Data/GameTip";
        case TableId::OtherInfo:
            return "Data/OtherInfo";
        case TableId::Config:
            return "Data/config";
        case TableId::ItemPro:
            return "Data/itemPro";
        case TableId::SeleInfo:
            return "Data/seleInfo";
        case TableId::TalkInfo:
            return "Data/talkInfo";
    }
    return "";
}

// The context has to be initialised before the tables that take it, so it must stay declared ahead
// of them in the class.
GameTables::GameTables(engine::Log& log, LanguageSource language)
    : context_{log, std::move(language)},
      tips_(std::string(tablePath(TableId::GameTip)), context_),
      otherInfo_(std::string(tablePath(TableId::OtherInfo)), context_),
      walkthrough_(std::string(tablePath(TableId::Config)), context_),
      items_(std::string(tablePath(TableId::ItemPro)), context_),
      choices_(std::string(tablePath(TableId::SeleInfo)), context_,
               LineListTable::IdForm::DecimalInteger),
      talks_(std::string(tablePath(TableId::TalkInfo)), context_,
             LineListTable::IdForm::AsWritten) {}

void GameTables::load(const TableTextProvider& provider) {
    for (TableId id : kAllTables)
        loadTable(id, provider);
}

bool GameTables::loadTable(TableId id, const TableTextProvider& provider) {
    SpreadsheetTable& target = table(id);
    // A filled table is not read again. One that failed earlier is still empty, so a later load
    // tries it once more.
    if (!target.empty()) return false;
    std::optional<std::string> text;
    try {
        if (provider) text = provider(target.resourcePath());
    } catch (const std::exception& e) {
        // A provider that throws is treated like a missing file: logged, with the table left
        // empty.
        context_.log.error(target.resourcePath(), ": table file could not be read (", e.what(),
                           ")");
        return false;
    }
    if (!text) {
        context_.log.error(target.resourcePath(), ": table file not found; its texts stay empty");
        return false;
    }
    target.newRead(*text);
    // True means that text was obtained and handed to the table, not that it contained usable
    // rows.
    return true;
}

SpreadsheetTable& GameTables::table(TableId id) {
    // Casting const away is sound here, because this overload is only called on a non-const
    // object.
    return const_cast<SpreadsheetTable&>(std::as_const(*this).table(id));
}

const SpreadsheetTable& GameTables::table(TableId id) const {
    switch (id) {
        case TableId::GameTip:
            return tips_;
        case TableId::OtherInfo:
            return otherInfo_;
        case TableId::Config:
            return walkthrough_;
        case TableId::ItemPro:
            return items_;
        case TableId::SeleInfo:
            return choices_;
        case TableId::TalkInfo:
            break;
    }
    return talks_;
}

}  // namespace game

/*
 * Compares the texts that the content and the code ask for with the rows the tables hold, and
 * reports each missing language. checkTextIds gathers uses from the content trees and from the
 * items the steps give; rowsByLanguage then reads the tables and adds the dialogues named by
 * question answers to the same list. traditionalGaps works the other way round, from the tables
 * alone, so it also covers texts that no use names. tableTexts is independent of both and hands
 * out the filled cells.
 */
#include "game/lint/text_ids.h"

#include <map>
#include <set>
#include <utility>

#include "engine/scene/node.h"
#include "game/core/game_manager.h"
#include "game/data/language.h"
#include "game/hints/show_tip.h"
#include "game/interact/triggers/sele_obj.h"
#include "game/interact/triggers/simple_panels.h"
#include "game/interact/triggers/timed_triggers.h"
#include "game/lint/content_trees.h"
#include "game/lint/table_rows.h"
#include "game/story/event_text.h"
#include "game/story/sele_action.h"
#include "game/story/talk_action.h"
#include "game/story/text_labels.h"

namespace game::lint {

namespace {

// The labels the evidence headings show whatever their own id says.
constexpr int kEvidenceHeading = 38;
constexpr int kCluesHeading = 39;

// traditionalGaps and tableTexts go through this list, and its order is the order of their
// results. rowsByLanguage names its tables itself and leaves out "Data/config".
const char* const kTables[] = {"Data/OtherInfo", "Data/talkInfo", "Data/seleInfo",
                               "Data/GameTip",   "Data/config",   "Data/itemPro"};

struct Use {
    std::string table;
    std::string id;
    std::string where;
};

// Collects the uses of a node and, by recursion, of all its children. One node can carry several
// of these components, so the tests are independent and not alternatives.
void labelUses(const std::string& file, const engine::Node& n, std::vector<Use>& uses) {
    auto add = [&](const char* table, long id) {
        // An id of 0 counts as no text and adds no use.
        if (id != 0) uses.push_back({table, std::to_string(id), file + ": " + n.path()});
    };
    if (auto* t = n.get<showText>()) add("Data/OtherInfo", t->id);
    if (auto* t = n.get<showInfoText>())
        add("Data/OtherInfo", n.name() == "Text_证物"   ? kEvidenceHeading
                              : n.name() == "Text_线索" ? kCluesHeading
                                                        : t->infoID);
    if (auto* t = n.get<NewBehaviourScript>()) add("Data/OtherInfo", t->id);
    if (auto* t = n.get<showEventText>()) {
        add("Data/OtherInfo", t->knownId);
        add("Data/OtherInfo", t->unknownId);
    }
    if (auto* t = n.get<seleOBJ>()) {
        // The title is the same for every seleOBJ and is added each time; checkTextIds drops the
        // repeats.
        add("Data/OtherInfo", seleOBJ::kTitleText);
        add("Data/OtherInfo", t->sele1TextID);
        add("Data/OtherInfo", t->sele2TextID);
    }
    if (auto* t = n.get<talkAction>()) add("Data/talkInfo", t->talkID);
    if (auto* t = n.get<seleAction>()) add("Data/seleInfo", t->SeleID);
    if (auto* t = n.get<showTip>()) add("Data/GameTip", t->tipID);
    // The dialogue id comes from GameManager, so it is enough that the component is there.
    if (n.get<deadOP>()) add("Data/talkInfo", GameManager::kDeathTalk);
    for (std::size_t i = 0; i < n.childCount(); ++i)
        labelUses(file, *n.child(i), uses);
}

// table -> id -> languages with a non-empty row. Questions also name the dialogues their answers
// start, which are uses of their own.
std::map<std::string, std::map<std::string, std::set<std::string>>> rowsByLanguage(
    engine::World& world, std::vector<Use>& followUps) {
    std::map<std::string, std::map<std::string, std::set<std::string>>> rows;
    for (const char* table : {"Data/OtherInfo", "Data/talkInfo", "Data/seleInfo", "Data/GameTip"})
        forEachRow(world, table, [&](const SpreadsheetRow& row) {
            // The columns are country, id and first text. A row whose first text is empty does not
            // count as present, so its language is reported as missing.
            auto country = row.cellText(1), id = row.cellText(2), first = row.cellText(3);
            if (!country || !id || !first || first->empty()) return;
            rows[table][*id].insert(languageOf(*country));
            if (std::string(table) != "Data/seleInfo") return;
            // Each answer cell starts with a dialogue id, up to the '|'. A cell "12|Yes" in column
            // 4 adds a use of dialogue 12 for answer 2; "0" or nothing before the bar adds none. A
            // cell without a bar is taken whole.
            for (int k = 3; row.hasCell(k); ++k) {
                std::string option = row.cellText(k).value_or("");
                std::string talk = option.substr(0, option.find('|'));
                if (!talk.empty() && talk != "0")
                    followUps.push_back(
                        {"Data/talkInfo", talk,
                         "Data/seleInfo question " + *id + " answer " + std::to_string(k - 2)});
            }
        });
    // Item names: one column per language (Chinese, the others, Japanese, Traditional Chinese).
    const char* itemLanguages[] = {"中国", "USA", "日本", "繁體"};
    // Here one row holds all the languages, in columns 2 to 5. The "繁體" entry is not among
    // kLanguages, so checkTextIds does not ask for it; traditionalGaps reads that column for
    // itself.
    forEachRow(world, "Data/itemPro", [&](const SpreadsheetRow& row) {
        auto item = row.cellText(1);
        if (!item) return;
        for (int k = 0; k < 4; ++k)
            if (!row.cellText(k + 2).value_or("").empty())
                rows["Data/itemPro"][*item].insert(itemLanguages[k]);
    });
    return rows;
}

// One text of a table and whether it has its Chinese and its Traditional Chinese row.
struct ChineseRows {
    std::string id;
    bool chinese = false;
    bool traditional = false;
};

// The texts of `table` in the order the file first names them.
std::vector<ChineseRows> chineseRows(engine::World& world, const std::string& table) {
    std::vector<ChineseRows> texts;
    std::map<std::string, std::size_t> index;
    // Finds the entry for an id or appends a new one. The reference points into the vector, so it
    // must not be kept past the next call, which may move the entries.
    auto entry = [&](const std::string& id) -> ChineseRows& {
        auto [at, added] = index.try_emplace(id, texts.size());
        if (added) texts.push_back({id});
        return texts[at->second];
    };
    auto written = [&](const SpreadsheetRow& row, int k) {
        return !row.cellText(k).value_or("").empty();
    };
    forEachRow(world, table, [&](const SpreadsheetRow& row) {
        // An item has its languages side by side in one row, while the other tables have one row
        // per language. The flags are therefore combined with "or" across all the rows of a text.
        if (table == "Data/itemPro") {
            auto item = row.cellText(1);
            if (!item || item->empty()) return;
            ChineseRows& e = entry(*item);
            e.chinese = e.chinese || written(row, 2);
            e.traditional = e.traditional || written(row, 5);
            return;
        }
        // "Data/config" has a page number in column 3 and its text in column 4, so a text there is
        // named by both numbers, as in "case 2 page 5". The other tables have their text in column
        // 3.
        const bool page = table == "Data/config";
        auto country = row.cellText(1), id = row.cellText(2);
        // A row without text is skipped, so an empty Traditional row still leaves a gap.
        if (!country || !id || id->empty() || !written(row, page ? 4 : 3)) return;
        ChineseRows& e =
            entry(page ? "case " + *id + " page " + row.cellText(3).value_or("") : *id);
        e.chinese = e.chinese || *country == "中国";
        e.traditional = e.traditional || *country == kTraditionalCountryKey;
    });
    return texts;
}

// Every text of the tables, used by the content or by the code, that has its Chinese row and
// lacks the Traditional one: a Traditional Chinese device still reads it, in Simplified.
Findings traditionalGaps(engine::World& world) {
    Findings out;
    for (const char* table : kTables)
        for (const ChineseRows& text : chineseRows(world, table))
            if (text.chinese && !text.traditional)
                out.push_back({Finding::Level::Gap, std::string(table) + " has no " +
                                                        std::string(kTraditionalCountryKey) +
                                                        " text for " + text.id});
    return out;
}

}  // namespace

Findings checkTextIds(engine::World& world, const CaseModel& model) {
    std::vector<Use> uses;
    forEachContentTree(world, [&](const std::string& file, const engine::Node& root) {
        labelUses(file, root, uses);
    });
    // A set, because several steps may give the same item and one use of its name is enough.
    std::set<std::string> items;
    for (const auto& s : model.steps) {
        for (const auto& [item, n] : s.givesItems)
            items.insert(item);
    }
    for (const auto& item : items)
        uses.push_back({"Data/itemPro", item, "item of the case"});
    // This call also appends to `uses`, so it has to come before the loop that goes through them.
    auto rows = rowsByLanguage(world, uses);
    Findings out;
    std::set<std::string> said;
    for (const auto& use : uses) {
        // An id with no row at all gets an empty set here and is then reported once for each of
        // the three languages.
        const auto& langs = rows[use.table][use.id];
        for (const char* lang : kLanguages) {
            if (langs.count(lang)) continue;
            std::string line =
                use.where + ": " + use.table + " has no " + lang + " text for " + use.id;
            // The place of use is not part of this key: a text missing in one language is reported
            // once, at the first use found, however many nodes show it.
            if (said.insert(use.table + use.id + lang).second)
                out.push_back({Finding::Level::Gap, line});
        }
    }
    Findings traditional = traditionalGaps(world);
    out.insert(out.end(), traditional.begin(), traditional.end());
    return out;
}

std::vector<TableText> tableTexts(engine::World& world) {
    std::vector<TableText> texts;
    for (const char* table : kTables)
        forEachRow(world, table, [&](const SpreadsheetRow& row) {
            // Starts at column 1, so countries and ids are handed out along with the texts, and
            // stops at the first column the row does not have. Empty cells in between are skipped.
            for (int k = 1; row.hasCell(k); ++k)
                if (auto text = row.cellText(k); text && !text->empty())
                    texts.push_back(
                        {std::string(table) + " row " + std::to_string(row.number()), *text});
        });
    return texts;
}

}  // namespace game::lint

/*
 * Lets an author jump to a panel, hand out items, record events and reload content while the game
 * runs. Requests are checked first against the content and the item table, and a refusal returns
 * false with a reason in `error`. A warp then writes the case, scene and panel to the game state,
 * gives the items and builds the game scene, which starts from that state. Reloading refreshes
 * resources and tables and warps to the saved panel to rebuild it.
 */
#include "game/level/author_tools.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/core/case_numbers.h"
#include "game/core/game_manager.h"
#include "game/data/game_tables.h"
#include "game/data/world_tables.h"
#include "game/level/game_scene_manager.h"
#include "game/level/ui_manager.h"
#include "game/save/sql_facade.h"
#include "game/save/sqlite_tt.h"

namespace game {

namespace {

constexpr const char* kGameScene = "gameScene";

// Scene 0 and an empty panel mean "leave the saved value as it is".
struct WarpTarget {
    int scene = 0;
    std::string panel;  // saved as the panel on top
};

// Strips spaces and tabs at both ends only: " a b " becomes "a b", and a string of blanks becomes
// empty.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// The digits of `s` from `at` up to the first non-digit; 0 when there are none.
int numberAt(const std::string& s, std::size_t at) {
    int n = 0;
    // Clamping keeps the start inside the string when `at` lies past its end. from_chars leaves n
    // at 0 when it finds no number or one too large for an int.
    const char* first = s.data() + std::min(at, s.size());
    std::from_chars(first, s.data() + s.size(), n);
    return n;
}

bool allDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Tries the current case, then the level from GetCurLevel, then 1, taking the first that lies
// between 1 and the last playable case.
int playableCase(engine::World& world) {
    int level = currentCase(world);
    if (level < 1 || level > lastPlayableCase(world)) level = GameManager::GetCurLevel(world);
    if (level < 1 || level > lastPlayableCase(world)) level = 1;
    return level;
}

bool panelExists(engine::World& world, int level, const std::string& name) {
    std::string path = "game" + std::to_string(level) + "/scene/" + name;
    // A randomised panel is built from one of its variants "<name>_0", "<name>_1", ...
    return world.resources().exists(path, {".json"}) ||
           world.resources().exists(path + "_0", {".json"});
}

std::optional<WarpTarget> resolve(engine::World& world, int level, const std::string& panel,
                                  std::string& error) {
    WarpTarget t;
    // An empty request is valid and resolves to the saved scene and panel.
    if (panel.empty()) return t;
    // A bare number is short for a scene panel, so "31" becomes "scene31".
    std::string name = allDigits(panel) ? "scene" + panel : panel;
    // The rest must be digits only: "scene" alone or "scene31_x" matches no form and is refused.
    if (name.rfind("scene", 0) == 0 && allDigits(name.substr(5))) {
        t.scene = numberAt(name, 5);
    } else if (name.size() > 1 && name[0] == 's' && name[1] >= '0' && name[1] <= '9') {
        t.scene = numberAt(name, 1);  // "s31_guizi2" lies over scene31
    } else if (name.rfind("Event_", 0) != 0) {
        error = "'" + panel + "' is not a scene panel (scene31), a close-up (s31_guizi2) or an " +
                "Event_ panel";
        return std::nullopt;
    }
    if (!panelExists(world, level, name)) {
        error = "case " + std::to_string(level) + " has no panel '" + name + "'";
        return std::nullopt;
    }
    // A close-up also needs the scene beneath it, so "s31_guizi2" is refused when "scene31" is
    // absent. An Event_ panel has scene 0 and skips this test.
    if (t.scene > 0 && !panelExists(world, level, "scene" + std::to_string(t.scene))) {
        error = "case " + std::to_string(level) + " has no scene panel 'scene" +
                std::to_string(t.scene) + "' under '" + name + "'";
        return std::nullopt;
    }
    t.panel = name;
    return t;
}

bool knownItem(engine::World& world, const std::string& name) {
    // The lookup reads the item table, so the table has to be loaded first. An item without an
    // entry text counts as unknown.
    loadWorldTable(world, TableId::ItemPro);
    return !worldTables(world).items().getInfo(name).empty();
}

// Stops at the first unknown name and reports it. Callers run this before give(), so one bad name
// means that nothing on the list is given.
bool allKnown(engine::World& world, const std::vector<std::string>& names, std::string& error) {
    for (const auto& name : names)
        if (!knownItem(world, name)) {
            error = "the item table has no item '" + name + "'";
            return false;
        }
    return true;
}

void give(engine::World& world, const std::vector<std::string>& names) {
    SqlFacade& db = SQLManager::GetInstance(world).db();
    auto held = db.GetInventory();
    for (const auto& name : names) {
        if (std::find(held.begin(), held.end(), name) != held.end()) continue;
        // Adding the name to the local list also catches repeats within the request: "a,b,a" gives
        // one a and one b.
        held.push_back(name);
        if (uiManager* bar = uiManager::instance(world))
            bar->GetItem(nullptr, name, false, 1);  // saved, and into the bar
        else
            db.AddItem(name, currentCase(world), 1);  // the bar shows it when it comes up
    }
}

}  // namespace

std::vector<std::string> splitItemList(const std::string& list) {
    std::vector<std::string> out;
    std::size_t from = 0;
    // The <= lets the piece after the last comma be read, even an empty one. The loop ends because
    // `from` then moves to one past the size. " a, ,b" gives "a" and "b".
    while (from <= list.size()) {
        auto comma = list.find(',', from);
        if (comma == std::string::npos) comma = list.size();
        std::string name = trim(list.substr(from, comma - from));
        if (!name.empty()) out.push_back(std::move(name));
        from = comma + 1;
    }
    return out;
}

bool reloadContent(engine::World& world, std::string& error) {
    // Resources are reloaded before the tables, and both before the warp, so that the rebuilt
    // panel uses the new content.
    world.resources().reload();
    reloadWorldTables(world);
    if (!gameSceneManager::instance(world)) return true;  // the next panel built is the new one
    return warpTo(world, savedPanel(world), "", error);
}

std::string savedPanel(engine::World& world) {
    std::string top = GameManager::GetCurSceneTX(world);
    // With no panel on top the scene number gives the name: scene 31 becomes "scene31".
    return top.empty() ? "scene" + std::to_string(GameManager::GetCurScene(world)) : top;
}

bool warpTo(engine::World& world, const std::string& panel, const std::string& items,
            std::string& error) {
    int level = playableCase(world);
    // The panel and the item names are both checked before the first write, so a request refused
    // here leaves the saved state alone.
    auto target = resolve(world, level, trim(panel), error);
    if (!target) return false;
    auto names = splitItemList(items);
    if (!allKnown(world, names, error)) return false;
    // The case is set before give(), which files items under the current case when there is no
    // bar.
    GameManager::statics(world).cur_level = level;
    GameManager::SetCurLevel(world, level);
    // Scene 0 is not written, so an Event_ panel opens over the scene saved before.
    if (target->scene > 0) GameManager::SetCurScene(world, target->scene);
    if (!target->panel.empty()) GameManager::SetCurSceneTX(world, target->panel);
    // Saved before the scene is built, so its bar fills with them as with a resumed case's items.
    if (!names.empty()) give(world, names);
    // Built now, and nothing a frame asked for (the boot scene's first load) replaces it.
    if (!world.loadSceneNow(kGameScene)) {
        error = "no scene '" + std::string(kGameScene) + "' in the content";
        return false;
    }
    world.loadScene("");
    world.log().info("warped to ", target->panel.empty() ? "the saved panel" : target->panel,
                     " of case ", level);
    return true;
}

bool giveItems(engine::World& world, const std::string& list, std::string& error) {
    // Unlike warpTo, this does not fall back to another case; outside a playable one the request
    // is refused.
    int level = currentCase(world);
    if (level < 1 || level > lastPlayableCase(world)) {
        error = "items can be given only in a case (warp into one first)";
        return false;
    }
    auto names = splitItemList(list);
    if (names.empty()) {
        error = "no item names in '" + list + "'";
        return false;
    }
    if (!allKnown(world, names, error)) return false;
    give(world, names);
    return true;
}

bool recordEvent(engine::World& world, const std::string& name, std::string& error) {
    std::string event = trim(name);
    // Tested after trimming, so blanks around the name are accepted but blanks or commas inside it
    // are not.
    if (event.empty() || event.find_first_of(" \t,") != std::string::npos) {
        error = "an event is one name without spaces or commas";
        return false;
    }
    // An event that is already recorded counts as success and is not set a second time.
    if (!eventRecorded(world, event)) GameManager::GetInstance(world).setEventIsOk(event);
    return true;
}

bool eventRecorded(engine::World& world, const std::string& name) {
    // Trims the name as recordEvent does, so both find the same event.
    return GameManager::GetInstance(world).GetEventIsOk(trim(name));
}

}  // namespace game

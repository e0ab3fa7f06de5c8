// Close-ups opened by selecting certain inventory items, and the look button's close-up.

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"
#include "game/level/game_scene_manager.h"
#include "game/level/ui_manager.h"

namespace game {

namespace {

using PanelField = engine::NodeRef uiManager::*;

// One row ties an item name to the panel that selecting it opens and to the uiManager member that
// remembers the panel, so that a second tap can find it still open.
struct ItemEvent {
    std::string_view item;
    bool contains;  // the item name contains `item` rather than equals it
    std::string_view panel;
    PanelField field;
};

// Tried in this order; the first match wins.
constexpr std::array<ItemEvent, 20> kItemEvents{{
    {"g1_sui", true, "Event_g1_sui2", &uiManager::showOBJ1},
    {"g1_sidiaodeye1----", false, "Event_g1_sidiaodeye1", &uiManager::showOBJ2},
    {"g1_mingpai_aimike", false, "Event_g1_mingpai_aimike", &uiManager::showOBJ3},
    {"g1_bujiaqoang", false, "Event_g1_bujiaqoang", &uiManager::showOBJ4},
    {"g1_aimike_riji", false, "Event_g1_aimike_riji", &uiManager::showOBJ5},
    {"g1_mingpai_kelisi", false, "Event_g1_mingpai_kelisi", &uiManager::showOBJ6},
    {"g1_qian", false, "Event_g1_qian", &uiManager::showOBJ7},
    {"g1_huaibiao", false, "Event_g1_huaibiao", &uiManager::showOBJ8},
    {"g1_book", false, "Event_g1_book", &uiManager::showOBJ9},
    {"g1_mingpai_faerman", false, "Event_g1_mingpai_faerman", &uiManager::showOBJ10},
    {"g1_mingpai_xinuo", false, "Event_g1_mingpai_xinuo", &uiManager::showOBJ11},
    {"g1_mingpai_hailun", false, "Event_g1_mingpai_hailun", &uiManager::showOBJ12},
    {"g1_juanzhou", false, "Event_g1_juanzhou", &uiManager::showOBJ13},
    {"g1_mingpai_wanda", false, "Event_g1_mingpai_wanda", &uiManager::showOBJ14},
    {"g1_popleInfos", false, "Event_g1_popleInfos", &uiManager::showOBJ15},
    {"g1_chuanzhanrj", false, "Event_g1_chuanzhanrj", &uiManager::showOBJ16},
    {"g1_shijianbo", false, "Event_g1_shijianbo", &uiManager::commonOBJ1},
    {"g1_shunzi", true, "Event_g1_shunzi1", &uiManager::commonOBJ2},
    {"g1_tiegou", false, "Event_g1_tiegou", &uiManager::commonOBJ3},
    {"g1_lunjiftuzhi", false, "Event_g1_lunjiftuzhi", &uiManager::commonOBJ4},
}};

// The panels another item event closes; the panel of showOBJ16 is not among them.
constexpr std::array<PanelField, 21> kClosable{
    &uiManager::zhiOBJ,     &uiManager::zhi1OBJ,    &uiManager::showOBJ1,   &uiManager::showOBJ2,
    &uiManager::showOBJ3,   &uiManager::showOBJ4,   &uiManager::showOBJ5,   &uiManager::showOBJ6,
    &uiManager::showOBJ7,   &uiManager::showOBJ8,   &uiManager::showOBJ9,   &uiManager::showOBJ10,
    &uiManager::showOBJ11,  &uiManager::showOBJ12,  &uiManager::showOBJ13,  &uiManager::showOBJ14,
    &uiManager::showOBJ15,  &uiManager::commonOBJ1, &uiManager::commonOBJ2, &uiManager::commonOBJ3,
    &uiManager::commonOBJ4,
};

bool has(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// A panel due for destruction still exists for a while. Counting it as closed makes the callers
// load a new one instead of relying on one about to vanish.
bool isOpen(const engine::NodeRef& panel) {
    return panel && panel->activeInHierarchy() && !panel->destroyPending();
}

// With "g1_sui3" the first row matches because the name contains "g1_sui". "g1_qian" needs an
// exact match, so "g1_qian2" finds nothing and gives null.
const ItemEvent* itemEventFor(const std::string& name) {
    for (const ItemEvent& e : kItemEvents)
        if (e.contains ? has(name, e.item) : name == e.item) return &e;
    return nullptr;
}

// A close-up that lies over the scene panel and goes when it closes.
engine::Node* loadOverlay(engine::World& world, const std::string& path, const std::string& name) {
    return PanelManager::GetInstance(world).Load(path, name, false, true);
}

}  // namespace

// Paper items are dealt with first and in every level; the table applies to level 1 only. Names
// containing "g1_bolipian" skip the paper branch even with "_zhi" in them and go on to the table.
void uiManager::runItemEvents(const std::string& name) {
    if (has(name, "_zhi") && !has(name, "g1_bolipian")) {
        showPaper();
        return;
    }
    if (GameManager::statics(world()).cur_level != 1) return;
    const ItemEvent* event = itemEventFor(name);
    if (!event) return;
    // A reference to the member, not a copy: the assignment at the end must reach the field, or
    // the next tap would not know the panel is open.
    engine::NodeRef& panel = this->*(event->field);
    // Other close-ups go first while this item's own is spared, so tapping the same item twice
    // leaves its panel as it is.
    closePanel(panel.get());
    if (isOpen(panel)) return;
    gameSceneManager* level = gameSceneManager::instance(world());
    if (!level) {
        log().warn("uiManager: no level scene manager to show ", event->panel);
        return;
    }
    panel = level->showPanel(std::string(event->panel), false, true);
}

// All paper items share one panel. It is loaded only if not open, but the sound and the "show"
// message follow every time, so a tap on another paper item reaches the panel already there.
void uiManager::showPaper() {
    closePanel(zhiOBJ.get());
    if (!isOpen(zhiOBJ)) zhiOBJ = loadOverlay(world(), "", "Event_zhi");
    if (!zhiOBJ) return;
    playSoundEffect(world(), sound::kPage);
    zhiOBJ->sendMessage("show");
}

// Goes through the listed fields and calls lastPanel once for each panel found open, except
// `keep`. A null `keep` spares none of them. Whether a panel is open is asked anew at each step,
// after any earlier calls have taken effect.
void uiManager::closePanel(engine::Node* keep) {
    for (PanelField field : kClosable) {
        const engine::NodeRef& panel = this->*field;
        if (isOpen(panel) && panel.get() != keep)
            PanelManager::GetInstance(world()).lastPanel(false, false);
    }
}

// Every item but one uses the general close-up, which is told to "show" whether it was just loaded
// or already open. The two kinds are kept in showOBJ6 and showOBJ7, fields the item table uses
// too; both are in kClosable, so opening another close-up closes them.
void uiManager::showLookItem(const std::string& itemName) {
    if (itemName != "g5_tuzi_LookItem") {
        closePanel(showOBJ6.get());
        if (!isOpen(showOBJ6)) showOBJ6 = loadOverlay(world(), "", "Event_Look");
        if (showOBJ6) showOBJ6->sendMessage("show");
        return;
    }
    // This item has a panel of its own, which gets no "show" message; if it is already open,
    // nothing more happens.
    closePanel(showOBJ7.get());
    if (!isOpen(showOBJ7)) showOBJ7 = loadOverlay(world(), "ComonPanel/", "Event_g5_tuzi_LookItem");
}

}  // namespace game

/*
 * Assembles a picture from the pieces under the child "root", one selected item at a time.
 * Enabling the panel or sending it "show" runs the same path: restore the saved pieces, add the
 * selected one, then check for completion. Completion uses up the items, gives the reward if one
 * is named, opens the container and leaves the panel.
 */
#include "game/interact/triggers/event_sui.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/interact/interact_links.h"
#include "game/level/new_event_interface.h"
#include "game/level/panel_links.h"
#include "game/save/sql_facade.h"

namespace game {

namespace {
// Pieces are saved and read under this number instead of sceneInGame, so both calls must keep
// using it.
constexpr std::int32_t kEventPanelScene = 0;
}

event_sui::event_sui() {
    onMessage("show", [this](const engine::MessageArg&) { show(); });
}

void event_sui::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("ContainsName", ContainsName);
    f("useItemCount", useItemCount);
    f("GetItemName", GetItemName);
    f("isOver", isOver);
}

void event_sui::awake() {
    baseGuizi::awake();
    btn_return = node().findChild("return11");
    if (btn_return)
        NewEventInterface::AddOnEvent(
            btn_return.get(), [this](engine::Node* go) { Click11(go); }, "onClick");
}

void event_sui::onEnable() {
    baseGuizi::onEnable();
    // Later in the same frame: the panel loader enables a panel before it is on the stack, and
    // the going back at the end must close this panel, not the one below.
    cancelInvoke(pendingShow_);
    // The kept handle lets another enabling replace a call still waiting, so show does not run
    // twice.
    pendingShow_ = invoke(0, [this] { show(); });
}

void event_sui::show() {
    if (isOver) return;
    engine::Node* root = node().findChild("root");
    if (!root) {
        log().warn("event_sui ", node().name(), ": no \"root\" child");
        return;
    }
    // The order matters: check counts active pieces, so the saved ones and the new one must be
    // switched on first.
    restorePlacedPieces(*root);
    placeSelectedPiece(*root);
    check();
}

void event_sui::restorePlacedPieces(engine::Node& root) {
    for (engine::Node* piece : root.children())
        if (db().GetPutItemState(piece->name(), LevelInGame, kEventPanelScene))
            piece->setActive(true);
}

void event_sui::placeSelectedPiece(engine::Node& root) {
    engine::Node* selected = interactLinks(world()).selectedSlot(world());
    // An empty ContainsName would be found in every item name, so it accepts nothing.
    if (!selected || ContainsName.empty()) return;
    const std::string& item = selected->name();
    // With ContainsName "part", the item "part3" passes and is looked up as the piece root/part3.
    if (item.find(ContainsName) == std::string::npos) return;
    engine::Node* piece = root.findChild(item);
    if (!piece) {
        log().warn("event_sui ", node().name(), ": no piece root/", item);
        return;
    }
    piece->setActive(true);
    db().ChangePutItemState(item, LevelInGame, kEventPanelScene, true);
}

void event_sui::check() {
    engine::Node* root = node().findChild("root");
    if (isOver || !root) return;
    // One inactive piece is enough to stop here; a root without children passes.
    for (engine::Node* piece : root->children())
        if (!piece->activeSelf()) return;
    auto& links = interactLinks(world());
    // Placing a piece does not use its item; that happens here for all at once. "part" with a
    // useItemCount of 3 uses part1, part2 and part3, and a count of 0 uses none.
    for (std::int32_t n = 1; n <= useItemCount; ++n)
        links.useItem(world(), ContainsName + std::to_string(n), true);
    root->setActive(false);
    if (!GetItemName.empty())
        links.getItem(world(), node().findChild("key"), GetItemName, false, 1);
    // Set before onOpen, so a "show" sent during the opening returns at once.
    isOver = true;
    onOpen();
    backToLastPanel(world(), false, false);
}

void event_sui::Click11(engine::Node*) {
    playButtonSound(world());
    backToLastPanel(world(), false, false);
}

}  // namespace game

/*
 * Forwards the requests of the interactables to the level scene manager, the inventory database,
 * the in-game UI, the scene panels and the container-panel controllers. The target is looked up
 * again on each call, so the class keeps no pointer that could go stale. When the lookup fails, an
 * item action logs a warning and does nothing more, while a query answers with null, nullopt or
 * false. The one piece of state is a slot per world that owns the InteractLinks object, filled on
 * first request or by a replacement.
 */
#include "game/interact/interact_links.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/hints/help_panel.h"
#include "game/interact/event_guizi_contl.h"
#include "game/interact/guizi_contl.h"
#include "game/level/game_scene_manager.h"
#include "game/level/scene_panel_common.h"
#include "game/level/ui_manager.h"
#include "game/save/sql_facade.h"
#include "game/save/sqlite_tt.h"

namespace game {

namespace {
// Kept in the world's class state, so each world has its own links; empty until one of the two
// functions at the end of the file fills it.
struct LinksSlot {
    std::unique_ptr<InteractLinks> links;
};
}  // namespace

engine::Node* InteractLinks::selectedSlot(engine::World& world) {
    gameSceneManager* level = gameSceneManager::instance(world);
    return level ? level->GetSelectOBJ() : nullptr;
}

void InteractLinks::getItem(engine::World& world, engine::Node* picture, const std::string& name,
                            bool dontDestoryItemByLoad, int uses) {
    if (gameSceneManager* level = gameSceneManager::instance(world))
        level->getItem(picture, name, dontDestoryItemByLoad, uses);
    else
        world.log().warn("no level scene manager to take ", name);
}

void InteractLinks::useItem(engine::World& world, const std::string& name, bool withSound) {
    if (gameSceneManager* level = gameSceneManager::instance(world))
        level->useItem(name, withSound);
    else
        world.log().warn("no level scene manager to use ", name);
}

// Goes straight to the database, so it works without a level scene manager. The row is filed under
// `cur_level` as it stands at the moment of the call.
void InteractLinks::storeItem(engine::World& world, const std::string& name, int uses) {
    SQLManager::GetInstance(world).db().AddItem(name, GameManager::statics(world).cur_level, uses);
}

void InteractLinks::showItemInBar(engine::World& world, const std::string& name) {
    if (gameSceneManager* level = gameSceneManager::instance(world))
        level->getItem(name);
    else
        world.log().warn("no level scene manager to show ", name);
}

bool InteractLinks::useStoredItem(engine::World& world, const std::string& name) {
    return SQLManager::GetInstance(world).db().UseItem(name);
}

void InteractLinks::showItemUsed(engine::World& world, const std::string& name, bool gone,
                                 bool withSound) {
    if (gameSceneManager* level = gameSceneManager::instance(world))
        level->showItemUsed(name, gone, withSound);
    else
        world.log().warn("no level scene manager to use ", name);
}

engine::Node* InteractLinks::findGlobalObject(engine::World& world, const std::string& name) {
    // The `game::` prefix is needed: the plain name would find this member first and call itself
    // without end.
    return game::findGlobalObject(world, name);
}

void InteractLinks::initAddItem(engine::World& world, const std::string& name) {
    if (uiManager* ui = uiManager::instance(world))
        ui->initAddItem(name);
    else
        world.log().warn("no inventory bar to put ", name, " in");
}

engine::Node* InteractLinks::inGameUi(engine::World& world) {
    uiManager* ui = uiManager::instance(world);
    // Callers must handle null; flyIcon, for one, then creates its copy under the interactable
    // instead.
    return ui ? &ui->node() : nullptr;
}

std::optional<bool> InteractLinks::scenePanelFlag(engine::Node& panel, const std::string& flag) {
    auto* scene = panel.get<scenePanel_common>();
    // An empty result from flagNamed is passed on as it is, so the caller cannot tell it from a
    // node without a scene panel.
    return scene ? scene->flagNamed(flag) : std::nullopt;
}

std::optional<int> InteractLinks::scenePanelScene(engine::Node& panel) {
    auto* scene = panel.get<scenePanel_common>();
    // The value is wrapped by hand because an int and nullopt have no common type. Scene 0 is
    // still a value, so callers must test the optional and not the number.
    return scene ? std::optional<int>(scene->Cur_scene) : std::nullopt;
}

bool InteractLinks::changeOpenGuizi(engine::Node& panel, const std::string& names) {
    auto* scene = panel.get<scenePanel_common>();
    if (scene) scene->changeOpenGuizi(names);
    // True says only that the panel component was found, not that `names` matched anything.
    return scene != nullptr;
}

bool InteractLinks::changeDontOpenGuizi(engine::Node& panel, const std::string& names) {
    auto* scene = panel.get<scenePanel_common>();
    if (scene) scene->changeDontOpenGuizi(names);
    return scene != nullptr;
}

bool InteractLinks::tapContainerPanelReturn(engine::Node& panel) {
    auto* controller = panel.get<guiziContl>();
    // Calls the handler directly with the controller's own button as the tapped node, so no
    // pointer event is needed.
    if (controller) controller->returnClick(controller->returnBtn.get());
    return controller != nullptr;
}

bool InteractLinks::tapEventPanelReturn(engine::Node& panel) {
    auto* controller = panel.get<Event_guiziContl>();
    if (controller) controller->returnClick(controller->returnBtn.get());
    return controller != nullptr;
}

void InteractLinks::changeCurPage(engine::World& world, int page) {
    helpPanel::changeCurPage(world, page);
}

InteractLinks& interactLinks(engine::World& world) {
    auto& slot = world.classState<LinksSlot>();
    // Created on the first request, so a replacement put in earlier is kept. The reference
    // returned is good only until the next replaceInteractLinks.
    if (!slot.links) slot.links = std::make_unique<InteractLinks>();
    return *slot.links;
}

void replaceInteractLinks(engine::World& world, std::unique_ptr<InteractLinks> links) {
    // The world takes ownership and the previous object is destroyed here. Passing null empties
    // the slot, and the next interactLinks call makes the defaults again.
    world.classState<LinksSlot>().links = std::move(links);
}

}  // namespace game

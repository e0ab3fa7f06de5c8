/*
 * Controls a container panel that stays at full size: start wires the return button, announces the
 * panel to another one and restores the saved visibility of the direct children. Re-enabling can
 * repeat that restore, and returnClick goes back to the previous panel at once, with no closing
 * animation. The announcing function is shared with the animated event panel's controller.
 */
#include "game/interact/guizi_contl.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"
#include "game/interact/container_restore.h"
#include "game/level/new_event_interface.h"
#include "game/level/panel_links.h"

namespace game {

engine::Node* announcePanelOpened(engine::Component& from, const std::string& callObjName,
                                  const std::string& method) {
    // An empty method means there is nobody to tell, so the result is null without a warning.
    if (method.empty()) return nullptr;
    engine::Node* panel = PanelManager::GetInstance(from.world()).GetPanel(callObjName);
    if (!panel) {
        from.log().warn("没有找到需要调用的物体");
        return nullptr;
    }
    panel->sendMessage(method);
    return panel;
}

void guiziContl::describe(engine::Fields& f) {
    f("CallObjName", CallObjName);
    f("openOverMethod", openOverMethod);
    f("CallObj", CallObj);
    f("startTime", startTime);
    f("levelInGame", levelInGame);
    f("OnEnableReInit", OnEnableReInit);
}

void guiziContl::start() {
    // The panel's own node serves as root, so its containers are expected directly beneath it.
    root = &node();
    returnBtn = node().findChild("return");
    if (returnBtn)
        NewEventInterface::AddOnEvent(
            returnBtn.get(), [this](engine::Node* go) { returnClick(go); }, "onClick");
    else
        log().warn("guiziContl ", node().name(), ": no \"return\" child");
    // A null result leaves the CallObj from the scene data in place.
    if (engine::Node* panel = announcePanelOpened(*this, CallObjName, openOverMethod))
        CallObj = panel;
    isInit = true;
    if (levelInGame == 0) levelInGame = GameManager::statics(world()).cur_level;
    restoreChildren();
}

void guiziContl::onEnable() {
    // Before start has run, levelInGame may still be 0, so an earlier enabling must not restore.
    if (isInit && OnEnableReInit) restoreChildren();
}

void guiziContl::restoreChildren() {
    // The scene is read afresh on each call, while the level stays as start settled it.
    restoreContainerChildren(node(), levelInGame, GameManager::statics(world()).cur_scene, true);
}

void guiziContl::returnClick(engine::Node*) {
    if (!node().activeInHierarchy()) return;  // closed already
    playButtonSound(world());
    backToLastPanel(world(), false, false);
}

}  // namespace game

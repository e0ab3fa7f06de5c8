/*
 * Switches a container between an open and a shut state through two buttons. On start the child
 * nodes are looked up, both buttons are wired to Click, and the saved state is shown through
 * showOpen before the containers under the root get their own states back. Click works out the new
 * state from which button was tapped, saves it, shows it, and then carries it over to the cabinet
 * picture and the sound.
 */
#include "game/interact/can_open_close_guizi_root.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/interact/container_restore.h"
#include "game/level/new_event_interface.h"
#include "game/save/sql_facade.h"

namespace game {

void canOpen_closeGuiziRoot::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("The_GuiZiName", The_GuiZiName);
    f("saveRootInfo", saveRootInfo);
    f("openOrCloseVoice", openOrCloseVoice);
    f("VoiceName", VoiceName);
}

void canOpen_closeGuiziRoot::start() {
    close_btn = node().findChild("close_btn");
    open_btn = node().findChild("open_btn");
    root = node().findChild("root");
    for (const char* child : {"close_btn", "open_btn", "root"})
        if (!node().findChild(child))
            log().warn("canOpen_closeGuiziRoot ", node().name(), ": no \"", child, "\" child");
    for (engine::Node* button : {close_btn.get(), open_btn.get()})
        if (button)
            NewEventInterface::AddOnEvent(
                button, [this](engine::Node* go) { Click(go); }, "onClick");
    // An empty saveRootInfo skips the lookup and starts open; otherwise true is passed as the
    // default state.
    showOpen(saveRootInfo.empty() || db().GetOPState(saveRootInfo, LevelInGame, sceneInGame, true));
    if (root) restoreContainerChildren(*root, LevelInGame, sceneInGame, false);
    OtherCheck();
}

// The buttons get opposite states, so only the one that can change the current state is on show.
void canOpen_closeGuiziRoot::showOpen(bool open) {
    if (root) root->setActive(open);
    if (close_btn) close_btn->setActive(open);
    if (open_btn) open_btn->setActive(!open);
}

void canOpen_closeGuiziRoot::Click(engine::Node* go) {
    // The null test matters because a missing button also gives null, and a null node would
    // otherwise match it.
    if (!go || (go != open_btn.get() && go != close_btn.get())) return;
    bool open = go == open_btn.get();
    if (!saveOpenInfoKey.empty()) {
        if (saveRootInfo.empty())
            log().warn("canOpen_closeGuiziRoot ", node().name(), ": no saveRootInfo to save in");
        else
            db().ChangeOPState(saveRootInfo, LevelInGame, sceneInGame, open);
    }
    showOpen(open);
    if (!The_GuiZiName.empty()) {
        db().ChangeGuiZiState(The_GuiZiName, LevelInGame, sceneInGame, open);
        // The picture is looked up by path under CallObj, so a cabinet named "box" needs a node at
        // "openGuiziRoot/box".
        engine::Node* picture = CallObj ? CallObj->find("openGuiziRoot/" + The_GuiZiName) : nullptr;
        if (picture)
            picture->setActive(open);
        else
            log().warn("请添加柜子物体--openGuiziRoot/", The_GuiZiName);
    }
    if (openOrCloseVoice)
        playSoundEffect(world(), "music/" + (VoiceName.empty() ? std::string("guizi") : VoiceName));
}

}  // namespace game

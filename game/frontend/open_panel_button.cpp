/*
 * Turns a tap on the component's own node into a PanelManager load of the configured template;
 * with an empty template path or no parent node, only the button sound plays.
 */
#include "game/frontend/open_panel_button.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/core/panel_manager.h"
#include "game/frontend/frontend_ui.h"

namespace game {

void openPanelButton::awake() {
    frontend::onTap(this, &node(), &openPanelButton::Click);
}

void openPanelButton::Click(engine::Node*) {
    playButtonSound(world());
    engine::Node* parent = under ? under.get() : node().parent();
    if (parent && !panel.empty()) PanelManager::GetInstance(world()).LoadOther(panel, parent);
}

}  // namespace game

/*
 * Fills the panel's icon and name when a "showItem" message arrives, and closes it through the
 * game scene manager. Child nodes are looked up by path, and a missing one is skipped.
 */
#include "game/level/item_show.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/core_links.h"
#include "game/data/table_readers.h"
#include "game/level/game_scene_manager.h"
#include "game/level/item_icon.h"
#include "game/level/new_event_interface.h"

namespace game {

itemShow::itemShow() {
    // Registered in the constructor, so the message is understood even before awake has run.
    onMessage("showItem", [this](const engine::MessageArg& a) { showItem(engine::argString(a)); });
}

void itemShow::awake() {
    if (engine::Node* button = node().find("root/close")) {
        // The handler belongs to the button, so it checks that this component still exists before
        // calling it.
        engine::Ref<itemShow> self(this);
        NewEventInterface::AddOnEvent(
            button,
            [self](engine::Node*) {
                if (self) self->close();
            },
            "onClick");
    } else {
        log().warn("itemShow: no root/close below ", node().path());
    }
}

void itemShow::showItem(const std::string& itemName) {
    shownItem = itemName;
    if (engine::Node* icon = node().find("root/icon"))
        if (auto* image = icon->get<engine::Image>())
            image->sprite = itemIconPath(world(), itemName);
    if (engine::Node* label = node().find("root/name"))
        if (auto* text = label->get<engine::Text>())
            text->setText(readItemData::getInfo(world(), itemName));
}

void itemShow::close() {
    playButtonSound(world());
    // Without a game scene there is no panel to go back to, and only the sound plays.
    if (gameSceneManager* level = gameSceneManager::instance(world()))
        level->lastPanel(false, true);
}

}  // namespace game

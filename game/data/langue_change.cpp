/*
 * Switches a UI element's children by device language, hiding first and activating second, because
 * the hiding loop would switch the wanted variant off again.
 */
#include "game/data/langue_change.h"

#include "engine/scene/node.h"
#include "game/data/world_tables.h"

namespace game {

void langue_change::start() {
    for (engine::Node* child : node().children())
        if (child->name() != "fh" && child->name() != "Image") child->setActive(false);
    std::string_view wanted = uiVariantName(currentLanguage(world()));
    if (engine::Node* variant = node().findChild(wanted)) variant->setActive(true);
}

}  // namespace game

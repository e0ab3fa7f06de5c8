/*
 * Splits st1 at its commas and passes each non-empty name to initAddItem, so a trailing comma adds
 * nothing.
 */
#include "game/interact/add_item_by_load.h"

#include "game/interact/guizi_text.h"
#include "game/interact/interact_links.h"

namespace game {

void addItemByLoad::start() {
    for (const std::string& name : splitAt(st1, ','))
        if (!name.empty()) interactLinks(world()).initAddItem(world(), name);
}

}  // namespace game

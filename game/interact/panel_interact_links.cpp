/*
 * Copies three settings out of a node's container, so the caller holds a snapshot that later
 * changes to the container do not reach.
 */
#include "game/interact/panel_interact_links.h"

#include "engine/scene/node.h"
#include "game/interact/base_guizi.h"

namespace game {

std::optional<ContainerVisibility> containerVisibility(const engine::Node& node) {
    const baseGuizi* container = node.get<baseGuizi>();
    if (!container) return std::nullopt;
    return ContainerVisibility{container->saveOpenInfoKey, container->DefaultValue,
                               container->isCanClose};
}

}  // namespace game

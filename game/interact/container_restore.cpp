/*
 * Puts saved visibility back onto the direct children of a node, asking the save store once per
 * child that has a keyed container.
 */
#include "game/interact/container_restore.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/interact/panel_interact_links.h"
#include "game/save/sqlite_tt.h"

namespace game {

void restoreContainerChildren(engine::Node& parent, std::int32_t level, std::int32_t scene,
                              bool shrinkHiddenPopups) {
    for (engine::Node* child : parent.children()) {
        auto container = containerVisibility(*child);
        // Children without a container or a key keep the visibility they already have.
        if (!container || container->saveOpenInfoKey.empty()) continue;
        bool open =
            SQLManager::GetInstance(parent.world())
                .db()
                .GetOPState(container->saveOpenInfoKey, level, scene, container->DefaultValue);
        child->setActive(open);
        // Scale is only ever set to zero here, so whatever shows the child later has to grow it
        // again.
        if (!open && shrinkHiddenPopups && container->isCanClose) child->setScale({0, 0, 0});
    }
}

}  // namespace game

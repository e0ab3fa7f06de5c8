#include "game/interact/panel_interact_links.h"

namespace game {

std::optional<ContainerVisibility> containerVisibility(const engine::Node&) {
    return std::nullopt;
}

}  // namespace game

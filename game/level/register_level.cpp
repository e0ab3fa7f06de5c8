/*
 * Registers emptyTapAnswer so that content can refer to it by that name.
 */
#include "game/level/register_level.h"

#include "engine/scene/component_registry.h"
#include "game/level/empty_tap_answer.h"

namespace game {

void registerLevelComponents(engine::ComponentRegistry& r) {
    r.add<emptyTapAnswer>("emptyTapAnswer");
}

}  // namespace game

#pragma once

#include "game/lint/step_model.h"

namespace engine {
class World;
}

namespace game::lint {

// Builds the steps of case `level` from its panels under "game<level>/scene/" (built from the
// content without waking anything). A case starts in the panel of its default scene.
CaseModel buildCaseModel(engine::World& world, int level);

}  // namespace game::lint

#include "game/lint/case_check.h"

#include "game/lint/case_graph.h"
#include "game/lint/solvability.h"

namespace game::lint {

Findings checkCase(engine::World& world, int level) {
    return checkSolvability(buildCaseModel(world, level));
}

}  // namespace game::lint

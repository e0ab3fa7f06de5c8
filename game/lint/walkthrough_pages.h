#pragma once

#include "game/lint/finding.h"
#include "game/lint/step_model.h"

namespace engine {
class World;
}

namespace game::lint {

// Every walkthrough page a step marks done needs its text in every language (a "Data/config"
// row) and its picture "help/<case>/<page>", or one per language ("_cn", "_jp", "_en").
Findings checkWalkthroughPages(engine::World& world, const CaseModel& model, int level);

}  // namespace game::lint

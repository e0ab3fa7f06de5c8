#pragma once

#include "game/lint/finding.h"
#include "game/lint/step_model.h"

namespace engine {
class World;
}

namespace game::lint {

// Every walkthrough page a step marks done needs its text in every language (a "Data/config"
// row) and its picture "help/<case>/<page>", or one per language ("_cn", "_jp", "_en"). In a
// whole case (`wholeCase`: not a few rooms on their own) every page up to the highest row must
// be finished by some step.
Findings checkWalkthroughPages(engine::World& world, const CaseModel& model, int level,
                               bool wholeCase);

}  // namespace game::lint

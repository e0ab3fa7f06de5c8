#pragma once

#include "game/lint/finding.h"
#include "game/lint/step_model.h"

namespace game::lint {

// Whether the case can be finished: steps nothing leads to, items used more often than they are
// given, endings that cannot be reached, and states of play from which no ending can be reached
// any more.
Findings checkSolvability(const CaseModel& model);

}  // namespace game::lint

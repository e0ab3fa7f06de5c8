#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "game/lint/play_state.h"
#include "game/lint/step_model.h"

namespace game::lint {

// Steps that give only what no other step minds losing: taking one early never closes a way, so
// the search takes them all at once and branches only on the others.
std::vector<bool> harmlessSteps(const CaseModel& model);

// Takes every harmless step that can be taken, until none can.
PlayState takeHarmless(const CaseModel& model, const std::vector<bool>& harmless, PlayState state);

// Every step that can be taken in some order, counting items as held once given.
std::set<std::string> everReachable(const CaseModel& model);

struct DeadEnd {
    std::vector<std::string> path;  // the steps that lead there (harmless ones left out)
};

struct SearchResult {
    bool complete = true;  // false when the state limit stopped it
    std::size_t states = 0;
    bool endingReachable = false;
    std::vector<DeadEnd> deadEnds;  // shortest first
};

SearchResult searchDeadEnds(const CaseModel& model, std::size_t maxStates);

}  // namespace game::lint

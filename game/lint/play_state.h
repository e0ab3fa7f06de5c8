#pragma once

#include <map>
#include <set>
#include <string>

#include "game/lint/step_model.h"

namespace game::lint {

// One state of play as the check sees it: the facts that hold and the items held, with uses.
struct PlayState {
    std::set<std::string> facts;
    std::map<std::string, int> items;

    std::string key() const;
};

// The panels a player can open in `state`.
std::set<std::string> reachablePanels(const CaseModel& model, const PlayState& state);

bool canTake(const Step& step, const PlayState& state, const std::set<std::string>& panels);
PlayState take(const Step& step, const PlayState& state);

}  // namespace game::lint

#pragma once

#include <vector>

#include "game/lint/panel_tree.h"
#include "game/lint/step_model.h"

namespace game {
class baseGuizi;
}

namespace game::lint {

// What the completion of `c` gives and takes, from its fields, added to `step`. `openFirst`
// replaces its first object to open (a choice's option object); pass c.openObj.get() otherwise.
void addCompletionEffects(Step& step, const baseGuizi& c, const engine::Node* openFirst,
                          const std::vector<PanelTree>& panels, int level);

// The sub-goals and flags the condition of `c` needs (empty without `isCheck`).
void addConditionNeeds(Step& step, const baseGuizi& c, int level);

}  // namespace game::lint

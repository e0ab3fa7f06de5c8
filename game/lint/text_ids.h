#pragma once

#include <string>
#include <vector>

#include "game/lint/finding.h"
#include "game/lint/step_model.h"

namespace engine {
class World;
}

namespace game::lint {

// Every text the content asks for by id (labels, dialogues, questions and their follow-ups, tips)
// or by name (the items of the case) that some language has no row for, and every text of the
// tables that has a Simplified Chinese row and no Traditional Chinese one.
Findings checkTextIds(engine::World& world, const CaseModel& model);

// One text of the tables, for the font check.
struct TableText {
    std::string where;  // "Data/talkInfo row 4"
    std::string text;
};
std::vector<TableText> tableTexts(engine::World& world);

}  // namespace game::lint

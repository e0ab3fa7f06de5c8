#include "game/lint/case_check.h"

#include "game/lint/case_graph.h"
#include "game/lint/solvability.h"
#include "game/lint/text_ids.h"
#include "game/lint/walkthrough_pages.h"

namespace game::lint {

Findings checkCase(engine::World& world, int level) {
    CaseModel model = buildCaseModel(world, level);
    Findings out = checkSolvability(model);
    Findings pages = checkWalkthroughPages(world, model, level);
    out.insert(out.end(), pages.begin(), pages.end());
    Findings texts = checkTextIds(world, model);
    out.insert(out.end(), texts.begin(), texts.end());
    return out;
}

}  // namespace game::lint

#include "game/lint/case_check.h"

#include <string>

#include "engine/resources/resources.h"
#include "engine/scene/world.h"

#include "game/lint/case_graph.h"
#include "game/lint/solvability.h"
#include "game/lint/text_ids.h"
#include "game/lint/walkthrough_pages.h"

namespace game::lint {

namespace {

bool hasPanel(engine::World& world, int level, const std::string& panel) {
    return world.resources().exists("game" + std::to_string(level) + "/scene/" + panel, {".json"});
}

}  // namespace

Findings checkCase(engine::World& world, int level) {
    CaseModel model = buildCaseModel(world, level);
    Findings out;
    const bool wholeCase = hasPanel(world, level, model.startPanel);
    // A content folder holding a few rooms (a worked example, a room being written) has no start
    // panel: its steps are linted, but whether a whole case can be finished is not its question.
    if (wholeCase)
        out = checkSolvability(model);
    else
        out.push_back({Finding::Level::Note, "no start panel " + model.startPanel +
                                                 ": rooms on their own, solvability not checked"});
    Findings pages = checkWalkthroughPages(world, model, level, wholeCase);
    out.insert(out.end(), pages.begin(), pages.end());
    Findings texts = checkTextIds(world, model);
    out.insert(out.end(), texts.begin(), texts.end());
    return out;
}

}  // namespace game::lint

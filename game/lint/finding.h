#pragma once

#include <string>
#include <vector>

namespace game::lint {

// One line of the case check: a problem fails the lint, a note only informs, and a gap is work
// the content still has to do (a text some language lacks): listed, not failed on.
struct Finding {
    enum class Level { Note, Gap, Problem };
    Level level = Level::Problem;
    std::string text;
};

using Findings = std::vector<Finding>;

}  // namespace game::lint

#pragma once

#include <string>
#include <vector>

namespace game::lint {

// One line of the case check: a problem fails the lint, a note only informs.
struct Finding {
    enum class Level { Note, Problem };
    Level level = Level::Problem;
    std::string text;
};

using Findings = std::vector<Finding>;

}  // namespace game::lint

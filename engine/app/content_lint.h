#pragma once

#include <string>
#include <vector>

namespace engine {

class World;

struct LintReport {
    int files = 0;
    std::vector<std::string> problems;  // one line each, naming the file
};

// Builds every scene and template under the content root (without waking anything) and reports
// what a content author got wrong: unknown component types, fields and keys, bad values, node
// references that name no node, and pictures, fonts or sound clips that do not exist.
LintReport lintContent(World& world);

}  // namespace engine

#pragma once

#include <string>
#include <vector>

namespace engine {

class World;

struct LintReport {
    int files = 0;
    std::vector<std::string> problems;  // one line each, naming the file
    // Tap targets smaller than a finger, "file: node path" each (also among the problems).
    std::vector<std::string> smallTargets;
};

// Builds every scene and template under the content root (without waking anything) and reports
// what a content author got wrong: unknown component types, fields and keys, bad values, node
// references that name no node, pictures, fonts or sound clips that do not exist, and tap
// targets under 44 x 44 canvas points. A tap target is a node that catches the pointer and has
// a button or a name that `config/lint.json` lists under "tapTargetNames" (a trailing "*"
// matches any end); "minTapTarget" changes the size.
LintReport lintContent(World& world);

// Moves the small targets named in `accepted` ("file: node path" lines) out of the problems;
// returns the accepted lines that no longer name a small target.
std::vector<std::string> acceptSmallTargets(LintReport& report,
                                            const std::vector<std::string>& accepted);

}  // namespace engine

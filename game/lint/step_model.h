#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace game::lint {

// What the solvability check knows of a case: the steps a player can take, each with what it
// needs and what it gives. Facts are plain strings:
//   "vis:<panel>/<node path>"  a node that can be shown or hidden is visible
//   "goal:<level>,<scene>,<n>" a sub-goal is done
//   "flag:valueKey<n>"         an answer flag is set
//   "event:<name>"             a story event is recorded
//   "put:<step>:<item>"        an item lies in a placement target
//   "done:<step>"              a step has been taken (each is taken once)
// A panel is reachable when a chain of visible links (scene buttons, scene-loading triggers) leads
// to it from the case's first panel.
struct Step {
    std::string id;    // "<panel>/<node path> (<type>)", unique within the case
    std::string file;  // the panel's content file, for reports
    std::string panel;
    std::string kind;  // the component's type name
    bool ending = false;

    std::vector<std::string> needs;       // facts
    std::map<std::string, int> consumes;  // items used up, with their number
    std::set<std::string> needsItems;     // items that must be held but stay
    std::vector<std::string> gives;
    std::vector<std::string> removes;
    std::map<std::string, int> givesItems;  // items with their uses
    std::vector<std::string> usesMaybe;     // items used up if held (completion's own consumption)
    bool impossible = false;                // needs a node that nothing ever shows
    // A pickup: an item name is taken once per case, so a second picture of it gives nothing.
    bool takesOnce = false;
    int helpPage = 0;  // the walkthrough page its completion marks done
};

// A way from one panel to another that shows while its node is visible.
struct Link {
    std::string from;
    std::string to;
    std::vector<std::string> needs;  // visibility facts of the node and its parents
    std::string where;               // for reports
};

struct CaseModel {
    std::string startPanel;
    std::set<std::string> alwaysReachable;  // panels opened from the bar (item close-ups)
    std::vector<Step> steps;
    std::vector<Link> links;
    std::set<std::string> initialFacts;
    std::set<std::string> notModelled;  // component types whose own rule is not checked
    std::vector<std::string> problems;  // found while building (a reference to a missing node)
};

}  // namespace game::lint

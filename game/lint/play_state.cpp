/*
 * Works out what can be done in one state of play and which state follows from it. reachablePanels
 * follows the links that show, canTake tests a step against facts, items and that panel set, and
 * take returns a changed copy. The panel set is a snapshot, so a caller has to compute it again
 * once the facts change. key turns a state into text by which the search recognises equal states.
 */
#include "game/lint/play_state.h"

#include <vector>

namespace game::lint {

namespace {

// A need has three forms: "panel:x" asks the reachable set, "!x" holds while fact x is absent, and
// anything else must be a fact.
bool holds(const std::string& need, const PlayState& state, const std::set<std::string>& panels) {
    if (need.rfind("panel:", 0) == 0) return panels.count(need.substr(6)) > 0;
    if (!need.empty() && need[0] == '!') return state.facts.count(need.substr(1)) == 0;
    return state.facts.count(need) > 0;
}

bool linkShows(const Link& link, const PlayState& state) {
    for (const auto& f : link.needs)
        if (!state.facts.count(f)) return false;
    return true;
}

}  // namespace

std::string PlayState::key() const {
    std::string k;
    for (const auto& f : facts)
        k += f + '\n';
    // Without the separator the fact "a=1" and the item a with one use would give the same key.
    k += '\x01';
    for (const auto& [name, uses] : items)
        k += name + '=' + std::to_string(uses) + '\n';
    return k;
}

std::set<std::string> reachablePanels(const CaseModel& model, const PlayState& state) {
    std::set<std::string> panels = model.alwaysReachable;
    panels.insert(model.startPanel);
    std::vector<std::string> todo(panels.begin(), panels.end());
    while (!todo.empty()) {
        std::string from = todo.back();
        todo.pop_back();
        // insert reports true for a new panel alone, so links that run in a circle do not loop
        // forever.
        for (const auto& link : model.links)
            if (link.from == from && linkShows(link, state) && panels.insert(link.to).second)
                todo.push_back(link.to);
    }
    return panels;
}

bool canTake(const Step& step, const PlayState& state, const std::set<std::string>& panels) {
    // take adds no "done:" fact by itself; it has to be among the step's gives for this test to
    // work.
    if (step.impossible || state.facts.count("done:" + step.id)) return false;
    for (const auto& need : step.needs)
        if (!holds(need, state, panels)) return false;
    for (const auto& item : step.needsItems)
        if (!state.items.count(item)) return false;
    for (const auto& [item, n] : step.consumes) {
        auto it = state.items.find(item);
        if (it == state.items.end() || it->second < n) return false;
    }
    return true;
}

PlayState take(const Step& step, const PlayState& state) {
    PlayState next = state;
    for (const auto& f : step.gives)
        next.facts.insert(f);
    // Removal comes after giving, so a fact listed in both ends up absent.
    for (const auto& f : step.removes)
        next.facts.erase(f);
    auto use = [&](const std::string& item, int n) {
        auto it = next.items.find(item);
        if (it == next.items.end()) return;
        it->second -= n;
        // A used-up item must leave the map, because canTake checks needsItems by presence and not
        // by count.
        if (it->second <= 0) next.items.erase(it);
    };
    for (const auto& [item, n] : step.consumes)
        use(item, n);
    for (const auto& item : step.usesMaybe)
        use(item, 1);
    for (const auto& [item, n] : step.givesItems) {
        // The first pickup records "taken:<item>"; a later step giving the same item fails to
        // insert it and gets no uses.
        if (step.takesOnce && !next.facts.insert("taken:" + item).second) continue;
        next.items[item] += n;
    }
    return next;
}

}  // namespace game::lint

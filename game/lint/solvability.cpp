/*
 * Turns a case model into a list of problems and notes about whether the case can be finished.
 * checkSolvability copies the problems the model already carries, then adds those of a relaxed
 * reachability test, an item count, a test for an ending and a bounded search through the states
 * of play. The checks share only the model and the growing list, so their order decides nothing
 * but the order of the report.
 */
#include "game/lint/solvability.h"

#include <algorithm>
#include <map>

#include "game/lint/solvability_search.h"

namespace game::lint {

namespace {

// Several times what the bundled case needs (about 6,500 states once its questionings branch,
// under two seconds); past it the dead-end search says it stopped.
constexpr std::size_t kMaxStates = 40000;
constexpr std::size_t kDeadEndsShown = 5;

Finding problem(std::string text) {
    return {Finding::Level::Problem, std::move(text)};
}
Finding note(std::string text) {
    return {Finding::Level::Note, std::move(text)};
}

std::string where(const Step& s) {
    return s.file + ": " + s.id;
}

// `reached` comes from everReachable, which ignores negated needs and the using up of items. A
// step missing from it cannot be taken in any order, while a step found in it may still be blocked
// in real play.
void unreachableSteps(const CaseModel& model, const std::set<std::string>& reached, Findings& out) {
    for (const auto& s : model.steps)
        if (!reached.count(s.id))
            out.push_back(
                problem(where(s) + (s.ending ? ": this ending cannot be reached"
                                             : ": this step cannot be reached from the start")));
}

// Compares totals over the whole case, whatever the order of steps. Two pickups marked takesOnce
// that give 1 and 2 uses of a key count as 2, the larger one; two ordinary steps giving the same
// count as 3.
void itemBalance(const CaseModel& model, Findings& out) {
    std::map<std::string, int> given, used;
    std::map<std::string, int> picked;  // an item lying in several places is taken from one
    for (const auto& s : model.steps) {
        if (s.impossible) continue;
        for (const auto& [item, n] : s.givesItems) {
            if (!s.takesOnce)
                given[item] += n;
            else
                picked[item] = std::max(picked[item], n);
        }
        for (const auto& [item, n] : s.consumes)
            used[item] += n;
    }
    for (const auto& [item, n] : picked)
        given[item] += n;
    // An item that no step gives gets a zero entry here, so it is reported as given 0 times.
    for (const auto& [item, n] : used)
        if (n > given[item])
            out.push_back(problem("item '" + item + "' is used up in " + std::to_string(n) +
                                  " places but given " + std::to_string(given[item]) + " times"));
}

void endings(const CaseModel& model, Findings& out) {
    bool any = false;
    for (const auto& s : model.steps) {
        any = any || s.ending;
    }
    if (!any)
        out.push_back(problem("the case has no ending (gameOver or a button that finishes it)"));
}

void deadEnds(const CaseModel& model, Findings& out) {
    SearchResult r = searchDeadEnds(model, kMaxStates);
    // Once states have been dropped, a way to an ending may run through one of them, so nothing is
    // concluded about dead ends.
    if (!r.complete) {
        out.push_back(note("the search for dead ends stopped after " + std::to_string(r.states) +
                           " states of play"));
        return;
    }
    out.push_back(note("case " + model.startPanel +
                       " onwards: " + std::to_string(model.steps.size()) + " steps, " +
                       std::to_string(r.states) + " states of play searched for dead ends"));
    // A case with no ending at all is already reported by endings, so it gets no second problem
    // here.
    bool hasEnding = false;
    for (const auto& s : model.steps)
        hasEnding = hasEnding || s.ending;
    if (hasEnding && !r.endingReachable) {
        out.push_back(problem("no order of steps from the start reaches an ending"));
        return;
    }
    // The path is never empty: dead ends are collected only when the start itself can reach an
    // ending, so at least one step leads to each.
    for (std::size_t i = 0; i < r.deadEnds.size() && i < kDeadEndsShown; ++i) {
        std::string path;
        for (const auto& step : r.deadEnds[i].path)
            path += (path.empty() ? "" : ", then ") + step;
        out.push_back(problem("dead end: after " + path + ", the ending can no longer be reached"));
    }
    // With 8 dead ends, five are spelled out and this line counts the other 3.
    if (r.deadEnds.size() > kDeadEndsShown)
        out.push_back(
            problem(std::to_string(r.deadEnds.size() - kDeadEndsShown) + " more dead ends"));
}

}  // namespace

Findings checkSolvability(const CaseModel& model) {
    Findings out;
    for (const auto& p : model.problems)
        out.push_back(problem(p));
    const std::set<std::string> reached = everReachable(model);
    unreachableSteps(model, reached, out);
    itemBalance(model, out);
    endings(model, out);
    deadEnds(model, out);
    for (const auto& kind : model.notModelled)
        out.push_back(note("not modelled: " + kind +
                           " (its own rule is not checked; its completion counts as one tap)"));
    return out;
}

}  // namespace game::lint

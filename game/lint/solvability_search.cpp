/*
 * Explores the states a case can get into, breadth first, and finds those from which no ending can
 * be reached any more. harmlessSteps picks the steps to take at once, takeHarmless applies them
 * until the state settles, and searchDeadEnds branches on the rest, so each state it stores is
 * already settled. A backward pass over the recorded moves then marks the states that still lead
 * to an ending. everReachable stands apart: it grows a single state and never branches.
 */
#include "game/lint/solvability_search.h"

#include <deque>
#include <map>

namespace game::lint {

namespace {

// An ending shows only through its "done:" fact, so an ending step has to list that fact in its
// gives.
bool endingTaken(const CaseModel& model, const PlayState& state) {
    for (const auto& s : model.steps)
        if (s.ending && state.facts.count("done:" + s.id)) return true;
    return false;
}

PlayState startState(const CaseModel& model) {
    PlayState start;
    start.facts = model.initialFacts;
    return start;
}

}  // namespace

std::vector<bool> harmlessSteps(const CaseModel& model) {
    std::map<std::string, std::size_t> minded;  // fact -> steps and links that need it
    std::set<std::string> negated;
    for (const auto& s : model.steps)
        for (const auto& n : s.needs) {
            if (!n.empty() && n[0] == '!')
                negated.insert(n.substr(1));
            else
                ++minded[n];
        }
    for (const auto& l : model.links)
        for (const auto& n : l.needs)
            ++minded[n];
    std::vector<bool> harmless;
    for (const auto& s : model.steps) {
        // Steps that use up items compete for them with other steps, so they are left to the
        // branching.
        bool ok = s.consumes.empty() && s.usesMaybe.empty();
        for (const auto& f : s.removes) {
            // Removing a fact is harmless when no one but the step itself needs it. If one other
            // step needs it too, minded is 2 and own is 1, and the step is refused; with the step
            // alone it is 1 against 1 and passes.
            std::size_t own = 0;
            for (const auto& n : s.needs)
                own += n == f;
            ok = ok && minded[f] <= own;
        }
        // Giving a fact that some step needs absent could close that step. Facts starting with
        // "put:" are exempt from this test.
        for (const auto& f : s.gives)
            ok = ok && (!negated.count(f) || f.rfind("put:", 0) == 0);
        // The answers line up with model.steps by index, and the callers read them that way.
        harmless.push_back(ok);
    }
    return harmless;
}

PlayState takeHarmless(const CaseModel& model, const std::vector<bool>& harmless, PlayState state) {
    // Another round is needed because a later step may open an earlier one. It settles as steps
    // give their own "done:" facts, which canTake then refuses.
    for (bool changed = true; changed;) {
        changed = false;
        std::set<std::string> panels = reachablePanels(model, state);
        for (std::size_t i = 0; i < model.steps.size(); ++i) {
            if (!harmless[i] || !canTake(model.steps[i], state, panels)) continue;
            state = take(model.steps[i], state);
            // The step may have shown or hidden links, so the old panel set no longer fits the
            // state.
            panels = reachablePanels(model, state);
            changed = true;
        }
    }
    return state;
}

std::set<std::string> everReachable(const CaseModel& model) {
    // Facts only grow and items never run out: what can be taken at all, in the best order.
    PlayState state = startState(model);
    std::set<std::string> taken;
    for (bool changed = true; changed;) {
        changed = false;
        std::set<std::string> panels = reachablePanels(model, state);
        for (const auto& s : model.steps) {
            if (taken.count(s.id)) continue;
            // Facts are never removed here, so a need "!x" would fail for good once x is given,
            // even if another order could meet it. Such needs are dropped.
            Step relaxed = s;
            relaxed.needs.clear();
            for (const auto& n : s.needs)
                if (n.empty() || n[0] != '!') relaxed.needs.push_back(n);
            if (!canTake(relaxed, state, panels)) continue;
            taken.insert(s.id);
            for (const auto& f : s.gives)
                state.facts.insert(f);
            // The real number of uses is ignored; 1 << 20 (1,048,576) stands for a supply that
            // does not run out.
            for (const auto& [item, n] : s.givesItems)
                state.items[item] = 1 << 20;
            panels = reachablePanels(model, state);
            changed = true;
        }
    }
    return taken;
}

SearchResult searchDeadEnds(const CaseModel& model, std::size_t maxStates) {
    SearchResult result;
    const std::vector<bool> harmless = harmlessSteps(model);
    // One settled state: the node and step that first led to it, and the nodes its own steps lead
    // to. The start is its own parent, at index 0.
    struct Node {
        PlayState state;
        std::size_t parent;
        std::string via;
        std::vector<std::size_t> next;
        bool ending;
    };
    std::vector<Node> nodes;
    // Maps a state's key to its position in nodes; the two grow together. Nodes are addressed by
    // position because push_back may move them in memory.
    std::map<std::string, std::size_t> index;
    PlayState start = takeHarmless(model, harmless, startState(model));
    index[start.key()] = 0;
    nodes.push_back({start, 0, "", {}, endingTaken(model, start)});
    std::deque<std::size_t> todo{0};
    while (!todo.empty()) {
        std::size_t at = todo.front();
        todo.pop_front();
        if (nodes[at].ending) continue;  // the case is over
        std::set<std::string> panels = reachablePanels(model, nodes[at].state);
        for (std::size_t i = 0; i < model.steps.size(); ++i) {
            if (harmless[i] || !canTake(model.steps[i], nodes[at].state, panels)) continue;
            PlayState next = takeHarmless(model, harmless, take(model.steps[i], nodes[at].state));
            std::string key = next.key();
            auto found = index.find(key);
            if (found == index.end()) {
                // At the limit new states are dropped, yet the queue is still worked off and moves
                // to known states are still recorded.
                if (nodes.size() >= maxStates) {
                    result.complete = false;
                    continue;
                }
                found = index.emplace(key, nodes.size()).first;
                // This has to be computed before the push_back below moves `next` away.
                bool ending = endingTaken(model, next);
                nodes.push_back({std::move(next), at, model.steps[i].id, {}, ending});
                todo.push_back(found->second);
            }
            nodes[at].next.push_back(found->second);
        }
    }
    result.states = nodes.size();
    // States from which an ending can be reached, found backwards from the endings.
    std::vector<bool> good(nodes.size(), false);
    // Each pass carries "good" from followers back to the states before them. Repeating until
    // nothing changes also copes with moves that form a circle.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (good[i]) continue;
            bool g = nodes[i].ending;
            for (std::size_t n : nodes[i].next)
                g = g || good[n];
            if (g) good[i] = changed = true;
        }
    }
    result.endingReachable = good[0];
    // This leaves deadEnds empty, and past this point the start is known to be good.
    if (!result.complete || !result.endingReachable) return result;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (good[i]) continue;
        // Only the first state of each dead branch: its followers are dead ends for its reason.
        if (!good[nodes[i].parent]) continue;
        DeadEnd dead;
        // Walks the parents back to the start and inserts at the front, so the path reads
        // forwards. Breadth-first order makes it a shortest one, counted in branching steps.
        for (std::size_t at = i; at != 0; at = nodes[at].parent)
            dead.path.insert(dead.path.begin(), nodes[at].via);
        result.deadEnds.push_back(std::move(dead));
    }
    return result;
}

}  // namespace game::lint

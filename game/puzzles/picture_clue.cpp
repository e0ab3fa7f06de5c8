/*
 * Shows one object out of a list, chosen by the random index kept under a name, when the component
 * starts.
 */
#include "game/puzzles/picture_clue.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/puzzles/puzzle_pieces.h"

namespace game {

void randomChange::describe(engine::Fields& f) {
    f("allRandom", allRandom);
    f("randomName", randomName);
}

void randomChange::start() {
    if (allRandom.empty()) {
        log().warn(node().name(), ": randomChange has no objects in allRandom");
        return;
    }
    std::size_t index = std::size_t(randomIndex(*this, randomName, allRandom.size()));
    // Hiding comes first, so an object listed twice still ends up visible when it is the chosen
    // one.
    for (auto& object : allRandom)
        if (object) object->setActive(false);
    if (allRandom[index]) allRandom[index]->setActive(true);
}

}  // namespace game

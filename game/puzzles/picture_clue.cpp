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
    int index = randomIndex(*this, randomName);
    if (index < 0 || std::size_t(index) >= allRandom.size()) {
        log().warn(node().name(), ": ", randomName, " is ", index, " but allRandom has ",
                   allRandom.size(), " objects; the first is shown");
        index = 0;
    }
    for (auto& object : allRandom)
        if (object) object->setActive(false);
    if (!allRandom.empty() && allRandom[std::size_t(index)])
        allRandom[std::size_t(index)]->setActive(true);
}

}  // namespace game

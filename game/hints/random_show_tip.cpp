/*
 * Hides the listed objects first and then activates one, so none left active in the content shows
 * beside the pick.
 */
#include "game/hints/random_show_tip.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace game {

void randomShowTip::describe(engine::Fields& f) {
    f("items", items);
}

void randomShowTip::start() {
    for (auto& item : items)
        if (item) item->setActive(false);
    if (items.empty()) return;  // nothing to show
    const int count = int(items.size());
    // A single item skips the draw, whose range would be empty.
    const int index = count == 1 ? 0 : world().random().range(0, count - 1);
    if (items[std::size_t(index)]) items[std::size_t(index)]->setActive(true);
}

}  // namespace game

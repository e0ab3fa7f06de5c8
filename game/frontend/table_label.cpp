/*
 * Looks up a label's words by id when it starts and writes them into the object's Text; without a
 * Text there is no lookup.
 */
#include "game/frontend/table_label.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/data/table_readers.h"

namespace game {

void tableLabel::start() {
    auto* text = node().get<engine::Text>();
    if (!text) return;
    if (std::string words = otherInfo::getInfo(world(), textId); !words.empty())
        text->setText(std::move(words));
}

}  // namespace game

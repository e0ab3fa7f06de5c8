#include "game/frontend/table_label.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/data/table_readers.h"

namespace game {

void tableLabel::start() {
    if (auto* text = node().get<engine::Text>()) text->setText(otherInfo::getInfo(world(), textId));
}

}  // namespace game

/*
 * Fills a text line each time it is enabled: established() chooses between two text ids, and the
 * chosen text goes to the Text component on the same node. Progress made while the line stays
 * enabled shows at the next onEnable().
 */
#include "game/story/event_text.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/data/table_readers.h"
#include "game/data/world_tables.h"
#include "game/story/show_xiong_shou.h"

namespace game {

void showEventText::describe(engine::Fields& f) {
    f("eventName", eventName);
    f("pageIndex", pageIndex);
    f("knownId", knownId);
    f("unknownId", unknownId);
}

bool showEventText::established() {
    // A page takes precedence: with pageIndex set, eventName is not looked at.
    if (pageIndex != 0) return showXiongShou::pageIsOK(world(), pageIndex);
    return !eventName.empty() && GameManager::GetInstance(world()).GetEventIsOk(eventName);
}

void showEventText::onEnable() {
    // Such a line is still filled: established() is false for it, so it gets the text of
    // unknownId.
    if (pageIndex == 0 && eventName.empty())
        log().warn("showEventText ", node().path(), " watches neither an event nor a page");
    auto* text = node().get<engine::Text>();
    if (!text) {
        log().warn("showEventText on ", node().path(), " has no text");
        return;
    }
    const std::int32_t id = established() ? knownId : unknownId;
    if (id == 0) {
        text->setText("");
        return;
    }
    loadWorldTable(world(), TableId::OtherInfo);
    text->setText(otherInfo::getInfo(world(), id));
}

}  // namespace game

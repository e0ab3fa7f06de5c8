/*
 * Finds, fills and fades the picture and text of a tip panel, skipping a part that is absent, and
 * empties the facade's tip slot for a panel on its way out.
 */
#include "game/hints/tip_banner.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "game/core/game_manager.h"

namespace game {

void TipBanner::find(engine::Node& panel) {
    talk = panel.find("info");
    talkImage = talk ? talk->get<engine::Image>() : nullptr;
    engine::Node* text = panel.find("info/Text");
    talkText = text ? text->get<engine::Text>() : nullptr;
    if (!talkImage || !talkText)
        panel.world().log().warn("tip panel '", panel.path(), "' lacks info or info/Text");
}

void TipBanner::setText(const std::string& text) {
    if (talkText) talkText->setText(text);
}

void TipBanner::fade(engine::World& world, float alpha, float seconds, std::function<void()> done) {
    // Without a picture there is no tween to end, so done runs at once; the tip panels destroy
    // themselves in it and would otherwise stay up.
    if (!talkImage) {
        if (done) done();
        return;
    }
    auto tween = world.tweens().fade(talkImage.get(), alpha, seconds);
    // Only the picture's tween carries done, so it runs once although two fades start.
    if (done) tween.onKill(std::move(done));
    // The words go with their banner rather than hanging in the air while it fades.
    if (talkText) world.tweens().fade(talkText.get(), alpha, seconds);
}

void releaseTipSlot(engine::Node& panel) {
    auto& slot = GameManager::statics(panel.world()).tipPanelOBJ;
    // The slot may already hold another panel, which must stay registered.
    if (slot.get() == &panel) slot = {};
}

}  // namespace game

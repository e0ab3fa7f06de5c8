#pragma once

#include <functional>

#include "engine/scene/node_ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// The banner both tip panels show: the child "info" with its picture and the text "info/Text".
struct TipBanner {
    engine::NodeRef talk;
    engine::Ref<engine::Image> talkImage;
    engine::Ref<engine::Text> talkText;

    // Finds the children below `panel`; a missing one is reported and skipped.
    void find(engine::Node& panel);
    void setText(const std::string& text);
    // Fades the banner picture to `alpha`; `done` runs when the fade ends or is cut short.
    void fade(engine::World& world, float alpha, float seconds, std::function<void()> done = {});
};

// Puts `panel` out of the facade's tip slot, so the next request opens a fresh panel instead of
// one that is fading away.
void releaseTipSlot(engine::Node& panel);

}  // namespace game

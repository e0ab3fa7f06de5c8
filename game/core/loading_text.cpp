#include "game/core/loading_text.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace game {

namespace {
constexpr const char* kDots = ".....";
constexpr int kDotCount = 5;
constexpr float kTypingSeconds = 1.0f;
}  // namespace

void loadingText::start() {
    tt = get<engine::Text>();
    restart();
}

// Typed frame by frame here until the engine has a text tween.
void loadingText::update(float dt) {
    if (!tt) return;
    elapsed_ += dt;
    if (elapsed_ >= kTypingSeconds) {
        restart();
        return;
    }
    tt->visibleChars = std::min(kDotCount, int(elapsed_ / kTypingSeconds * kDotCount + 0.5f));
}

void loadingText::restart() {
    elapsed_ = 0;
    if (!tt) return;
    tt->setText(kDots);
    tt->visibleChars = 0;
}

}  // namespace game

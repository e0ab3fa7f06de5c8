/*
 * Offers the game's invitation text to the system's share function and shows whether it was taken.
 * The result label starts hidden and appears after the first attempt; the panel stays open, so the
 * player can try again until close is tapped.
 */
#include "game/frontend/share_panel.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/data/table_readers.h"
#include "game/frontend/frontend_settings.h"

namespace game {

namespace {
constexpr float kCloseSeconds = 0.3f;
}

void sharePanel::awake() {
    texts.apply(world());
    engine::Node& self = node();
    root = self.find("root");
    copy_btn = self.find("root/copy");
    close_btn = self.find("root/close");
    done = self.find("root/done");
    frontend::setShown(done, false);
    frontend::popOpen(root.get(), false);
    frontend::onTap(this, copy_btn.get(), &sharePanel::Click);
    frontend::onTap(this, close_btn.get(), &sharePanel::Click);
}

// Joins the table text and the page with one space, added only when both exist: an empty text
// gives the page alone, an empty page the text alone.
std::string sharePanel::shareText() {
    std::string text = otherInfo::getInfo(world(), shareTextId);
    const std::string& page = frontend::frontendSettings(world()).sharePage;
    if (!page.empty()) text += (text.empty() ? "" : " ") + page;
    return text;
}

void sharePanel::Click(engine::Node* button) {
    // Blocks both buttons while the panel shrinks.
    if (closing_) return;
    playButtonSound(world());
    engine::NodeRef b(button);
    if (b == close_btn) {
        closing_ = true;
        frontend::shrinkAndDestroy(world(), root.get(), node(), kCloseSeconds);
        return;
    }
    if (b != copy_btn) return;
    engine::Platform* platform = world().platform();
    // A missing platform counts as a failure, so the player still sees the failed text.
    const bool passed = platform && platform->shareText(shareText());
    if (!passed) log().warn("sharePanel: the system did not take the invitation");
    frontend::setTableText(world(), done.get(), passed ? doneTextId : failedTextId);
    frontend::setShown(done, true);
}

}  // namespace game

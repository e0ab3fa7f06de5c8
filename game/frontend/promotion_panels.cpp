/*
 * Runs the promotion screens and the trigger that waits for one of them. The trigger asks
 * GameManager for the in-game promotion and completes itself from the callback, which InAdPanel
 * fires on closing. The list panel builds one entry per icon held by MoreGameManager and stores
 * the icon key as a node name, so a tap needs only the node to find its address.
 */
#include "game/frontend/promotion_panels.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/frontend/frontend_settings.h"
#include "game/frontend/frontend_ui.h"
#include "game/frontend/more_game_manager.h"

namespace game {

namespace {
constexpr float kCloseSeconds = 0.4f;
}

void InAdPanel::awake() {
    urls = frontend::frontendSettings(world()).inAdPages;
    for (const engine::NodeRef& t : trList)
        frontend::setShown(t, false);
    frontend::onTap(this, node().find("close"), &InAdPanel::Click);
    frontend::onTap(this, &node(), &InAdPanel::Click);
}

// Index and callback are stored even when no picture matches, so the panel can still be closed and
// still reports back to its caller.
void InAdPanel::showAD(int i, std::function<void()> a) {
    index = i;
    cb = std::move(a);
    if (i >= 0 && std::size_t(i) < trList.size())
        frontend::setShown(trList[std::size_t(i)], true);
    else
        log().warn("InAdPanel: no promotion ", i);
}

void InAdPanel::Click(engine::Node* go) {
    // The handler serves both the panel's own node and its "close" child; only a tap on the panel
    // itself asks for the page.
    close(go == &node());
}

void InAdPanel::close(bool openPage) {
    // Only the first tap counts: a second one would open the page again and request another
    // destroy.
    if (closed_) return;
    closed_ = true;
    if (openPage) {
        if (index >= 0 && std::size_t(index) < urls.size()) {
            if (world().platform()) world().platform()->openUrl(urls[std::size_t(index)], log());
        } else {
            log().warn("InAdPanel: no address for promotion ", index);
        }
    }
    world().destroy(&node());
    // The callback is moved into a local first, so the call does not run out of the panel's own
    // field.
    if (auto done = std::move(cb)) done();
}

void showInAdPanel::onEnable() {
    baseGuizi::onEnable();
    if (completed()) return;
    GameManager& core = GameManager::GetInstance(world());
    if (!GameManager::statics(world()).AHOW_IN_AD) {
        onOpen();
        return;
    }
    // The promotion may outlast this trigger, so the callback holds a Ref and does nothing once
    // the trigger is gone.
    engine::Ref<showInAdPanel> self(this);
    core.showInAD(index, [self] {
        if (self) self->onOpen();
    });
}

void moreGamePanel::awake() {
    engine::Node& n = node();
    root = n.find("root");
    itemClone = n.find("root/item");
    Content = root ? root->find("Scroll View/Viewport/Content") : nullptr;
    close_btn1 = n.find("root/close");
    TitleText = n.find("root/biaoti");
    frontend::popOpen(root.get(), false);
    frontend::onTap(this, close_btn1.get(), &moreGamePanel::close);
    frontend::setTableText(world(), TitleText.get(), titleId);
    initGameList();
}

void moreGamePanel::initGameList() {
    if (!itemClone || !Content) return;
    MoreGameManager& games = MoreGameManager::GetInstance(world());
    frontend::setShown(itemClone, false);
    const int count = int(games.iconInfo.size());
    int placed = 0;
    // Keys are tried one past the icon count because the list leaves out this game's own entry,
    // which can leave one gap: with keys 1, 2 and 4 the count is 3 and the loop must reach 4.
    for (int k = 1; k <= count + 1; ++k) {
        auto icon = games.iconInfo.find(k);
        if (icon == games.iconInfo.end()) continue;
        engine::Node* entry = world().instantiate(*itemClone, Content.get());
        if (!entry) continue;
        engine::Node* image = entry->find("Image");
        if (!image) continue;
        if (auto* picture = image->get<engine::Image>()) picture->sprite = icon->second;
        frontend::setTableText(world(), image->find("goto/Text"), gotoId);
        // Click and Click1 read this name back as the icon key for openGame, so it must stay the
        // bare number.
        image->setName(std::to_string(k));
        entry->setName("item" + std::to_string(k));  // one path per entry
        frontend::onTap(this, image, &moreGamePanel::Click, "ButtononClick");
        frontend::onTap(this, image->find("goto"), &moreGamePanel::Click1, "ButtononClick");
        // Entries are centred around x = 0 by placed order, not by key: three icons land at -620,
        // 0 and 620.
        entry->setPosition(kEntryWidth * (float(placed) - float(count - 1) / 2), 0);
        entry->setActive(true);
        ++placed;
    }
    const engine::Vec2 size = Content->size();
    Content->setSize({kEntryWidth * float(games.urlList.size()), size.y});
}

void moreGamePanel::Click(engine::Node* image) {
    if (image) MoreGameManager::GetInstance(world()).openGame(image->name());
}

void moreGamePanel::Click1(engine::Node* gotoButton) {
    // The "goto" button is a child of the image, and the key is the image's name, hence the step
    // up to the parent.
    if (gotoButton && gotoButton->parent())
        MoreGameManager::GetInstance(world()).openGame(gotoButton->parent()->name());
}

void moreGamePanel::close(engine::Node*) {
    if (closing_) return;
    closing_ = true;
    playButtonSound(world());
    frontend::shrinkAndDestroy(world(), root.get(), node(), kCloseSeconds);
}

void MoreGame::start() {
    node().setActive(false);
}

void MoreGame::OpenUrl() {
    if (world().platform()) world().platform()->openUrl(url, log());
}

}  // namespace game

#include "game/hints/walkthrough_page.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/orvo_ad_manager.h"
#include "game/data/table_readers.h"

namespace game {

namespace {
void setText(engine::Node* node, const std::string& value) {
    if (auto* text = node ? node->get<engine::Text>() : nullptr) text->setText(value);
}
}  // namespace

std::string WalkthroughPageView::picturePath(int level, int page) {
    return "help/" + std::to_string(level) + "/" + std::to_string(page);
}

bool WalkthroughPageView::pictureExists(engine::World& world, int level, int page) {
    return world.resources().picture(picturePath(level, page)).has_value();
}

void WalkthroughPageView::draw(engine::World& world, int level, int page, int position, int count) {
    if (jdRoot && jdRoot->childCount() > 0)
        setText(jdRoot->child(0), std::to_string(position) + "/" + std::to_string(count));
    if (!pictureExists(world, level, page)) {
        world.log().warn("没有找到资源 ", picturePath(level, page));
        return;
    }
    if (item1) {
        if (auto* image = item1->get<engine::Image>()) image->sprite = picturePath(level, page);
        item1->setActive(true);
    }
    setText(pageInfoText.get(), readTipData::getInfo(world, level, page));
}

void showWalkthroughBanner(engine::World& world) {
    Ads::OrvoADManager::GetInstance(world).ShowBanner();
}

void hideWalkthroughBanner(engine::World& world) {
    Ads::OrvoADManager::GetInstance(world).HideBanner();
}

}  // namespace game

/*
 * Draws one walkthrough page into nodes supplied by the panel that owns the view. The picture path
 * is built from level and page, then narrowed to a language variant when the resources hold one.
 * Existence checks and drawing share that lookup, so a page that is reported to exist is one that
 * can be drawn.
 */
#include "game/hints/walkthrough_page.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/orvo_ad_manager.h"
#include "game/data/language.h"
#include "game/data/table_readers.h"
#include "game/data/world_tables.h"

namespace game {

namespace {
void setText(engine::Node* node, const std::string& value) {
    if (auto* text = node ? node->get<engine::Text>() : nullptr) text->setText(value);
}
}  // namespace

std::string WalkthroughPageView::picturePath(int level, int page) {
    return "help/" + std::to_string(level) + "/" + std::to_string(page);
}

std::string WalkthroughPageView::pictureFor(engine::World& world, int level, int page) {
    // A page whose picture shows words has a variant per language group ("_cn", "_jp", "_en").
    const std::string plain = picturePath(level, page);
    // For level 3, page 2 and a variant name of "cn", "help/3/2_cn" is tried first and "help/3/2"
    // second.
    const std::string variant = plain + "_" + std::string(uiVariantName(currentLanguage(world)));
    if (world.resources().picture(variant)) return variant;
    return world.resources().picture(plain) ? plain : std::string();
}

bool WalkthroughPageView::pictureExists(engine::World& world, int level, int page) {
    return !pictureFor(world, level, page).empty();
}

void WalkthroughPageView::draw(engine::World& world, int level, int page, int position, int count) {
    // The counter is written before the picture is looked up, so it moves on even when the page
    // has no picture.
    if (jdRoot && jdRoot->childCount() > 0)
        setText(jdRoot->child(0), std::to_string(position) + "/" + std::to_string(count));
    const std::string picture = pictureFor(world, level, page);
    if (picture.empty()) {
        world.log().warn("没有找到资源 ", picturePath(level, page));
        return;
    }
    // From here on the page has a picture, so picture and text change together.
    if (item1) {
        if (auto* image = item1->get<engine::Image>()) image->sprite = picture;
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

#pragma once

#include <string>

#include "engine/scene/node_ref.h"

namespace engine {
class World;
}

namespace game {

// What both walkthrough panels draw for a page: the counter "n/max" (first child of `jdRoot`),
// the picture "help/<case>/<page>" in `item1` and the page's text.
struct WalkthroughPageView {
    engine::NodeRef item1, jdRoot, pageInfoText;

    static std::string picturePath(int level, int page);
    // The picture shown for a page in the current language; "" when there is none.
    static std::string pictureFor(engine::World& world, int level, int page);
    static bool pictureExists(engine::World& world, int level, int page);
    // Draws page `page` with the counter reading `position`/`count`. A missing picture is logged
    // ("没有找到资源") and leaves the picture and text on show.
    void draw(engine::World& world, int level, int page, int position, int count);
};

// The banner advert that shows while a walkthrough panel is enabled.
void showWalkthroughBanner(engine::World& world);
void hideWalkthroughBanner(engine::World& world);

}  // namespace game

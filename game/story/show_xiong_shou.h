#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class World;
}

namespace game {

// Shows its first child, each time it is enabled, only when every event of its evidence page
// is recorded.
class showXiongShou : public engine::Component {
  public:
    static constexpr int kPages = 7;

    void describe(engine::Fields& f) override;
    void onEnable() override;

    bool check();
    // Whether every event of page `page` (1 to 7) holds a non-zero value; false for any other.
    static bool pageIsOK(engine::World& world, int page);
    // The events of page `page` (1 to 7), in order; none for any other.
    static std::vector<std::string> pageEvents(int page);
    static bool page1IsOK(engine::World& world) { return pageIsOK(world, 1); }
    static bool page2IsOK(engine::World& world) { return pageIsOK(world, 2); }
    static bool page3IsOK(engine::World& world) { return pageIsOK(world, 3); }
    static bool page4IsOK(engine::World& world) { return pageIsOK(world, 4); }
    static bool page5IsOK(engine::World& world) { return pageIsOK(world, 5); }
    static bool page6IsOK(engine::World& world) { return pageIsOK(world, 6); }
    static bool page7IsOK(engine::World& world) { return pageIsOK(world, 7); }

    std::int32_t pageIndex = 0;
};

}  // namespace game

#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "game/interact/base_guizi.h"
#include "game/interact/pickup_steps.h"

namespace game {

// One or two items lying in a close-up: a tap takes an item into the bar and records it as
// taken, so it never shows again in this level; when all are taken the container completes,
// after its sliding part (a drawer, a lid) has moved back.
class GetItem_op : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    void Click(engine::Node* go);
    void check(const std::string& itemName);
    void heid();
    void doHeid(int timerId, const engine::MessageArg& userdata);

    std::array<PickupSlot, 2> items;  // item1, showItemGet1, GetItemName1, ... item2UseTimes
    int itemCount = 0;                // 0 counts as 1
    bool move = false;
    engine::Vec3 endPositing;
    std::string destoryItemName;
    std::string itemPathInscene;
    bool AotoGetItem1 = false;

  private:
};

}  // namespace game

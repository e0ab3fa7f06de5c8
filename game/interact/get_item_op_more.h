#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "game/interact/base_guizi.h"
#include "game/interact/pickup_steps.h"

namespace game {

// Up to three items lying in a close-up, one use each; otherwise as GetItem_op.
class GetItem_op_more : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    void Click(engine::Node* go);
    void check(const std::string& itemName);
    void heid();
    void doHeid(int timerId, const engine::MessageArg& userdata);

    std::array<PickupSlot, 3> items;  // item1, showItemGet1, ..., GetItemName1, ...
    int itemCount = 0;                // 0 counts as 1
    bool move = false;
    engine::Vec3 endPositing;
    std::string destoryItemName;
    std::string itemPathInscene;

  private:
};

}  // namespace game

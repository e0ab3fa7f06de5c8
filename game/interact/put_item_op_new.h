#pragma once

#include <string>

#include "engine/core/signal.h"
#include "game/interact/base_guizi.h"

namespace game {

// A target that takes every item whose name contains `useItems` ("key" takes key1 and key2),
// completes at once and ignores taps with any other item or none.
class putItem_op_new : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    void Click(engine::Node* go);
    bool accepts(const std::string& item) const;

    engine::NodeRef click_btn;
    std::string useItems;
    std::string callUseItemMethod;
    bool keepItem = false;  // 不销毁道具
    bool isOver = false;
    engine::Signal<> cantOPEvent;
    int itemCount = 0;  // carried in the scene data only

  private:
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/signal.h"
#include "game/interact/base_guizi.h"

namespace game {

// A target that takes either of two items and completes at once; the item used decides which
// object its completion opens.
class putItem_op_2C1 : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    void Click(engine::Node* go);
    bool checkIsOk();

    engine::NodeRef click_btn;
    engine::NodeRef itemRoot;
    std::string useItem1;
    std::string useItem2;
    engine::NodeRef overShowOBJ1;
    engine::NodeRef overShowOBJ2;
    std::string callUseItemMethod;
    bool keepItem = false;  // 不销毁道具
    bool isOver = false;
    engine::Signal<> cantOPEvent;
    engine::Signal<> clickEvent;
    engine::NodeRef noNothingToPutOBJ;

  private:
    void firstEnable();
    void place(const std::string& item);
};

}  // namespace game

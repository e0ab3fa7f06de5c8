#pragma once

#include <array>
#include <string>

#include "engine/core/signal.h"
#include "game/interact/base_guizi.h"
#include "game/interact/item_choice.h"

namespace game {

// A target that takes one of three items, shows nothing and completes at once, opening what the
// item used names; the item is put in the preference store.
class putItem_op_3 : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    void Click(engine::Node* go);

    engine::NodeRef click_btn;
    std::array<ItemChoice, 3> choices;  // useItem1, Overed_Dont_Open_guizi1, ...
    std::string callUseItemMethod;
    bool keepItem = false;  // 不销毁道具
    bool isOver = false;
    engine::Signal<> cantOPEvent;
    engine::Signal<> clickEvent;
    engine::NodeRef noNothingToPutOBJ;

  private:
};

}  // namespace game

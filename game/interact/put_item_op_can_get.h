#pragma once

#include <array>
#include <string>

#include "engine/core/signal.h"
#include "game/interact/base_guizi.h"

namespace game {

// A row of up to five slots that take items and give them back; it completes when the items
// in the slots, in order, read like `useItems`. The filling is saved as one sequence.
class putItem_op_canGet : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    // A tap on slot button "btn/<n>".
    void Click(engine::Node* go);
    // "a,null,c": per slot the name of its first shown picture, or "null" when it is empty.
    std::string sequence() const;

    std::array<engine::NodeRef, 5> click_btn;  // click_btn1 to 5
    engine::NodeRef itemRoot;
    std::string useItems;
    std::string callUseItemMethod;
    bool keepItem = false;  // 不销毁道具
    bool isOver = false;
    engine::Signal<> cantOPEvent;
    engine::Signal<> clickEvent;
    bool animPut = false;
    std::string saveCanGetPutOpIndex;
    int itemCount = 0;

  private:
    void restoreSlots();
    void takeBack(engine::Node& slot);
    void putInto(engine::Node& slot, const std::string& item);
    void saveSequence();
    int slotCount() const;
};

}  // namespace game

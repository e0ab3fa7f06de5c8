#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "game/interact/base_guizi.h"

namespace game {

// A combining panel: it opens around the item the player holds (closing at once when none is
// held), shows the pictures of that item and of the items already put, and completes when every
// picture shows.
class putItem_op_combItem : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void onEnable() override;
    void start() override;

    void Click(engine::Node* go);
    bool checkIsOk();
    // Whether showing `picture` (an item in flight) will complete it.
    bool completesOnceShown(const engine::Node* picture);
    void op11(int timerId, const engine::MessageArg& userdata);

    engine::NodeRef click_btn;
    engine::NodeRef itemRoot;
    std::string useItems;
    std::string callUseItemMethod;
    bool keepItem = false;  // 不销毁道具
    bool isOver = false;
    engine::Signal<> cantOPEvent;
    engine::Signal<> clickEvent;
    bool putFlyAnim = false;
    bool animPut = false;
    engine::NodeRef noNothingToPutOBJ;
    std::vector<std::string> useList;
    bool init = false;

  private:
    void showAroundHeldItem();
};

}  // namespace game

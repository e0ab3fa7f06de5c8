#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "game/interact/base_guizi.h"

namespace game {

// A target that accepts items of the inventory bar: each accepted item shows its picture under
// "itemRoot" and is saved as put; the container completes when every picture shows.
class putItem_op : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    void Click(engine::Node* go);
    bool checkIsOk();
    // Whether showing `picture` (an item in flight) will complete it.
    bool completesOnceShown(const engine::Node* picture);
    void op11(int timerId, const engine::MessageArg& userdata);
    void over(int timerId, const engine::MessageArg& userdata);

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

  private:
    void firstEnable();
};

}  // namespace game

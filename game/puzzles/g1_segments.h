#pragma once

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Five switches "btn1" ... "btn5" that light and darken the segments "root/1" ... "root/5";
// solved with every segment lit. "reStartBtn" darkens them all.
class g1_ : public baseGuizi {
  public:
    void onEnable() override;

    void Click(engine::Node* go);
    void reStartClick(engine::Node* go);

    engine::NodeRef root;
    engine::NodeRef reStartBtn;

  private:
    void setUp();
    void show(int segment, bool shown);

    bool isInit_ = false;
};

}  // namespace game

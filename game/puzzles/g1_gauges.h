#pragma once

#include <array>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Three buttons "btn1" ... "btn3" that fill and empty three gauges "root1" ... "root3" of six
// units each; solved when the gauges read 4, 2 and 4. Every showing and "reStart" set 2, 5, 4.
class g1_btnClickGame : public baseGuizi {
  public:
    void onEnable() override;

    void Click(engine::Node* go);
    void reStartClick(engine::Node* go);

    std::array<engine::NodeRef, 3> root;
    engine::NodeRef reStartBtn;
    std::int32_t start1 = 2, start2 = 5, start3 = 4;
    bool isInit = false;

  private:
    void setUp();
    void setValues(std::int32_t a, std::int32_t b, std::int32_t c);
};

}  // namespace game

#pragma once

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// The plainest container: a tap on its "click" child completes it when its condition holds.
class open_guizi : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    void Click(engine::Node* go);

    engine::NodeRef clickBtn;
    bool heidByClickBtn = false;  // hide "click" once completed
    bool isBtnClick = false;      // listen to the Button's click instead of the pointer click
    engine::NodeRef noNothingToPutOBJ;
};

}  // namespace game

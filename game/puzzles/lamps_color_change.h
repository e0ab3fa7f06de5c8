#pragma once

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Each time it is shown, fades `changeImage` and `spr` from `startValue` to `EndValue` over
// `time` seconds; its completion is saved at once and shown when the fades have ended.
class colorChange : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void onEnable() override;

    engine::NodeRef changeImage;
    engine::NodeRef spr;
    float startValue = 0;
    float EndValue = 1;
    float time = 1;

  private:
    bool fade(engine::Node* picture);
    void fadeEnded();

    int fading_ = 0;
};

}  // namespace game

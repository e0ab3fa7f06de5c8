#pragma once

#include <vector>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// A knob "1" that turns by `jiaodu` degrees a tap and lights the first `arr[step]` lamps of
// "lightRoot"; it completes whenever it stands at step 9.
class g1_s1_zhuananniu : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void onEnable() override;

    void Click(engine::Node* go);

    engine::NodeRef btn1;
    engine::NodeRef lightRoot;
    std::int32_t star1 = 0;
    float jiaodu = 30;
    std::vector<int> arr{0, 7, 3, 2, 1, 0, 7, 5, 4, 2, 3, 6};

  private:
    void setUp();
    int litAt(std::int32_t step) const;

    bool isInit_ = false;
};

}  // namespace game

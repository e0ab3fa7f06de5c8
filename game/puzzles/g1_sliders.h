#pragma once

#include <vector>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Slider knobs `btns` chosen by a tap (each shows its first child as a highlight) and moved a
// notch at a time by "lift_btn" and "right_btn"; "change_btn" shows the next of `images`. Solved
// when a slider move leaves the sliders at 0, 4 and 1 with the seventh picture shown.
class g1_s23_xiaoGame : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void onEnable() override;

    void selectSlider(engine::Node* go);
    void leftClick(engine::Node* go);
    void rightClick(engine::Node* go);
    void changeClick(engine::Node* go);

    std::vector<engine::NodeRef> btns;
    std::vector<engine::NodeRef> images;
    std::vector<int> max;
    std::vector<int> curValues;
    std::vector<float> StartPositions;
    engine::NodeRef changeBtn;
    engine::NodeRef leftBtn;
    engine::NodeRef rightBtn;
    engine::NodeRef seleTr;
    std::int32_t showIndex = 0;

  private:
    void setUp();
    void move(int by);
    int selected() const;
    void highlight(engine::Node* knob, bool shown);
    void showPicture(std::int32_t index);
    float xFor(std::size_t slider) const;
    void test();

    bool isInit_ = false;
};

}  // namespace game

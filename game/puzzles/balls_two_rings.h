#pragma once

#include <vector>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Balls on two rings: "btn/1" and "btn/3" turn the left and the right ring by one place, "btn/2"
// swaps the left ring's fourth ball with the right ring's first. Solved when every ball stands on
// the place it is named by: left slot i on marker i + 1, right slot i on marker i + 7.
class g5_game_qiu : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void onEnable() override;

    void Click(engine::Node* tr);

    std::vector<engine::NodeRef> zuoTrRoot;  // left ring, in slot order
    std::vector<engine::NodeRef> youTrRoot;  // right ring
    engine::NodeRef posRoot;                 // "pos"
    engine::NodeRef btn1, btn2, btn3;
    bool isOver = false;
    bool isInit = false;

  private:
    void setUp();
    void placeAll(float seconds);
    void place(const std::vector<engine::NodeRef>& ring, int firstMarker, float seconds);
    bool turn(std::vector<engine::NodeRef>& ring, int firstMarker);
    bool exchange();
    bool solved() const;
    engine::Node* marker(int number) const;
};

}  // namespace game

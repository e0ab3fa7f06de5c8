#pragma once

#include <string>
#include <vector>

#include "game/interact/base_guizi.h"

namespace game {

// A tap-sequence puzzle: the digit buttons "0" ... "9" must be tapped in the order of
// `Answerstr` ("3,1,4"). A wrong digit restarts the sequence and does not count as a new first
// digit; the last right digit completes the container when its condition holds.
class click_by_one_by : public baseGuizi {
  public:
    click_by_one_by();
    void describe(engine::Fields& f) override;
    void awake() override;
    void start() override;
    void onEnable() override;

    void Click1(engine::Node* button);
    // False on a wrong digit and on the last one (so the sequence starts over either way).
    bool check(int digit);
    void init();

    std::string Answerstr;
    std::vector<int> st;
    int index = 0;
    bool isOver = false;

  protected:
    // What a press does before the checks; the moving variant lifts the button.
    virtual void pressed(engine::Node& /*button*/) {}
    void resetUnlessSolved();
};

// The same puzzle whose buttons bob up and back on every press; enabling it only resets the
// sequence.
class click_by_one_by_move : public click_by_one_by {
  public:
    static constexpr float kUpY = 98;
    static constexpr float kDownY = -21;
    static constexpr float kMoveSeconds = 0.2f;

    void onEnable() override;

  protected:
    void pressed(engine::Node& button) override;
};

}  // namespace game

#pragma once

#include <array>
#include <string>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"
#include "game/puzzles/g1_entry_sequence.h"

namespace game {

// Three knobs "btn/1" ... "btn/3" that turn by 30 degrees and enter their number, and digit keys
// "4" ... "9", "0" (all forward their taps with "Click1"); solved by `Answerstr`. A wrong or a
// last entry snaps the knobs back; so do "rstartBtn" and every showing while unsolved.
class click_by_one_by_r_g1 : public baseGuizi {
  public:
    click_by_one_by_r_g1();
    void describe(engine::Fields& f) override;
    void onEnable() override;

    void Click1(engine::Node* go);
    void restartClick(engine::Node* go);

    std::string Answerstr;
    EntrySequence entry;
    std::array<engine::NodeRef, 3> btn;  // the knobs
    std::array<int, 3> star{};           // knob steps of 30 degrees
    engine::NodeRef rstartBtn;
    bool isOver = false;

  private:
    void setUp();
    void reset();
    void test(const std::string& key);

    bool isInit_ = false;
};

}  // namespace game

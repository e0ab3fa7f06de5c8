#pragma once

#include <string>
#include <vector>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"
#include "game/puzzles/g1_entry_sequence.h"

namespace game {

// A dial of digit keys "0" ... "9" (they forward their taps with "Click1") and a pointer "item";
// solved by the digits of the variant of `Answerstrs` the installation drew ("rundom_numb").
// "reStart" starts the entry over.
class click_by_one_by_g1_czs : public baseGuizi {
  public:
    click_by_one_by_g1_czs();
    void describe(engine::Fields& f) override;
    void onEnable() override;

    void Click1(engine::Node* go);
    void reStartClick(engine::Node* go);

    std::vector<std::string> Answerstrs;
    std::string Answerstr;
    EntrySequence entry;
    engine::NodeRef item;
    engine::NodeRef reStart;
    bool isOver = false;
    bool isInit = false;

  private:
    void setUp();
};

}  // namespace game

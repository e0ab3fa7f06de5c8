#pragma once

#include <string>
#include <vector>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Lamps under "dianLiangRoot", each toggled by a key of the same name (the keys forward their
// taps with "Click1"); solved when exactly the lamps of `Answerstr`, or of `Answerstr1` when that
// is set, are lit.
class change_color_g5 : public baseGuizi {
  public:
    change_color_g5();
    void describe(engine::Fields& f) override;
    void onEnable() override;

    void Click1(engine::Node* go);

    engine::NodeRef LightRoot;
    std::string Answerstr;
    std::string Answerstr1;
    std::vector<std::string> st;
    std::vector<std::string> st1;
    bool isPass = false;

  private:
    void setUp();
    bool matches(const std::vector<std::string>& answer) const;

    bool isSetUp_ = false;
};

}  // namespace game

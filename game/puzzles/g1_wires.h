#pragma once

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Four left terminals "btn/1" ... "btn/4" and four right ones "btn2/1" ... "btn2/4" (all forward
// their taps with "Click1"): a left terminal is chosen, then a free right one wires it. Solved
// when left 1, 2, 3, 4 are wired to right 2, 3, 1, 4 and to nothing else. "reStart" unwires all.
class g1_jiedianxian : public baseGuizi {
  public:
    g1_jiedianxian();
    void onEnable() override;

    void Click1(engine::Node* go);
    void reStartClick(engine::Node* go);

    engine::NodeRef btnRoot;   // "btn"
    engine::NodeRef btn2Root;  // "btn2"
    engine::NodeRef seleRoot;  // "sele"
    engine::NodeRef linkRoot;  // "link"
    engine::NodeRef linkBool;  // "linkBool"
    engine::NodeRef cur_seleTr;
    engine::NodeRef reStart;
    bool Over = false;

  private:
    void setUp();
    void selectLeft(engine::Node* terminal);
    void wireRight(engine::Node* terminal);
    void dropSelection();
    engine::Node* wire(const std::string& left, const std::string& right) const;
    bool solved() const;

    bool isInit_ = false;
};

}  // namespace game

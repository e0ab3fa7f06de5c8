#pragma once

#include <string>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// A keypad: each key (a btnClick or btnClick_c two levels below the lock) types its own name;
// once the typed code is as long as `Answerstr` it opens the lock or is wiped. "ReSetBtn" wipes
// it, and so does every showing.
class jisuanqiPassWord : public baseGuizi {
  public:
    jisuanqiPassWord();
    void describe(engine::Fields& f) override;
    void start() override;
    void onEnable() override;

    void Click(engine::Node* tr);   // "ReSetBtn"
    void Click1(engine::Node* go);  // a key
    void check();

    std::string Answerstr;
    std::string cur_numb;
    engine::NodeRef showText;  // "InputText"
    engine::NodeRef ReSetBtn;
    bool isOver = false;

  private:
    void clear();
    void display();
};

}  // namespace game

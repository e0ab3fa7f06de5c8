#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace engine {
class Text;
}

namespace game {

// A combination lock of digit wheels "1" ... "8", each showing its digit in its "Text" child; a
// tap turns a wheel one digit up. Opens as soon as wheels 1 ... btnCount show a1 ... and the
// container's condition holds. Shown again, every wheel starts from 0.
class inputNumbPassWord : public baseGuizi {
  public:
    static constexpr int kWheels = 8;

    void describe(engine::Fields& f) override;
    void start() override;
    void onEnable() override;

    void Click(engine::Node* tr);
    void check();
    void success();

    int btnCount = 0;
    std::array<std::string, kWheels + 1> a;  // [1..8]: a1 ... a8
    std::array<engine::NodeRef, kWheels + 1> btn;
    std::array<engine::NodeRef, kWheels + 1> text;  // the wheels' "Text" children
    bool isOver = false;
    bool isInit = false;

  protected:
    // The wheels the code tests: btnCount within 1 ... 8.
    int wheelsTested() const;

  private:
    engine::Text* digitText(int wheel) const;
};

// The wheel lock whose code is the variant of `ans` that "rundom_numb_1" chooses, the index the
// matching clue shows.
class inputNumbPassWord_random : public inputNumbPassWord {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    std::vector<std::string> ans;
};

}  // namespace game

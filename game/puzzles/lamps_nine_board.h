#pragma once

#include <array>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Nine lamps in three rows: a key lights or darkens its lamp and the lamps beside, above and
// below it; solved with every lamp lit but the centre. A tap on the board's own background
// closes it, solved or not; each time it is shown again every lamp is off.
class change_color_9gge : public baseGuizi {
  public:
    void onEnable() override;

    void Click(engine::Node* tr);
    void Click1(engine::Node* tr);

    // Lamps are numbered 1 ... 9 row by row; lit when the lit picture shows.
    bool lit(int lamp) const;

    std::array<engine::NodeRef, 10> btn;  // [1..9]: "btnRoot/1" ... "btnRoot/9"
    engine::NodeRef LightRoot;            // "dianLiangRoot"
    engine::NodeRef extinctRoot;          // "ximieRoot " (the name ends in a space)
    engine::NodeRef Mask;
    bool isInit = false;
    bool isPass = false;

  private:
    void setUp();
    void allOff();
    void popIn();
    void toggle(int lamp);
    bool solved() const;
};

}  // namespace game

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Pieces "1" ... "9" that each turn by `jiaodu` degrees a tap, back to 0 at a full turn; solved
// when pieces 1 ... btnCount are at the steps a1 ....
class pic_ro : public baseGuizi {
  public:
    static constexpr int kMaxPieces = 9;
    static constexpr float kTurnSeconds = 0.2f;

    void describe(engine::Fields& f) override;
    void start() override;

    void Click(engine::Node* tr);
    void check();

    std::array<engine::NodeRef, kMaxPieces + 1> btn;  // [1..9]
    float jiaodu = 0;
    std::array<int, kMaxPieces + 1> star{};  // [1..9]: star1 ... star9, the current steps
    std::array<int, kMaxPieces + 1> a{};     // [1..9]: a1 ... a9, the target steps
    int btnCount = 0;
    bool isOver = false;

  protected:
    virtual int pieceCount() const { return kMaxPieces; }
    void turnTo(int piece, float seconds);
};

// Six pieces and a reset button "rstartBtn" that turns pieces 1 to 3 back to step 0.
class pic_ro_g1 : public pic_ro {
  public:
    void start() override;
    void resetClick(engine::Node* tr);

    engine::NodeRef rstartBtn;

  protected:
    int pieceCount() const override { return 6; }
};

// As pic_ro_g1, its targets the variant of `ans` that "rundom_numb_1" chooses.
class pic_ro_g2 : public pic_ro_g1 {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    std::vector<std::string> ans;
};

}  // namespace game

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Cells "1" ... "9", each with pictures "1" ... MAXImage; a tap shows a cell's next picture,
// after the last the first. Solved when cells 1 ... btnCount show a1 .... Shown again before it
// is solved, every cell starts from its starting picture.
class Change_picture_op : public baseGuizi {
  public:
    static constexpr int kCells = 9;

    void describe(engine::Fields& f) override;
    void start() override;
    void onEnable() override;

    void Click(engine::Node* tr);
    void check();

    std::array<engine::NodeRef, kCells + 1> item_btn;  // [1..9]
    int MAXImage = 0;
    std::array<int, kCells + 1> start_{};  // [1..9]: start1 ... start9
    std::array<int, kCells + 1> lock{};    // [1..9]: lock1 ... lock9
    std::array<int, kCells + 1> a{};       // [1..9]: a1 ... a9
    int btnCount = 0;
    bool isOpen = false;
    bool isInit = false;

  private:
    void showStartingPictures();
    void showPicture(int cell);
};

// The same, its targets the variant of `ans` that "rundom_numb_1" chooses.
class Change_picture_op_random : public Change_picture_op {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    std::vector<std::string> ans;
};

}  // namespace game

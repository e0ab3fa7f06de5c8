#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// A board of up to sixteen cells "1" ... "16": any two tiles swap; solved when every cell shows
// the tile its entry of `ansStr` names (0, or no entry, accepts any tile). The test runs only
// after a swap.
class pingtuOP : public baseGuizi {
  public:
    static constexpr int kCells = 16;

    void describe(engine::Fields& f) override;
    void start() override;

    void Click(engine::Node* tr);
    void check();
    // The tile cell `cell` (1 ... 16) must show; 0 accepts any.
    int expectedTile(int cell) const;

    std::array<engine::NodeRef, kCells + 1> btn;  // [1..16]
    std::array<int, kCells + 1> numb{};           // [1..16]
    std::string ansStr;
    std::vector<int> ansArray;
    int maxBtn = kCells;
    engine::NodeRef seleOBJ;

  protected:
    // The tiles the cells start with, cell by cell.
    virtual void dealTiles();
    // Whether a tap on `tapped` while `selected` is chosen swaps them; when not, the selection
    // has already moved.
    virtual bool swapsWith(int selected, int tapped);

    int cellNumber(const engine::Node* cell) const;
    void select(engine::Node* cell);
    void clearSelection();
    void redraw(engine::Node& child);

  private:
    void readTargets();
};

// The three-by-three board that starts scrambled; only neighbours swap.
class pingtuOP_1 : public pingtuOP {
  protected:
    void dealTiles() override;
    bool swapsWith(int selected, int tapped) override;
};

}  // namespace game

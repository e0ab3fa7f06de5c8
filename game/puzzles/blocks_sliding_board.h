#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace engine {
class Random;
}

namespace game {

// Nine cells read row by row from the top left; the gap is one of the nine numbers.
using BlockOrder = std::array<std::int32_t, 9>;

// Whether the blocks can be slid into 1 ... 9: leaving out the gap, the pairs standing in the
// wrong order are even in number.
bool blockOrderSolvable(const BlockOrder& order, std::int32_t gap);

// A uniformly drawn order that is solvable and not already solved.
BlockOrder drawBlockOrder(engine::Random& random, std::int32_t gap);

// The three-by-three sliding block board: blocks "btnRoot/1" ... "btnRoot/9" forward their taps
// ("Click1"); the markers "posRoot/1" ... "posRoot/9" are the cells. A block next to the gap
// slides into it; the board completes when the blocks stand in order.
class slidingBlockBoard : public baseGuizi {
  public:
    using Grid = std::array<std::array<std::int32_t, 3>, 3>;

    slidingBlockBoard();
    void onEnable() override;

    void Click1(engine::Node* go);

    engine::NodeRef btnRoot;
    engine::NodeRef PosRoot;
    engine::Vec3 oldPos{};
    Grid list{};
    Grid btnList{};
    bool isInit = false;
    bool isOver = false;

  protected:
    virtual BlockOrder startingOrder() = 0;
    virtual std::int32_t gapNumber() const { return 9; }
    virtual float slideSeconds() const = 0;

  private:
    bool setUp();
    void init();
    void move1(engine::Node& block, int fromCell, int toCell);
    engine::Node* marker(std::int32_t number) const;
    engine::Node* block(std::int32_t number) const;
    bool solved() const;

    // Where the cells are, taken from the markers before anything moved: a marker or a block
    // still sliding is no guide to where a cell is.
    std::array<engine::Vec3, 9> cells_{};
    bool setUpFailed_ = false;
};

// Shuffled anew each time it is shown until solved.
class move_fk : public slidingBlockBoard {
  protected:
    BlockOrder startingOrder() override;
    float slideSeconds() const override { return 0.3f; }
};

// The same fixed start every time, with the gap on the block numbered `noneNumb` (0: 9).
class move_fk_g1 : public slidingBlockBoard {
  public:
    void describe(engine::Fields& f) override;

    std::int32_t noneNumb = 0;

  protected:
    BlockOrder startingOrder() override;
    std::int32_t gapNumber() const override;
    float slideSeconds() const override { return 0.1f; }
};

}  // namespace game

#pragma once

#include <array>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Pieces "op/1" ... "op/5" that slide back and forth along their local x axis through
// `levelCount` positions, one position a tap; solved when pieces 1 ... btnCount stand at ans1
// .... It pops in when shown and a tap on its background closes it.
class pic_R_L_move : public baseGuizi {
  public:
    static constexpr int kPieces = 5;
    static constexpr float kMoveSeconds = 0.3f;

    pic_R_L_move();
    void describe(engine::Fields& f) override;
    void start() override;
    void onEnable() override;

    // A tap on a piece moves it; on the puzzle's background it closes; on "Image" nothing.
    void Click1(engine::Node* go);
    // The index a piece takes from `index` on the next tap, turning `up` at either end.
    static int nextIndex(int index, bool& up, int levelCount);

    std::array<engine::NodeRef, kPieces + 1> item_btn;  // [1..5]
    int levelCount = 0;
    std::array<float, 5> targetPos{};       // targetPos1 ...: the coordinates of index 0, 1, ...
    std::array<int, kPieces + 1> lock{};    // [1..5]: lock1 ... lock5
    std::array<bool, kPieces + 1> up{};     // [1..5]: up1 ... up5
    std::array<int, kPieces + 1> ansPos{};  // [1..5]: ans1 ... ans5
    int btnCount = 0;
    bool isOpen = false;
    engine::NodeRef Mask, mask2, openRoot;

  protected:
    virtual int positionFields() const { return 4; }
    virtual bool vertical() const { return false; }
    virtual bool popsIn() const { return true; }
    // Moves piece k to its index and runs the win test.
    virtual void moveAndTest(int k, bool withSound);
    float coordinate(int index) const;
    bool solved() const;
    void place(int k);

  private:
    void close();
};

// The same on the local y axis with five positions; set-up moves are silent, the container's
// condition is consulted, and once open every tap is ignored.
class pic_UP_Down_move : public pic_R_L_move {
  public:
    void onEnable() override;

  protected:
    int positionFields() const override { return 5; }
    bool vertical() const override { return true; }
    bool popsIn() const override { return false; }
    void moveAndTest(int k, bool withSound) override;
};

}  // namespace game

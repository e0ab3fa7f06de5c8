#pragma once

#include <array>
#include <vector>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// A board of small slots "put/1" ... "put/21" and large slots "put_da/1" ... "put_da/13": the
// player moves pieces between empty slots of their size and places the new pieces "gzi/1_1" ...
// "gzi/1_6" (small) and "gzi/2_1" ... "gzi/2_4" (large), each once. Six shapes complete when their
// slots are all filled: their pieces go and the shape's picture under "ok" shows.
class pingtuOP_g1_kaimen : public baseGuizi {
  public:
    static constexpr int kSmallSlots = 21, kLargeSlots = 13, kNewSmall = 6, kNewLarge = 4;
    static constexpr int kShapes = 6;

    void start() override;

    void Click(engine::Node* tr);     // a small slot
    void Click_da(engine::Node* tr);  // a large slot
    void Clicknewgzi_xiao(engine::Node* tr);
    void Clicknewguanzi_da(engine::Node* tr);
    void checkOver();

    std::array<engine::NodeRef, kSmallSlots + 1> btn;         // [1..21]
    std::array<engine::NodeRef, kLargeSlots + 1> daBtn;       // [1..13]
    std::array<engine::NodeRef, kNewSmall + 1> newgzi_xiao;   // [1..6]
    std::array<engine::NodeRef, kNewLarge + 1> newguanzi_da;  // [1..4]
    engine::NodeRef okRoot;
    engine::NodeRef seleXiao, seleNewXiao, seleDA, seleNewDA;
    std::array<int, 17> numb{};  // [1..16]; set up but not played on this board

    static bool filled(const engine::Node* slot);

  private:
    // One size of slots with its two selections.
    struct Family {
        engine::NodeRef& slot;
        engine::NodeRef& newPiece;
    };
    void tapSlot(Family family, engine::Node* s);
    static void fill(engine::Node* slot, bool on);
    static void slotHighlight(engine::Node* slot, bool on);
    bool shapeDone(int shape) const;
};

}  // namespace game

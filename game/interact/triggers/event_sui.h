#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Fragment assembly: the pieces of a broken object are inventory items `ContainsName` + 1 ...
// `ContainsName` + `useItemCount`; "root" holds one hidden child per piece, named like its item.
// Opening the panel with a piece selected places it; once every piece lies in place they are
// used up, `GetItemName` is given from "key" and the container completes.
//
// Placed pieces are saved (as placed items of scene 0, where event panels keep their state), so a
// panel that was closed, rebuilt or restored after a restart keeps them.
class event_sui : public baseGuizi {
  public:
    event_sui();
    void describe(engine::Fields& f) override;
    void awake() override;
    void onEnable() override;

    void show();
    void check();
    void Click11(engine::Node* button);

    engine::NodeRef btn_return;
    std::string ContainsName;
    std::int32_t useItemCount = 0;
    std::string GetItemName;
    bool isOver = false;

  private:
    void restorePlacedPieces(engine::Node& root);
    void placeSelectedPiece(engine::Node& root);
    int pendingShow_ = 0;
};

}  // namespace game

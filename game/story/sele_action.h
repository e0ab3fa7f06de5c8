#pragma once

#include <cstdint>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// A container that asks a question each time it is enabled: the answer sets its flag, picks
// the object its completion shows, and completes it.
class seleAction : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void onEnable() override;

    void openGuizi(int index);

    std::int32_t SeleID = 0;
    engine::NodeRef seleA, seleB, seleC, seleD;
    std::int32_t seleA_int = 0, seleB_int = 0, seleC_int = 0, seleD_int = 0;

  private:
    void ask();

    engine::NodeRef asking_;  // the choice panel of the question still open
};

}  // namespace game

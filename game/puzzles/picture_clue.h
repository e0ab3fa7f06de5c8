#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// A clue with one object per variant: shows the one the random index under `randomName` chooses.
class randomChange : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    std::vector<engine::NodeRef> allRandom;
    std::string randomName;
};

}  // namespace game

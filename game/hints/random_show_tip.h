#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// Shows one object of `items`, drawn at random when it starts; the last one is never drawn
// unless it is the only one.
class randomShowTip : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    std::vector<engine::NodeRef> items;
};

}  // namespace game

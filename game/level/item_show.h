#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

// The item-view panel: the named item's icon enlarged, its name, and a close button that goes
// back to the panel below and lets the panel go, so the next look builds it afresh.
class itemShow : public engine::Component {
  public:
    itemShow();
    void awake() override;

    void showItem(const std::string& itemName);
    void close();

    std::string shownItem;
};

}  // namespace game

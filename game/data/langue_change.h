#pragma once

#include "engine/scene/component.h"

namespace game {

// Shows the language variant of a UI element: of its direct children, "cn", "jp" or "en" by the
// system language's group; "fh" and "Image" stay as they are, every other child is hidden.
class langue_change : public engine::Component {
  public:
    void start() override;
};

}  // namespace game

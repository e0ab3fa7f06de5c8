#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/node_ref.h"

namespace engine {

class World;

// For authors: an overlay at the bottom of the window describing the node under the pointer, its
// path, the script step that taps it, and its components with their field values.
class Inspector {
  public:
    explicit Inspector(World& world);
    ~Inspector();
    Inspector(const Inspector&) = delete;
    Inspector& operator=(const Inspector&) = delete;

    void toggle();
    bool shown() const { return shown_; }
    // Once a frame: follows the pointer while shown.
    void update();
    const std::string& text() const { return text_; }
    // "tap PATH" (or "tap X Y") for what is under the pointer, to paste into a play script.
    const std::string& tapStep() const { return step_; }

    static std::string describe(World& world, Vec2 p, std::string& step);

  private:
    void buildOverlay();

    World& world_;
    NodeRef overlay_;
    NodeRef label_;
    bool shown_ = false;
    std::string text_;
    std::string step_;
};

}  // namespace engine

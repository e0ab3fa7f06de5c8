#pragma once

#include <cstddef>

namespace engine {

class World;

// Runs the world's tweens once per frame.
class TweenManager {
  public:
    explicit TweenManager(World& world) : world_(world) {}
    void update(float dt, float unscaledDt);
    std::size_t count() const { return 0; }

  private:
    World& world_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

// A screen fade over the image of the object's first child; the object destroys itself when the
// fade is over. Each step fades to its alpha over its seconds, one after the other.
class screenFade : public engine::Component {
  public:
    struct Step {
        float alpha;
        float seconds;
    };
    void start() override;

  protected:
    virtual std::vector<Step> steps() const = 0;

  private:
    void runStep(std::size_t i);
};

class heiping : public screenFade {  // to black
  protected:
    std::vector<Step> steps() const override { return {{1, 2}}; }
};

class deadheiping : public screenFade {  // to black and back
  protected:
    std::vector<Step> steps() const override { return {{1, 2}, {0, 2}}; }
};

class lingping : public screenFade {  // from black
  protected:
    std::vector<Step> steps() const override { return {{0, 2}}; }
};

}  // namespace game

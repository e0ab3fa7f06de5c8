#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace tween_test {

// A headless world stepped at a fixed frame time, with one node to animate.
class TweenFixture : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.05f;

    TweenFixture() {
        log.setEcho(false);
        engine::registerEngineComponents(registry);
        node = world.createNode("box");
    }

    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            world.step(kDt);
    }
    // Whole frames only: pick times that are multiples of kDt.
    void runFor(double seconds) { runFrames(int(std::lround(seconds / kDt))); }

    engine::Log log;
    engine::Resources resources{SLEUTH_TEST_DATA_DIR, log};
    engine::ComponentRegistry registry;
    engine::World world{engine::Services{&log, &resources, &registry}, 1};
    engine::TweenManager& tweens = world.tweens();
    engine::Node* node = nullptr;
    std::vector<std::string> events;  // what the callbacks saw, in order
};

inline float wrapDegrees(float a) {
    float r = std::fmod(a, 360.0f);
    return r < 0 ? r + 360 : r;
}

}  // namespace tween_test

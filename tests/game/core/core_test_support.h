#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/platform/platform.h"
#include "engine/scene/component_registry.h"
#include "game/core/game_manager.h"
#include "game/register_components.h"
#include "support/recorder.h"
#include "support/test_game.h"

namespace core_test {

inline void registerAll(engine::ComponentRegistry& r) {
    game::registerComponents(r);
    test_support::registerTestComponents(r);
}

inline test_support::TestGame::Options options(const std::string& contentDir) {
    test_support::TestGame::Options o;
    o.contentDir = contentDir;
    o.registerComponents = registerAll;
    return o;
}

// A headless game on the bundled content.
inline test_support::TestGame::Options bundled() {
    return options(SLEUTH_CONTENT_DIR);
}

// Keeps the remote switch of a test on this machine: a closed local port refuses it at once.
inline void keepSwitchLocal(engine::World& world) {
    game::GameManager::statics(world).MoreGameURL = "http://127.0.0.1:9";
}

// The inverse of counting seconds from 1970 on the local clock.
inline engine::LocalDateTime localTimeAt(std::int64_t seconds) {
    std::int64_t days = seconds / 86400, rest = seconds % 86400;
    days += 719468;
    std::int64_t era = days / 146097;
    std::int64_t doe = days - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    engine::LocalDateTime t;
    t.day = int(doy - (153 * mp + 2) / 5 + 1);
    t.month = int(mp < 10 ? mp + 3 : mp - 9);
    t.year = int(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = int(rest / 3600);
    t.minute = int(rest / 60 % 60);
    t.second = int(rest % 60);
    return t;
}

// Moves the platform's local clock along with the frames, as a device's clock would.
class SteppedClock {
  public:
    SteppedClock(test_support::TestGame& game, std::int64_t start, float frameTime = 1.0f / 30)
        : game_(game), seconds_(double(start)), frameTime_(frameTime) {
        set();
    }
    void wait(float seconds) {
        int frames = int(std::ceil(seconds / frameTime_ - 1e-4f));
        for (int i = 0; i < frames; ++i) {
            seconds_ += frameTime_;
            set();
            game_.frames(1);
        }
    }

  private:
    void set() { game_.platform().setFixedTime(localTimeAt(std::int64_t(seconds_))); }
    test_support::TestGame& game_;
    double seconds_;
    float frameTime_;
};

}  // namespace core_test

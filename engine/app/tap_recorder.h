#pragma once

#include <map>
#include <ostream>
#include <string>

#include "engine/core/math.h"
#include "engine/input/event_system.h"
#include "engine/scene/node_ref.h"

namespace engine {

class World;

// Writes the taps a person makes as play-script steps, each with the wait before it, so that
// `--script` replays them. A tap is named by the node a script would tap for the same effect
// (the same hit testing and checks as a script's `tap PATH`), and by its canvas point only where
// no path reaches it. A press that ends in no click (released elsewhere, or dragged) is noted in
// a comment, not replayed. The back button is a `back` step.
class TapRecorder {
  public:
    // Hooks into the world's raw pointer input; `out` must outlive the recorder.
    TapRecorder(World& world, std::ostream& out);
    ~TapRecorder();
    TapRecorder(const TapRecorder&) = delete;
    TapRecorder& operator=(const TapRecorder&) = delete;

    // A step written as it is, first (a `warp` the run started with, a comment).
    void writeLine(const std::string& line);
    // The wait from the last tap to now, so a replay ends at the same moment.
    void finish();

    // The step a script would take to tap where `p` is now: "tap PATH" or "tap X Y".
    static std::string tapStep(World& world, Vec2 p);

  private:
    struct Press {
        Vec2 at;
        std::string step;
        double time = 0;
        NodeRef clickHandler;
        bool draggable = false;
        float farthest = 0;  // from `at`, over the moves of the press
    };
    void onRaw(EventSystem::Raw kind, Vec2 p, int id);
    void writeWaitUntil(double time);

    World& world_;
    std::ostream& out_;
    std::map<int, Press> presses_;
    double last_ = 0;  // unscaled time of the last step written
    bool finished_ = false;
};

}  // namespace engine

#pragma once

#include <fstream>
#include <memory>

#include "app/command_line.h"
#include "engine/app/tap_recorder.h"

namespace engine {
class Runtime;
class ScriptRunner;
}  // namespace engine

namespace app {

// --warp and --give, once the boot scene is built: the game scene opens at the panel with the
// items in the bar. False (with a diagnostic) when either names something the case lacks.
bool applyAuthorShortcuts(engine::Runtime& runtime, const CommandLine& cl);

// --record FILE: the taps made in this run written to FILE as a play script, from the start the
// run was given (its --warp and --give) on. Empty when not asked for, or when FILE cannot be
// written (with a diagnostic, and the run stops).
struct Recording {
    std::ofstream file;
    std::unique_ptr<engine::TapRecorder> recorder;
};
std::unique_ptr<Recording> startRecording(engine::Runtime& runtime, const CommandLine& cl);

// The `warp` and `give` steps of play scripts.
void addAuthorSteps(engine::ScriptRunner& runner, engine::Runtime& runtime);

}  // namespace app

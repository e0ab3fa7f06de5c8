#pragma once

#include "app/command_line.h"

namespace engine {
class Runtime;
class ScriptRunner;
}  // namespace engine

namespace app {

// --warp and --give, once the boot scene is built: the game scene opens at the panel with the
// items in the bar. False (with a diagnostic) when either names something the case lacks.
bool applyAuthorShortcuts(engine::Runtime& runtime, const CommandLine& cl);

// The `warp` and `give` steps of play scripts.
void addAuthorSteps(engine::ScriptRunner& runner, engine::Runtime& runtime);

}  // namespace app

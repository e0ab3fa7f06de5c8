#pragma once

#include <memory>

#include "app/command_line.h"

namespace engine {
class Platform;
class Runtime;
}  // namespace engine

namespace app {

// The platform services for the chosen mode, with the command line's overrides.
std::unique_ptr<engine::Platform> makePlatform(const CommandLine& cl);

// --headless: frames or a play script at a fixed frame time, screenshots in software.
int runHeadless(engine::Runtime& runtime, const CommandLine& cl);
// A window; a play script runs in it when given.
int runWindow(engine::Runtime& runtime, const CommandLine& cl);

// Checks the content (see engine/app/content_lint.h); 0 when clean, 1 with the problems listed.
// `--lint-accept FILE` lists small tap targets that do not fail the check.
int runLint(engine::Runtime& runtime, const CommandLine& cl);

}  // namespace app

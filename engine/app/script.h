#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Runtime;

// One line of a play script:
//   wait SECONDS | tap NODE_PATH | tap X Y | tap-if-shown NODE_PATH | drag NODE_PATH DX DY |
//   screenshot FILE | expect-visible NODE_PATH | expect-hidden NODE_PATH |
//   expect-text NODE_PATH TEXT | type NODE_PATH TEXT | print TEXT | pace FACTOR | quit |
//   include FILE | ads COMMAND | back | warp PANEL | give ITEM[,ITEM] | event NAME |
//   expect-event NAME
// tap-if-shown taps the node when a tap could reach it and goes on otherwise; drag presses the
// node's centre, moves by DX DY canvas units (y up) and releases; `type` taps a text
// field, clears it, types TEXT and presses Enter, which ends the edit; print writes TEXT and a
// line break to standard output at once; pace makes every later frame last at least FACTOR times
// the frame time of wall-clock time (0, the default, runs frames as fast as they go), so that a
// program watching the run can act at a chosen moment of game time. `ads` tells the simulated
// advert network what to do next; see SimAdNetwork::command. `back` presses the back button once.
// `warp`, `give`, `event` (records a story event, standing in for the room that records it) and
// `expect-event` (fails unless the event is recorded) are the game's: they run the commands added
// with addCommand, and fail when none was added.
// Blank lines and lines starting with '#' are skipped. `include` (only through loadScript) plays
// another script in place, its path relative to the including file.
struct ScriptStep {
    int line = 0;
    std::string file;  // set for the steps of an included script
    std::string verb;
    std::string arg;   // the rest of the line (a path, a file, a number)
    std::string text;  // expect-text, type: what follows the path
};

struct ScriptResult {
    bool ok = true;
    int line = 0;  // the failing line
    std::string message;
    bool quit = false;  // a quit step was reached
};

std::optional<std::vector<ScriptStep>> parseScript(const std::string& source, std::string& error);

// Reads and parses a script file, expanding its `include` steps.
std::optional<std::vector<ScriptStep>> loadScript(const std::string& file, std::string& error);

// Plays steps against a runtime at a fixed frame time. Screenshots go through the given writer
// (null: a screenshot step fails).
class ScriptRunner {
  public:
    using ScreenshotWriter = std::function<bool(const std::string& file, std::string& error)>;
    ScriptRunner(Runtime& runtime, float frameTime, ScreenshotWriter screenshot = {});

    ScriptResult run(const std::vector<ScriptStep>& steps);
    ScriptResult runLine(const std::string& line, int lineNumber = 1);

    // The pieces, for tests written in C++.
    void wait(float seconds);
    ScriptResult tap(const std::string& path);
    void tapAt(Vec2 canvasPoint);
    void back();
    // Presses the node's centre, moves by `by` canvas units (y up) and releases.
    ScriptResult drag(const std::string& path, Vec2 by);
    ScriptResult type(const std::string& fieldPath, const std::string& text);

    // A step carried out by a higher layer: it gets the rest of the line and returns "" or what
    // went wrong.
    using Command = std::function<std::string(const std::string& arg)>;
    void addCommand(std::string verb, Command command);

  private:
    ScriptResult runStep(const ScriptStep& step);
    void step();

    Runtime& runtime_;
    float frameTime_;
    ScreenshotWriter screenshot_;
    double pace_ = 0;
    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace engine

/*
 * Reads play scripts and acts them out on a running game. parseScript() turns text into steps and
 * checks their arguments, and loadScript() also replaces each include with the steps of the named
 * file. ScriptRunner then takes the steps in order, sending taps, drags and typing through the
 * event system and advancing the game by fixed frames so that it can react. Checks look at the
 * world's nodes between frames. A failed step, a quit step or the game quitting ends the run, and
 * the result tells which. runStep() relies on the parser's checks, so steps made by other means
 * must meet the same rules.
 */
#include "engine/app/script.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/app/runtime.h"
#include "engine/input/event_system.h"
#include "engine/input/tap.h"
#include "engine/platform/sim_ad_network.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::optional<float> number(const std::string& s) {
    try {
        std::size_t used = 0;
        float v = std::stof(s, &used);
        // The whole word must be a finite number: "12abc" stops after two characters and is
        // refused, as are "nan" and "inf". Words that are no number, or are too large, make stof
        // throw and end in the catch below.
        if (used != s.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

bool twoNumbers(const std::string& arg, Vec2& out) {
    std::istringstream in(arg);
    std::string a, b, extra;
    // A third word fails too, so "10 20 30" is not taken for a point.
    if (!(in >> a >> b) || (in >> extra)) return false;
    auto x = number(a), y = number(b);
    if (!x || !y) return false;
    out = {*x, *y};
    return true;
}

const char* const kVerbs[] = {
    "wait",           "tap",           "tap-if-shown", "drag",        "screenshot",
    "expect-visible", "expect-hidden", "expect-text",  "type",        "print",
    "pace",           "quit",          "include",      "ads",         "back",
    "warp",           "give",          "event",        "expect-event"};

constexpr int kDragMoves = 8;

// "PATH DX DY": the path, and the movement in canvas units.
bool dragArgs(const std::string& arg, std::string& path, Vec2& by) {
    // Works from the end so that the path may contain spaces. In "Root/My List 0 -120" the last
    // gap is before -120 and the one before it precedes 0, which leaves "Root/My List" as the
    // path.
    auto last = arg.find_last_of(" \t");
    if (last == std::string::npos) return false;
    auto middle = arg.find_last_of(" \t", arg.find_last_not_of(" \t", last));
    if (middle == std::string::npos) return false;
    path = trim(arg.substr(0, middle));
    return !path.empty() && twoNumbers(arg.substr(middle), by);
}

// Also ends the recursion when a script includes itself, directly or through another.
constexpr int kMaxIncludeDepth = 8;

std::optional<std::vector<ScriptStep>> loadScriptAt(const std::filesystem::path& file, int depth,
                                                    std::string& error) {
    auto source = readFile(file.string());
    if (!source) {
        error = "cannot read script " + file.string();
        return std::nullopt;
    }
    std::string parseError;
    auto steps = parseScript(*source, parseError);
    if (!steps) {
        error = file.string() + ": " + parseError;
        return std::nullopt;
    }
    std::vector<ScriptStep> out;
    for (auto& s : *steps) {
        if (s.verb != "include") {
            // Steps of the outermost script carry no file name, so their messages give just the
            // line. Included steps are marked here, at their own level, and keep that mark on the
            // way up.
            if (depth > 0) s.file = file.filename().string();
            out.push_back(std::move(s));
            continue;
        }
        if (depth + 1 > kMaxIncludeDepth) {
            error = file.string() + ": line " + std::to_string(s.line) +
                    ": includes nest deeper than " + std::to_string(kMaxIncludeDepth);
            return std::nullopt;
        }
        // The path is taken relative to the folder of the including script, not the working
        // folder.
        auto inner = loadScriptAt(file.parent_path() / s.arg, depth + 1, error);
        if (!inner) return std::nullopt;
        for (auto& i : *inner)
            out.push_back(std::move(i));
    }
    return out;
}

}  // namespace

std::optional<std::vector<ScriptStep>> parseScript(const std::string& source, std::string& error) {
    std::vector<ScriptStep> steps;
    std::istringstream in(source);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the numbers match what an editor shows.
        ++line;
        std::string s = trim(raw);
        if (s.empty() || s[0] == '#') continue;
        ScriptStep step;
        step.line = line;
        auto sp = s.find_first_of(" \t");
        // With no blank in the line, sp is npos and substr takes all of it as the verb.
        step.verb = s.substr(0, sp);
        step.arg = sp == std::string::npos ? "" : trim(s.substr(sp));
        bool known = false;
        for (const char* v : kVerbs)
            known = known || step.verb == v;
        if (!known) {
            error = "line " + std::to_string(line) + ": unknown step '" + step.verb + "'";
            return std::nullopt;
        }
        // These two split their argument at the first blank: "expect-text Root/Title Hello there"
        // looks for "Hello there" at Root/Title. A path with a space in it therefore can't be used
        // here. The text may be empty for expect-text, which then expects an empty label, but not
        // for type.
        if (step.verb == "expect-text" || step.verb == "type") {
            auto p = step.arg.find_first_of(" \t");
            step.text = p == std::string::npos ? "" : trim(step.arg.substr(p));
            step.arg = step.arg.substr(0, p);
        }
        bool needsArg = step.verb != "quit" && step.verb != "back";
        if (step.verb == "back" && !step.arg.empty()) {
            error = "line " + std::to_string(line) + ": 'back' takes nothing after it";
            return std::nullopt;
        }
        if (needsArg && step.arg.empty()) {
            error = "line " + std::to_string(line) + ": '" + step.verb + "' needs an argument";
            return std::nullopt;
        }
        std::string dragPath;
        Vec2 dragBy;
        // The results are thrown away. The check is made here so that a bad drag is reported
        // before anything runs, and runStep() parses it again without looking at the outcome.
        if (step.verb == "drag" && !dragArgs(step.arg, dragPath, dragBy)) {
            error = "line " + std::to_string(line) + ": drag needs a path and two numbers, not '" +
                    step.arg + "'";
            return std::nullopt;
        }
        if (step.verb == "type" && step.text.empty()) {
            error = "line " + std::to_string(line) + ": 'type' needs a field and a text";
            return std::nullopt;
        }
        // runStep() dereferences number() for both verbs, which this check makes valid. Zero is
        // allowed: "wait 0" runs no frame and "pace 0" turns the delay off.
        if ((step.verb == "wait" || step.verb == "pace") &&
            (!number(step.arg) || *number(step.arg) < 0)) {
            error = "line " + std::to_string(line) + ": " +
                    (step.verb == "wait" ? "wait needs seconds" : "pace needs a factor") +
                    ", not '" + step.arg + "'";
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::optional<std::vector<ScriptStep>> loadScript(const std::string& file, std::string& error) {
    return loadScriptAt(file, 0, error);
}

// A frame time of zero or less would break the division in wait(), so it falls back to a thirtieth
// of a second.
ScriptRunner::ScriptRunner(Runtime& runtime, float frameTime, ScreenshotWriter screenshot)
    : runtime_(runtime),
      frameTime_(frameTime > 0 ? frameTime : 1.0f / 30),
      screenshot_(std::move(screenshot)) {}

void ScriptRunner::step() {
    // The deadline counts from before the frame, so the frame's own work is part of the delay. At
    // pace 1 a frame of 1/30 s takes that long in real time, at pace 2 twice as long; a frame that
    // overruns is not delayed further.
    const auto started = std::chrono::steady_clock::now();
    runtime_.step(frameTime_);
    if (pace_ > 0)
        std::this_thread::sleep_until(started +
                                      std::chrono::duration<double>(double(frameTime_) * pace_));
}

void ScriptRunner::wait(float seconds) {
    // Rounds up to whole frames, so at 30 frames a second 0.01 s still waits one. The small
    // subtraction keeps rounding errors from adding a frame: 0.5 s should give 15 even if the
    // division comes out a hair above.
    int frames = int(std::ceil(seconds / frameTime_ - 1e-4f));
    for (int i = 0; i < frames && !runtime_.quitRequested(); ++i)
        step();
}

void ScriptRunner::tapAt(Vec2 p) {
    // Press and release a frame apart, as a finger does.
    runtime_.world().events().pointerDown(p, 0, true);
    step();
    runtime_.world().events().pointerUp(p, 0, true);
    step();
}

void ScriptRunner::back() {
    // One press of the back key, delivered with the next frame's input like a real one.
    runtime_.world().events().queueBack();
    step();
    step();
}

ScriptResult ScriptRunner::tap(const std::string& path) {
    // The node is looked up at the moment of the tap, so the point fits the current layout. The
    // line stays 0 in a failure here; runStep() puts in the real one.
    TapTarget t = tapTargetFor(runtime_.world(), path);
    if (!t.ok) return {false, 0, "tap " + path + ": " + t.problem};
    tapAt(t.point);
    return {};
}

void ScriptRunner::addCommand(std::string verb, Command command) {
    // Adding a verb again replaces its earlier command. The verb must also be in kVerbs, or the
    // parser refuses it before it gets here.
    commands_[std::move(verb)] = std::move(command);
}

ScriptResult ScriptRunner::drag(const std::string& path, Vec2 by) {
    TapTarget t = tapTargetFor(runtime_.world(), path);
    if (!t.ok) return {false, 0, "drag " + path + ": " + t.problem};
    // A finger pressed on the node, moved in even steps a frame apart, and lifted.
    EventSystem& events = runtime_.world().events();
    events.pointerDown(t.point, 0, true);
    step();
    // A drag of 0 -120 moves 15 units in each of the 8 frames. The last move already reaches the
    // end point, so the release adds no movement of its own.
    for (int i = 1; i <= kDragMoves; ++i) {
        events.pointerMove(t.point + by * (float(i) / kDragMoves), 0);
        step();
    }
    events.pointerUp(t.point + by, 0, true);
    step();
    return {};
}

ScriptResult ScriptRunner::type(const std::string& path, const std::string& text) {
    TapTarget t = tapTargetFor(runtime_.world(), path);
    if (!t.ok) return {false, 0, "type into " + path + ": " + t.problem};
    tapAt(t.point);
    EventSystem& events = runtime_.world().events();
    // The tap has to leave this very node selected, with an input field on it. Otherwise the keys
    // below would go to another field or to none.
    Node* field = events.selected();
    if (!field || !field->get<InputField>() || field != runtime_.world().find(path))
        return {false, 0, "type into " + path + ": it takes no typing"};
    // What the field held goes first, as a player would clear it.
    for (std::size_t n = field->get<InputField>()->text().size(); n > 0; --n)
        events.keyBackspace();
    events.textInput(text);
    events.keyEnter();
    runtime_.step(frameTime_);
    return {};
}

ScriptResult ScriptRunner::runStep(const ScriptStep& s) {
    World& world = runtime_.world();
    ScriptResult r;
    auto fail = [&](std::string msg) {
        std::string where = (s.file.empty() ? "" : s.file + " ") + "line " + std::to_string(s.line);
        return ScriptResult{false, s.line, where + ": " + msg, false};
    };
    if (s.verb == "wait") {
        wait(*number(s.arg));
    } else if (s.verb == "tap") {
        Vec2 p;
        // Two numbers are tried first as a canvas point; anything else is taken as a node path.
        if (twoNumbers(s.arg, p)) {
            tapAt(p);
        } else if (auto t = tap(s.arg); !t.ok) {
            return fail(t.message);
        }
    } else if (s.verb == "drag") {
        std::string path;
        Vec2 by;
        dragArgs(s.arg, path, by);
        if (auto d = drag(path, by); !d.ok) return fail(d.message);
    } else if (s.verb == "tap-if-shown") {
        // A script that plays on from wherever a case was left taps what is there to tap.
        if (tapTargetFor(world, s.arg).ok) tap(s.arg);
    } else if (s.verb == "pace") {
        pace_ = *number(s.arg);
    } else if (s.verb == "print") {
        // For a program that drives the game and waits for a point of the script.
        std::fputs((s.arg + "\n").c_str(), stdout);
        // Flushed at once, since output to a pipe is usually buffered and the reader would wait
        // for a line that has not left yet.
        std::fflush(stdout);
    } else if (s.verb == "screenshot") {
        // This text is used when there is no writer; a writer that fails can put its own reason in
        // its place.
        std::string error = "screenshots need the drawing backend";
        if (!screenshot_ || !screenshot_(s.arg, error))
            return fail("screenshot " + s.arg + ": " + error);
    } else if (s.verb == "expect-visible") {
        Node* n = world.find(s.arg);
        // A node that doesn't exist fails this check but passes expect-hidden below, so a mistyped
        // path there goes unnoticed.
        if (!n || !isShown(*n)) return fail("expected '" + s.arg + "' to be visible");
    } else if (s.verb == "expect-hidden") {
        Node* n = world.find(s.arg);
        if (n && isShown(*n)) return fail("expected '" + s.arg + "' to be hidden");
    } else if (s.verb == "expect-text") {
        Node* n = world.find(s.arg);
        auto* text = n ? n->get<Text>() : nullptr;
        if (!text) return fail("no visible text at '" + s.arg + "'");
        // The comparison is exact, including case and inner spaces.
        if (text->value != s.text)
            return fail("text of '" + s.arg + "' is \"" + text->value + "\", expected \"" + s.text +
                        "\"");
    } else if (s.verb == "type") {
        if (auto t = type(s.arg, s.text); !t.ok) return fail(t.message);
    } else if (s.verb == "ads") {
        std::string error = "no simulated advert network";
        SimAdNetwork* sim = runtime_.adSim();
        if (!sim || !sim->command(s.arg, error)) return fail(error);
    } else if (s.verb == "warp" || s.verb == "give" || s.verb == "event" ||
               s.verb == "expect-event") {
        auto command = commands_.find(s.verb);
        if (command == commands_.end()) return fail(s.verb + " needs the game's commands");
        // A command reports success with an empty string; anything else is the reason for failing.
        if (std::string error = command->second(s.arg); !error.empty())
            return fail(s.verb + " " + s.arg + ": " + error);
    } else if (s.verb == "back") {
        back();
    } else if (s.verb == "quit") {
        r.quit = true;
    } else if (s.verb == "include") {
        // Reached when steps come straight from parseScript(), as in runLine(), which has no file
        // to resolve the path against.
        return fail("include is expanded when a script file is loaded, not line by line");
    }
    return r;
}

ScriptResult ScriptRunner::run(const std::vector<ScriptStep>& steps) {
    for (const auto& s : steps) {
        ScriptResult r = runStep(s);
        if (!r.ok || r.quit) return r;
        // Looked at after each step, because the game may quit during one; wait() also stops early
        // then. The result is ok, so the steps left over do not count as a failure.
        if (runtime_.quitRequested()) return {true, s.line, "the game quit", true};
    }
    return {};
}

ScriptResult ScriptRunner::runLine(const std::string& line, int lineNumber) {
    std::string error;
    auto steps = parseScript(line, error);
    if (!steps) return {false, lineNumber, error, false};
    // The parser numbered this text from 1, so the caller's own line number is put in before the
    // steps can report it.
    for (auto& s : *steps)
        s.line = lineNumber;
    return run(*steps);
}

}  // namespace engine

/*
 * Connects the author options of the command line to the game's level tools. The same level
 * functions serve two routes: the options act once, before the run proper, and the script steps
 * call them while a play script runs. Recording joins the two, since it writes the run's starting
 * point in the form of those steps.
 */
#include "app/author_shortcuts.h"

#include "engine/app/runtime.h"
#include "engine/app/script.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/level/author_tools.h"

namespace app {

bool applyAuthorShortcuts(engine::Runtime& runtime, const CommandLine& cl) {
    // With neither option there is nothing to do, which counts as success.
    if (!cl.warp && !cl.give) return true;
    engine::World& world = runtime.world();
    std::string error;
    // Given alone, items go to the case as it was left, which opens where it was left.
    if (game::warpTo(world, cl.warp.value_or(""), cl.give.value_or(""), error)) return true;
    runtime.log().error("--warp / --give: ", error);
    return false;
}

std::unique_ptr<Recording> startRecording(engine::Runtime& runtime, const CommandLine& cl) {
    if (cl.record.empty()) return nullptr;
    // On the heap, so that the stream keeps its address for the recorder that writes to it.
    auto r = std::make_unique<Recording>();
    r->file.open(cl.record, std::ios::trunc);
    if (!r->file) {
        runtime.log().error("--record ", cl.record, ": cannot write the file; nothing is recorded");
        return nullptr;
    }
    r->recorder = std::make_unique<engine::TapRecorder>(runtime.world(), r->file);
    r->recorder->writeLine("# Taps recorded by sleuth --record; replay with sleuth --script " +
                           cl.record);
    // The panel the run opened at, so a replay starts there too.
    if (cl.warp || cl.give) r->recorder->writeLine("warp " + game::savedPanel(runtime.world()));
    // Comes after the warp line, so a replay has opened the panel before the items are added.
    if (cl.give) r->recorder->writeLine("give " + *cl.give);
    runtime.log().info("recording taps to ", cl.record);
    return r;
}

void addAuthorSteps(engine::ScriptRunner& runner, engine::Runtime& runtime) {
    // The steps run after this function has returned, so they hold the world's address and the
    // world must outlive the runner.
    engine::World* world = &runtime.world();
    // Each step answers with its diagnostic; an empty string means that it passed.
    runner.addCommand("warp", [world](const std::string& panel) {
        std::string error;
        game::warpTo(*world, panel, "", error);
        return error;
    });
    runner.addCommand("give", [world](const std::string& list) {
        std::string error;
        game::giveItems(*world, list, error);
        return error;
    });
    runner.addCommand("event", [world](const std::string& name) {
        std::string error;
        game::recordEvent(*world, name, error);
        return error;
    });
    runner.addCommand("expect-event", [world](const std::string& name) {
        return game::eventRecorded(*world, name) ? std::string()
                                                 : "the event '" + name + "' is not recorded";
    });
}

}  // namespace app

/*
 * Hooks the world's frame-done signal, and at intervals asks the file watcher for changes. A
 * change runs one fixed sequence: resources are reloaded, the content is linted, then the running
 * scene is rebuilt.
 */
#include "game/level/content_watch.h"

#include "engine/app/content_lint.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/level/author_tools.h"

namespace game {

namespace {
constexpr double kLookSeconds = 0.5;
}

ContentWatch::ContentWatch(engine::World& world)
    : world_(world), watcher_(world.resources().root()) {
    listener_ = world.frameDone.add([this] {
        double now = world_.time().unscaledTime;
        if (now < nextLook_) return;
        // Set before poll, so the next look is half a second after this one began; nextLook_
        // starts at 0, so the first frame looks at once.
        nextLook_ = now + kLookSeconds;
        poll();
    });
    world.log().info("watching ", world.resources().root(), " for changes");
}

ContentWatch::~ContentWatch() {
    // The listener captures this, so it must not outlive the object.
    world_.frameDone.remove(listener_);
}

bool ContentWatch::poll() {
    auto changed = watcher_.changes();
    if (changed.empty()) return false;
    engine::Log& log = world_.log();
    for (const auto& file : changed)
        log.info("content changed: ", file);
    world_.resources().reload();
    // What the lint found by building reaches the console as it builds; the rest is logged here.
    std::size_t before = log.records().size();
    engine::LintReport lint = engine::lintContent(world_);
    for (const auto& problem : lint.problems) {
        // A problem whose exact text was already logged since `before` is not printed a second
        // time.
        bool logged = false;
        for (std::size_t i = before; i < log.records().size() && !logged; ++i)
            logged = log.records()[i].text == problem;
        if (!logged) log.warn("lint: ", problem);
    }
    if (lint.problems.empty())
        log.info("lint: ", lint.files, " files, no problems");
    else
        log.warn("lint: ", lint.problems.size(), " problems in ", lint.files, " files");
    std::string error;
    if (!reloadContent(world_, error)) log.error("reload: ", error);
    return true;
}

}  // namespace game

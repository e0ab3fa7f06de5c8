/*
 * Builds the services of a running game, wires them to a world and takes them down again. The
 * constructor works in dependency order: log and data folder, then audio, component types,
 * preferences, network and adverts, and last the world, which gets plain pointers to them all.
 * After that step() drives the world, whose frame hooks poll the services and commit the
 * preferences. Going to the background pauses sound and commits as well.
 */
#include "engine/app/runtime.h"

#include <filesystem>

#include "engine/audio/audio_backend.h"
#include "engine/input/event_system.h"
#include "engine/net/http_client.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/platform.h"
#include "engine/platform/prefs.h"
#include "engine/platform/sim_ad_network.h"
#include "engine/scene/world.h"

namespace engine {

// The factory is called before the delegated constructor returns, so capturing the parameter by
// reference and moving out of it works.
Runtime::Runtime(RuntimeOptions options, std::unique_ptr<Platform> platform,
                 const RegisterComponents& registerGame, std::unique_ptr<AudioBackend> audio)
    : Runtime(std::move(options), std::move(platform), registerGame,
              [&audio](Log&) { return std::move(audio); }) {}

// The initializers rely on the member order in the class: options_ and log_ come before
// resources_, which uses both.
Runtime::Runtime(RuntimeOptions options, std::unique_ptr<Platform> platform,
                 const RegisterComponents& registerGame, const AudioFactory& makeAudio)
    : options_(std::move(options)),
      resources_(options_.contentDir, log_),
      platform_(std::move(platform)) {
    log_.setEcho(options_.logEcho);
    dataFolderProblem_ = checkDataFolder(platform_->dataDir());
    if (!dataFolderProblem_.empty())
        log_.error("the data folder ", platform_->dataDir(), " cannot be used (",
                   dataFolderProblem_, "): progress will not be kept");
    if (options_.logFile && !log_.openFile(platform_->dataDir() + "/sleuth.log"))
        log_.warn("cannot write the log file in ", platform_->dataDir());
    if (makeAudio) audio_ = makeAudio(log_);
    registerEngineComponents(registry_);
    if (registerGame) registerGame(registry_);
    prefs_ = std::make_unique<Prefs>();
    // A problem found by the folder check is kept, as it says more than the failed open that
    // follows from it.
    if (!prefs_->open(platform_->dataDir(), log_) && dataFolderProblem_.empty())
        dataFolderProblem_ = "the preference store cannot be opened";
    http_ = std::make_unique<HttpClient>(log_);
    // The advert network and the world share one seed, so a run with a given seed repeats both.
    const std::uint64_t seed = options_.seed.value_or(Random::seedFromClock());
    auto sim = std::make_unique<SimAdNetwork>(resources_, log_, seed, options_.ads);
    adSim_ = sim.get();
    ads_ = std::move(sim);
    Services services;
    services.log = &log_;
    services.resources = &resources_;
    services.registry = &registry_;
    services.platform = platform_.get();
    services.http = http_.get();
    services.prefs = prefs_.get();
    services.audio = audio_.get();
    services.dataFolderProblem = &dataFolderProblem_;
    services.ads = ads_.get();
    world_ = std::make_unique<World>(services, seed);
    // The network is built before the world because the world's services point to it, so it can
    // get the world only now.
    adSim_->attach(*world_);
    // An advert covers everything, so it takes the back button before the game does.
    world_->events().addBackHandler([this] { return ads_->back(); });
    world_->lateFrame.add([this] {
        http_->poll();
        ads_->poll();
        if (audio_) audio_->update(world_->time().unscaledDeltaTime);
    });
    // Everything a finished frame wrote survives a crash from here on.
    world_->frameDone.add([this] { prefs_->commit(); });
}

Runtime::~Runtime() {
    // The world goes first because it holds pointers to the services below. Preferences written
    // during its teardown still reach the commit that follows.
    world_.reset();
    prefs_->commit();
    audio_.reset();
    http_.reset();
    ads_.reset();
}

AdSdk& Runtime::ads() {
    return *ads_;
}

bool Runtime::start() {
    return world_->loadSceneNow(options_.bootScene);
}

void Runtime::step(float dt) {
    world_->step(dt);
}

void Runtime::enterBackground() {
    // Repeated notices of the same change do nothing, so sound is paused and resumed once per
    // trip.
    if (background_) return;
    background_ = true;
    if (audio_) audio_->setPaused(true);
    prefs_->commit();
    log_.info("in the background: sound paused, frames stopped");
}

void Runtime::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (audio_) audio_->setPaused(false);
    log_.info("back in the foreground");
}

bool Runtime::quitRequested() const {
    return platform_->quitRequested();
}

}  // namespace engine

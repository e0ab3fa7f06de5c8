#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/platform/sim_ad_settings.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"

namespace engine {

class World;
class Platform;
class HttpClient;
class Prefs;
class AdSdk;
class SimAdNetwork;

struct RuntimeOptions {
    std::string contentDir = SLEUTH_CONTENT_DIR;
    std::optional<std::uint64_t> seed;  // none: from the clock
    std::string bootScene = "boot";
    bool logEcho = true;
    bool logFile = true;  // "sleuth.log" in the data folder
    SimAdOverrides ads;   // the simulated advert network's command-line overrides
};

// One running game: the services, the world and the frame. Backends (headless, SDL) own one and
// call step() once per frame; tests drive it the same way.
class Runtime {
  public:
    using RegisterComponents = std::function<void(ComponentRegistry&)>;
    // Builds the audio backend once the log is set up, so the backend reports into it.
    using AudioFactory = std::function<std::unique_ptr<AudioBackend>(Log&)>;
    // A null audio backend means silence.
    Runtime(RuntimeOptions options, std::unique_ptr<Platform> platform,
            const RegisterComponents& registerGame, std::unique_ptr<AudioBackend> audio = nullptr);
    Runtime(RuntimeOptions options, std::unique_ptr<Platform> platform,
            const RegisterComponents& registerGame, const AudioFactory& makeAudio);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    World& world() { return *world_; }
    Log& log() { return log_; }
    Resources& resources() { return resources_; }
    ComponentRegistry& registry() { return registry_; }
    Platform& platform() { return *platform_; }
    HttpClient& http() { return *http_; }
    Prefs& prefs() { return *prefs_; }
    AudioBackend* audio() { return audio_.get(); }
    // "" while progress can be saved in the data folder; else why it cannot.
    const std::string& dataFolderProblem() const { return dataFolderProblem_; }
    AdSdk& ads();
    // The simulated advert network behind ads(); null when a real SDK is in place.
    SimAdNetwork* adSim() { return adSim_; }
    const RuntimeOptions& options() const { return options_; }

    // Loads the boot scene at once.
    bool start();
    void step(float dt);
    bool quitRequested() const;

    // The app leaves the screen (a phone's home key, a call, the window losing focus) or comes
    // back. In the background sound holds and what the game wrote is committed at once, since
    // the system may end a background app without a word; the loop makes no frames meanwhile.
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }

  private:
    RuntimeOptions options_;
    std::string dataFolderProblem_;
    Log log_;
    Resources resources_;
    ComponentRegistry registry_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<AdSdk> ads_;
    SimAdNetwork* adSim_ = nullptr;
    std::unique_ptr<World> world_;
    bool background_ = false;
};

}  // namespace engine

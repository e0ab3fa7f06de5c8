#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/platform.h"
#include "engine/platform/sim_ad_settings.h"

namespace app {

struct CommandLine {
    bool headless = false;
    std::optional<int> frames;       // headless: frames to run, then exit
    std::optional<float> frameTime;  // fixed frame time for reproducible runs
    std::optional<std::uint64_t> seed;
    std::string language;  // overrides the system language ("ja", "zh-CN", "en")
    std::string dataDir;
    std::string contentDir;
    std::string script;
    std::string screenshot;           // written after the last frame
    std::string shots;                // headless: a picture of every panel shown, in this folder
    std::string scene;                // boot scene override
    std::optional<std::string> warp;  // start in this panel of the case
    std::optional<std::string> give;
    std::string record;  // the run's taps written here as a play script
    bool watch = false;  // reload the content when its files change  // items put in the bar at
                         // the start, comma-separated
    std::string font;    // default text font file (else $SLEUTH_FONT, else searched)
    std::optional<bool> online;      // overrides internet reachability
    int width = 1334, height = 750;  // window size
    engine::SafeArea safeArea;       // a notch to simulate, canvas points from each edge
    engine::SimAdOverrides ads;      // the simulated advert network
    bool quiet = false;
    bool lint = false;       // check the content and exit
    std::string lintAccept;  // small tap targets the lint lets pass, one "file: node path" a line
    bool help = false;
};

// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error);
const char* usage();

}  // namespace app

/*
 * Turns the program's arguments into a CommandLine, going through them once from left to right.
 * Options that take a value consume the argument after them, and numbers are checked against a
 * range before they are stored. The first bad argument ends the parse with a message in `error`
 * and no result, so the caller gets either complete settings or none. A repeated option overwrites
 * its earlier value. The check that involves two options waits until all arguments are read, so
 * their order does not matter.
 */
#include "app/command_line.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// Accepts s when nothing follows the number and it lies from lo to hi, both included; "12x" stops
// at the x and is refused. On failure out keeps its old value.
bool toInt(const std::string& s, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    // strtoll reads an empty string as 0 with end on the terminator, which would pass for a
    // number, hence the separate test.
    if (s.empty() || *end || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

// The text is written by hand, apart from the parser: a new option needs a line here and a branch
// in parseCommandLine.
const char* usage() {
    return "usage: sleuth [options]\n"
           "  --headless            run without a window or sound device\n"
           "  --frames N            run N frames, then exit\n"
           "  --frame-time S        fixed frame time in seconds (reproducible runs)\n"
           "  --seed N              seed of the random generator\n"
           "  --lang TAG            system language override (zh-CN, zh-TW, ja, en, ...)\n"
           "  --data-dir DIR        folder for saves, preferences and the log\n"
           "  --content DIR         content folder\n"
           "  --script FILE         play the steps of FILE, then exit\n"
           "  --screenshot FILE     write a PNG of the last frame\n"
           "  --shots DIR           headless: a PNG of each panel the first time it is on top\n"
           "  --scene NAME          start in scene NAME instead of the boot scene\n"
           "  --warp PANEL          start in a panel of the case (scene31, s31_guizi2)\n"
           "  --give ITEM[,ITEM]    start in the case with these items in the bar\n"
           "  --record FILE         write the taps made in the window to FILE as a play script\n"
           "  --watch               reload changed content files (the panel on top rebuilt)\n"
           "  --font FILE           TrueType font for texts (default: $SLEUTH_FONT, then a CJK "
           "font)\n"
           "  --offline | --online  internet reachability override\n"
           "  --size WxH            window size\n"
           "  --safe-area L,T,R,B   simulate a notch: canvas points the in-game buttons keep clear "
           "of\n"
           "  --ads-fill F          share of simulated advert loads that fill, 0..1\n"
           "  --ads-latency S       seconds until a simulated advert load answers\n"
           "  --ads-eu              simulated EU traffic: the advert consent dialog shows\n"
           "  --quiet               diagnostics to the log file only\n"
           "  --lint                check every scene and template of the content, then exit\n"
           "  --lint-accept FILE    small tap targets (\"file: node path\" lines) that --lint lets "
           "pass\n";
}

std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on to the value, so the loop does not read it as an option: with --lang ja at i
        // = 1, out becomes argv[2] and the loop goes on at 3.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--frames") {
            // The comma operator in these returns sets error first and then yields nullopt. The
            // upper bound keeps the number within an int.
            if (!value(v) || !toInt(v, 0, 100000000, n))
                return error = "bad --frames", std::nullopt;
            c.frames = int(n);
        } else if (a == "--frame-time") {
            if (!value(v)) return std::nullopt;
            float f = std::strtof(v.c_str(), nullptr);
            // Written as a negated range so that NaN, which fails both comparisons, is refused.
            // Text without a number reads as 0 and is refused as well.
            if (!(f > 0 && f <= 1)) return error = "bad --frame-time (0 < S <= 1)", std::nullopt;
            c.frameTime = f;
        } else if (a == "--seed") {
            // Negative seeds are refused, so the cast to unsigned cannot wrap.
            if (!value(v) || !toInt(v, 0, INT64_MAX, n)) return error = "bad --seed", std::nullopt;
            c.seed = std::uint64_t(n);
        } else if (a == "--lang") {
            if (!value(c.language)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(c.dataDir)) return std::nullopt;
        } else if (a == "--content") {
            if (!value(c.contentDir)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(c.script)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(c.screenshot)) return std::nullopt;
        } else if (a == "--shots") {
            if (!value(c.shots)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(c.scene)) return std::nullopt;
        } else if (a == "--warp" || a == "--give") {
            if (!value(v)) return std::nullopt;
            (a == "--warp" ? c.warp : c.give) = v;
        } else if (a == "--watch") {
            c.watch = true;
        } else if (a == "--record") {
            if (!value(c.record)) return std::nullopt;
        } else if (a == "--font") {
            if (!value(c.font)) return std::nullopt;
        } else if (a == "--offline" || a == "--online") {
            // Stays unset when neither option is given, which leaves the platform's own setting in
            // force.
            c.online = a == "--online";
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            // Splits at the first x: 1334x750 gives 1334 and 750, while 800x600x2 leaves "600x2"
            // for the height, which toInt refuses.
            auto x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !toInt(v.substr(0, x), 64, 16384, w) ||
                !toInt(v.substr(x + 1), 64, 16384, h))
                return error = "bad --size (WxH)", std::nullopt;
            c.width = int(w);
            c.height = int(h);
        } else if (a == "--safe-area") {
            if (!value(v)) return std::nullopt;
            float l = 0, t = 0, r = 0, b = 0;
            char extra = 0;
            // The extra character catches trailing text: "44,0,44,21" converts four fields and
            // passes, "44,0,44,21px" converts five and fails. The sums keep opposite edges from
            // covering the whole canvas, so 700 left and 700 right (1400) is refused.
            if (std::sscanf(v.c_str(), "%f,%f,%f,%f%c", &l, &t, &r, &b, &extra) != 4 ||
                !(l >= 0 && t >= 0 && r >= 0 && b >= 0 && l + r < 1334 && t + b < 750))
                return error = "bad --safe-area (L,T,R,B in canvas points)", std::nullopt;
            c.safeArea = {l, t, r, b};
        } else if (a == "--ads-fill" || a == "--ads-latency") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            float f = std::strtof(v.c_str(), &end);
            bool fill = a == "--ads-fill";
            // The two options share the parse but not the upper limit: 1.5 is too much for the
            // fill share and fine as a latency. NaN fails f >= 0.
            if (v.empty() || *end || !(f >= 0) || (fill && f > 1) || (!fill && f > 3600))
                return error = "bad " + a, std::nullopt;
            (fill ? c.ads.fill : c.ads.loadSeconds) = f;
        } else if (a == "--ads-eu") {
            c.ads.euConsent = true;
        } else if (a == "--quiet") {
            c.quiet = true;
        } else if (a == "--lint") {
            // The lint needs no window, so it selects the headless platform and audio too.
            c.lint = true;
            c.headless = true;
        } else if (a == "--lint-accept") {
            if (!value(c.lintAccept)) return std::nullopt;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on, so a bad argument after --help is still reported as an error.
            c.help = true;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // The window draws only what it shows; panel pictures come from the software renderer.
    if (!c.shots.empty() && !c.headless) return error = "--shots needs --headless", std::nullopt;
    return c;
}

}  // namespace app

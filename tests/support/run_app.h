#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace test_support {

struct AppRun {
    int status = -1;  // -1: killed by a signal or not started
    std::string output;
};

// Runs the sleuth executable with `args`, stdout and stderr captured together.
inline AppRun runApp(const std::string& args) {
    std::string cmd = std::string(SLEUTH_APP_PATH) + " " + args + " 2>&1";
    AppRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p))
        r.output.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace test_support

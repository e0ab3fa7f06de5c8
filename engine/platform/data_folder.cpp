#include "engine/platform/data_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {
std::string lastError() {
    return std::strerror(errno);
}
}  // namespace

std::string checkDataFolder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return ec.message();
    if (!fs::is_directory(dir, ec)) return "not a folder";
    // A write that the disk accepts and flushes: a full disk or a read-only folder fails here.
    const std::string probe = (fs::path(dir) / ".sleuth-write-check").string();
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    if (!f) return lastError();
    bool written = std::fputs("ok\n", f) >= 0 && std::fflush(f) == 0;
    std::string why = written ? "" : lastError();
    if (std::fclose(f) != 0 && why.empty()) why = lastError();
    fs::remove(probe, ec);
    return why;
}

}  // namespace engine

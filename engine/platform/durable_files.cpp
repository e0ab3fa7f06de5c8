/*
 * Forces a file or a folder's entries to disk with fsync, on a descriptor opened just for that; on
 * Windows both calls do nothing and report success.
 */
#include "engine/platform/durable_files.h"

#if defined(_WIN32)

namespace engine {
bool syncFile(const std::filesystem::path&) {
    return true;
}
bool syncFolder(const std::filesystem::path&) {
    return true;
}
}  // namespace engine

#else

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

bool syncDescriptorOf(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    // fsync acts on the file behind the descriptor, so a read-only one also flushes data written
    // through another.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

bool syncFile(const std::filesystem::path& file) {
    return syncDescriptorOf(file, O_RDONLY);
}

bool syncFolder(const std::filesystem::path& folder) {
    return syncDescriptorOf(folder, O_RDONLY | O_DIRECTORY);
}

}  // namespace engine

#endif

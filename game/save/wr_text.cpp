/*
 * Reads achievement flags from a small text file, one flag a line. start() writes seven "0" lines
 * when the file is not found, then loads the lines into infoall and reports what looks damaged.
 * GetInfo() loads the file again at each call and replaces infoall, so its answer follows the file
 * and not the lines read at start.
 */
#include "game/save/wr_text.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"

namespace game {

namespace {
struct Instance {
    engine::Ref<WRText> live;
};
constexpr int kAchievementCount = 7;

// Folder and name are joined with "//", which the file system reads as one separator.
std::string joined(const std::string& path, const std::string& name) {
    return path + "//" + name;
}
}  // namespace

WRText* WRText::instance(engine::World& world) {
    return world.classState<Instance>().live.get();
}

std::string WRText::folder() const {
    const engine::Platform* p = world().platform();
    return p ? p->dataDir() : ".";
}

void WRText::start() {
    world().classState<Instance>().live = this;
    std::error_code ec;
    if (!std::filesystem::exists(joined(folder(), kFileName), ec))
        for (int i = 0; i < kAchievementCount; ++i)
            CreateFile(folder(), kFileName, "0");
    auto lines = LoadFile(folder(), kFileName, &world().log());
    infoall = lines.value_or(std::vector<std::string>{});
    reportDamage(lines.has_value());
}

// Flags that are missing or neither "0" nor "1" read as not achieved; told once, at the first read.
void WRText::reportDamage(bool readable) const {
    engine::Log& log = world().log();
    // An unreadable file leaves infoall empty, so without this return the warning about missing
    // lines would be logged as well.
    if (!readable) {
        log.warn(kFileName, " in ", folder(),
                 " cannot be read; every achievement reads as not achieved");
        return;
    }
    if (infoall.size() < std::size_t(kAchievementCount))
        log.warn(kFileName, " in ", folder(), " has ", infoall.size(), " of its ",
                 kAchievementCount, " lines (damaged?); the missing flags read as not achieved");
    auto odd = std::count_if(infoall.begin(), infoall.end(),
                             [](const std::string& line) { return line != "0" && line != "1"; });
    if (odd > 0)
        log.warn(kFileName, " in ", folder(), ": ", odd,
                 " lines are neither \"0\" nor \"1\" (damaged?); they read as not achieved");
}

bool WRText::GetInfo(int index) {
    infoall = LoadFile(folder(), kFileName, &world().log()).value_or(std::vector<std::string>{});
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. An index past the last line is false.
    return index >= 0 && std::size_t(index) < infoall.size() && infoall[std::size_t(index)] == "1";
}

std::optional<std::vector<std::string>> WRText::LoadFile(const std::string& path,
                                                         const std::string& name,
                                                         engine::Log* log) {
    std::ifstream in(joined(path, name), std::ios::binary);
    if (!in) return std::nullopt;
    // One byte more than the cap is asked for: a file of exactly 65536 bytes then passes as whole,
    // while a longer one fills the extra byte and is recognised.
    std::string bytes(kMaxFileBytes + 1, '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    // A shorter file ends the read early, so the buffer is cut to the bytes that really arrived.
    bytes.resize(std::size_t(in.gcount()));
    if (bytes.size() > kMaxFileBytes) {
        // Keep only whole lines of the part read.
        bytes.resize(kMaxFileBytes);
        // The cut may fall inside a line. If the last break kept is at offset 65533, 65534 bytes
        // stay; with no break at all nothing stays and the list is empty.
        auto lastBreak = bytes.rfind('\n');
        bytes.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
        if (log)
            log->warn(name, " in ", path, " is longer than ", kMaxFileBytes / 1024,
                      " KiB (damaged?); only its first ", kMaxFileBytes / 1024,
                      " KiB are read and the file is kept as it is");
    }
    std::vector<std::string> lines;
    std::istringstream text(bytes);
    for (std::string line; std::getline(text, line);) {
        // Binary mode keeps the carriage return of a "1\r\n" line, and "1\r" would not compare
        // equal to "1".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Appends one line and keeps what the file already holds, which is how seven calls from start()
// make seven flags.
void WRText::CreateFile(const std::string& path, const std::string& name, const std::string& info) {
    std::ofstream(joined(path, name), std::ios::app) << info << "\n";
}

// A failed removal is ignored: the error code form does not throw for it.
void WRText::DeleteFile(const std::string& path, const std::string& name) {
    std::error_code ec;
    std::filesystem::remove(joined(path, name), ec);
}

}  // namespace game

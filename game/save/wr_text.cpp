#include "game/save/wr_text.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/platform/platform.h"
#include "engine/scene/world.h"

namespace game {

namespace {
struct Instance {
    engine::Ref<WRText> live;
};
constexpr int kAchievementCount = 7;

// Folder and name are joined with "//", which the file system reads as one separator.
std::string joined(const std::string& path, const std::string& name) { return path + "//" + name; }
}  // namespace

WRText* WRText::instance(engine::World& world) { return world.classState<Instance>().live.get(); }

std::string WRText::folder() const {
    const engine::Platform* p = world().platform();
    return p ? p->dataDir() : ".";
}

void WRText::start() {
    world().classState<Instance>().live = this;
    std::error_code ec;
    if (!std::filesystem::exists(joined(folder(), kFileName), ec))
        for (int i = 0; i < kAchievementCount; ++i) CreateFile(folder(), kFileName, "0");
    infoall = LoadFile(folder(), kFileName).value_or(std::vector<std::string>{});
}

bool WRText::GetInfo(int index) {
    infoall = LoadFile(folder(), kFileName).value_or(std::vector<std::string>{});
    return index >= 0 && std::size_t(index) < infoall.size() && infoall[std::size_t(index)] == "1";
}

std::optional<std::vector<std::string>> WRText::LoadFile(const std::string& path, const std::string& name) {
    std::ifstream in(joined(path, name));
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void WRText::CreateFile(const std::string& path, const std::string& name, const std::string& info) {
    std::ofstream(joined(path, name), std::ios::app) << info << "\n";
}

void WRText::DeleteFile(const std::string& path, const std::string& name) {
    std::error_code ec;
    std::filesystem::remove(joined(path, name), ec);
}

}  // namespace game

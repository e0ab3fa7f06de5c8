#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Log;
class World;
}  // namespace engine

namespace game {

// "MyData.txt" in the data folder: one achievement flag a line, "0" or "1".
class WRText : public engine::Component {
  public:
    static constexpr const char* kFileName = "MyData.txt";
    static WRText* instance(engine::World& world);

    void start() override;

    // Reads the file again; whether line `index` is "1".
    bool GetInfo(int index);

    // Seven flags take 14 bytes; a file longer than this is damaged and only its first lines are
    // read (the file itself is left as it is).
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // The lines of the file, or none if it cannot be opened; `log` hears of a file over the cap.
    static std::optional<std::vector<std::string>> LoadFile(const std::string& path,
                                                            const std::string& name,
                                                            engine::Log* log = nullptr);
    static void CreateFile(const std::string& path, const std::string& name,
                           const std::string& info);
    static void DeleteFile(const std::string& path, const std::string& name);

    std::vector<std::string> infoall;

  private:
    std::string folder() const;
    void reportDamage(bool readable) const;
};

}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class World;
}

namespace game {

// "MyData.txt" in the data folder: one achievement flag a line, "0" or "1".
class WRText : public engine::Component {
public:
    static constexpr const char* kFileName = "MyData.txt";
    static WRText* instance(engine::World& world);

    void start() override;

    // Reads the file again; whether line `index` is "1".
    bool GetInfo(int index);

    static std::optional<std::vector<std::string>> LoadFile(const std::string& path, const std::string& name);
    static void CreateFile(const std::string& path, const std::string& name, const std::string& info);
    static void DeleteFile(const std::string& path, const std::string& name);

    std::vector<std::string> infoall;

private:
    std::string folder() const;
};

}  // namespace game

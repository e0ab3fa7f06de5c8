#pragma once

#include <filesystem>

namespace engine {

// A rename or a new file is only certain to outlive a power cut once its folder entry is on disk.
bool syncFile(const std::filesystem::path& file);
bool syncFolder(const std::filesystem::path& folder);

}  // namespace engine

#pragma once

#include <string>

namespace engine {

// Makes the data folder if it is missing and tries a small write in it. Returns "" when saves
// can go there, else why not ("Not a directory", "Permission denied", "No space left on device").
std::string checkDataFolder(const std::string& dir);

}  // namespace engine

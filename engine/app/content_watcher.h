#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Notices files under a folder that were added, changed or removed, by their modification times.
class ContentWatcher {
  public:
    explicit ContentWatcher(std::string root);

    // Paths relative to the root, sorted, since the last call (or since construction).
    std::vector<std::string> changes();

  private:
    using Snapshot = std::map<std::string, std::filesystem::file_time_type>;
    Snapshot scan() const;

    std::string root_;
    Snapshot last_;
};

}  // namespace engine

/*
 * Snapshots the modification times of the regular files under a folder and reports what differs
 * from the previous snapshot.
 */
#include "engine/app/content_watcher.h"

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

// root_ is declared before last_, so it is set when scan() runs here. Files present at
// construction count as known.
ContentWatcher::ContentWatcher(std::string root) : root_(std::move(root)), last_(scan()) {}

ContentWatcher::Snapshot ContentWatcher::scan() const {
    Snapshot files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        auto time = it->last_write_time(ec);
        if (!ec) files[fs::relative(it->path(), root_, ec).generic_string()] = time;
    }
    return files;
}

std::vector<std::string> ContentWatcher::changes() {
    Snapshot now = scan();
    std::vector<std::string> changed;
    for (const auto& [path, time] : now) {
        auto before = last_.find(path);
        if (before == last_.end() || before->second != time) changed.push_back(path);
    }
    for (const auto& [path, time] : last_)
        if (!now.count(path)) changed.push_back(path);
    // Removed paths were appended after the others, so the list needs sorting again.
    std::sort(changed.begin(), changed.end());
    last_ = std::move(now);
    return changed;
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where one preference store keeps its files in its data folder, and the file moves its recovery
// needs: the store, the last good copy, and damaged copies kept aside under names that say so.
class PrefsFiles {
  public:
    explicit PrefsFiles(const std::filesystem::path& folder);

    const std::filesystem::path& folder() const { return folder_; }
    const std::filesystem::path& store() const { return store_; }
    const std::filesystem::path& goodCopy() const { return goodCopy_; }
    std::filesystem::path goodCopyDraft() const;

    bool createFolder(std::string& error) const;
    bool hasGoodCopy() const;

    // Non-empty when a good copy exists but the store itself is gone or empty: the store was lost,
    // since the store always has its table before the first good copy is taken.
    std::string lostStoreProblem() const;

    // Moves `file` to "<stem>.<local time>.damaged" (its SQLite journal files along with it) and
    // returns the new name; empty when `file` did not exist. Sets `error` when a move fails.
    std::filesystem::path keepAside(const std::filesystem::path& file, std::string& error) const;

    // Puts a copy of the good copy in place of the store without a moment where a half-written
    // store could be found.
    bool restoreGoodCopy(std::string& error) const;

    // Makes the finished draft the good copy.
    bool publishGoodCopyDraft(std::string& error) const;

    // Removes a file with its SQLite journal files.
    static void removeWithJournals(const std::filesystem::path& file);

  private:
    std::filesystem::path unusedDamagedName(const std::filesystem::path& file) const;

    std::filesystem::path folder_;
    std::filesystem::path store_;
    std::filesystem::path goodCopy_;
};

}  // namespace engine

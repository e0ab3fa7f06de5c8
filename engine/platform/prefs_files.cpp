/*
 * Names the store's files inside one data folder and carries out the renames, copies and deletions
 * that recovery is made of. A file that takes over a live name is first written whole under
 * another name in the same folder and then renamed, so the live name never shows half a file.
 * Failures of the moves come back as text in `error`, while plain existence checks treat a failed
 * query as "not there".
 */
#include "engine/platform/prefs_files.h"

#include "engine/platform/durable_files.h"

#include <array>
#include <chrono>
#include <ctime>

namespace engine {
namespace fs = std::filesystem;

namespace {

// SQLite's side files: the journals belong to the content of their database and move with it; the
// shared-memory index is rebuilt from the WAL and is simply dropped.
constexpr std::array<const char*, 2> kJournalSuffixes = {"-wal", "-journal"};
constexpr const char* kIndexSuffix = "-shm";

// Appends to the whole name: prefs.db becomes prefs.db-wal, the name SQLite looks for. Replacing
// the extension would lose the ".db".
fs::path withSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

bool fileExists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

std::string localTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
#if defined(_WIN32)
    localtime_s(&parts, &now);
#else
    localtime_r(&now, &parts);
#endif
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &parts);
    return text.data();
}

bool moveFile(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    error = "cannot move " + from.string() + " to " + to.string() + ": " + ec.message();
    return false;
}

}  // namespace

PrefsFiles::PrefsFiles(const fs::path& folder)
    : folder_(folder), store_(folder / "prefs.db"), goodCopy_(folder / "prefs.good.db") {}

fs::path PrefsFiles::goodCopyDraft() const {
    return withSuffix(goodCopy_, ".draft");
}

bool PrefsFiles::createFolder(std::string& error) const {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        error = "cannot create folder " + folder_.string() + ": " + ec.message();
        return false;
    }
    if (!fs::is_directory(folder_, ec)) {
        error = folder_.string() + " is not a folder";
        return false;
    }
    return true;
}

bool PrefsFiles::hasGoodCopy() const {
    return fileExists(goodCopy_);
}

std::string PrefsFiles::lostStoreProblem() const {
    if (!hasGoodCopy()) return {};
    // Without a good copy a missing store is just a first run, so this is reached only when
    // something was there before.
    if (!fileExists(store_)) return "the store file is missing";
    std::error_code ec;
    // SQLite takes a zero-length file for a new, empty database, so opening it would hide the
    // loss.
    if (fs::file_size(store_, ec) == 0 && !ec) return "the store file is empty";
    return {};
}

// The stem of prefs.good.db is "prefs.good", so the store and its good copy get different names.
// Within one second the names go on as prefs.<time>.damaged, then prefs.<time>-2.damaged. A
// leftover "-wal" also takes a name, or it would be paired with the wrong database.
fs::path PrefsFiles::unusedDamagedName(const fs::path& file) const {
    const std::string base = file.stem().string() + "." + localTimestamp();
    fs::path name = file.parent_path() / (base + ".damaged");
    for (int n = 2; fileExists(name) || fileExists(withSuffix(name, "-wal")); ++n)
        name = file.parent_path() / (base + "-" + std::to_string(n) + ".damaged");
    return name;
}

fs::path PrefsFiles::keepAside(const fs::path& file, std::string& error) const {
    error.clear();
    const fs::path kept = unusedDamagedName(file);
    const bool hadFile = fileExists(file);
    // The database moves before its journals: if this first move fails, nothing has been torn
    // apart.
    if (hadFile && !moveFile(file, kept, error)) return {};
    // Journals move even when the database itself is gone, since an old WAL must not lie beside a
    // new store of the same name.
    for (const char* suffix : kJournalSuffixes) {
        const fs::path journal = withSuffix(file, suffix);
        if (fileExists(journal) && !moveFile(journal, withSuffix(kept, suffix), error)) return {};
    }
    std::error_code ec;
    fs::remove(withSuffix(file, kIndexSuffix), ec);
    syncFolder(folder_);
    // An empty path also comes back after a failed move, so callers must look at `error` first.
    return hadFile ? kept : fs::path();
}

bool PrefsFiles::restoreGoodCopy(std::string& error) const {
    const fs::path draft = withSuffix(store_, ".restoring");
    std::error_code ec;
    // Copies, so the good copy stays for another try; a draft left by an interrupted restore is
    // overwritten.
    fs::copy_file(goodCopy_, draft, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = "cannot copy " + goodCopy_.string() + ": " + ec.message();
        return false;
    }
    // The content has to reach the disk before the rename does, or a power cut could leave the
    // store's name on incomplete data.
    syncFile(draft);
    if (!moveFile(draft, store_, error)) return false;
    syncFolder(folder_);
    return true;
}

bool PrefsFiles::publishGoodCopyDraft(std::string& error) const {
    // The rename replaces the old good copy in one step; if it fails, the old one is still there.
    if (!moveFile(goodCopyDraft(), goodCopy_, error)) return false;
    syncFolder(folder_);
    return true;
}

void PrefsFiles::removeWithJournals(const fs::path& file) {
    // Failures are ignored, so a missing file does not keep the rest from being removed.
    std::error_code ec;
    fs::remove(file, ec);
    for (const char* suffix : kJournalSuffixes)
        fs::remove(withSuffix(file, suffix), ec);
    fs::remove(withSuffix(file, kIndexSuffix), ec);
}

}  // namespace engine

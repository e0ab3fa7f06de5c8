/*
 * Brings the preference store up at start-up, falling back step by step: the store itself, the
 * last good copy, an empty store, and at last memory only. open() sends a lost or damaged store to
 * recover(), which moves the bad files away before anything new takes their place. A step that
 * cannot go on ends in workInMemory(). Only a store that opened cleanly or started empty is
 * snapshotted, and refreshGoodCopy() later turns that snapshot into the good copy.
 */
#include "engine/platform/prefs_opener.h"

namespace engine {
namespace fs = std::filesystem;

bool PrefsOpener::open() {
    std::string error;
    if (!files_.createFolder(error)) return workInMemory(error);
    // Must come before the database is opened: opening makes an empty store where there is none,
    // and the loss would then look like a first run.
    const std::string lost = files_.lostStoreProblem();
    if (!lost.empty()) return recover(lost);
    const PrefsDatabase::OpenResult opened = database_.open(files_.store(), values_);
    switch (opened.status) {
        case PrefsDatabase::Status::Loaded:
            snapshotForGoodCopy();
            return true;
        case PrefsDatabase::Status::Unavailable:
            // The store is not known to be damaged here, so its files stay where they are for a
            // later start.
            return workInMemory(opened.detail);
        case PrefsDatabase::Status::Damaged:
            return recover(opened.detail);
    }
    return workInMemory(opened.detail);
}

bool PrefsOpener::recover(const std::string& problem) {
    std::string error;
    const fs::path kept = files_.keepAside(files_.store(), error);
    // Stop while the old files may still be in place, since going on would put another store over
    // them.
    if (!error.empty()) {
        log_.error("preference store ", files_.store().string(), " is damaged (", problem,
                   ") and cannot be kept aside: ", error);
        return workInMemory("the damaged store is still in place");
    }
    // No error and no name means there was no store file to keep, only perhaps its journals.
    if (kept.empty())
        log_.error("preference store ", files_.store().string(), " is lost: ", problem);
    else
        log_.error("preference store ", files_.store().string(), " is damaged (", problem,
                   "); the damaged copy is kept as ", kept.string());
    if (!files_.hasGoodCopy()) return startEmpty("there is no last good copy");
    if (!files_.restoreGoodCopy(error)) return workInMemory(error);
    return openRestoredGoodCopy();
}

bool PrefsOpener::openRestoredGoodCopy() {
    const PrefsDatabase::OpenResult opened = database_.open(files_.store(), values_);
    if (opened.status == PrefsDatabase::Status::Loaded) {
        // No snapshot is taken on this path: the values just came from the good copy, so there is
        // nothing newer to write back.
        log_.warn("recovered ", values_.size(), " preferences from the last good copy ",
                  files_.goodCopy().string(), "; later changes are lost");
        return true;
    }
    if (opened.status == PrefsDatabase::Status::Unavailable) return workInMemory(opened.detail);
    PrefsFiles::removeWithJournals(files_.store());  // only a copy of the good copy
    std::string error;
    // Once it is moved away, hasGoodCopy() turns false and the next start does not try the same
    // bad copy again.
    const fs::path kept = files_.keepAside(files_.goodCopy(), error);
    if (!error.empty()) return workInMemory(error);
    log_.error("the last good copy ", files_.goodCopy().string(), " is damaged too (",
               opened.detail, "); it is kept as ", kept.string());
    return startEmpty("the last good copy is damaged");
}

bool PrefsOpener::startEmpty(const std::string& why) {
    // Counts on the store's name being free by now, so that open() makes a new store there.
    const PrefsDatabase::OpenResult opened = database_.open(files_.store(), values_);
    if (opened.status != PrefsDatabase::Status::Loaded) return workInMemory(opened.detail);
    log_.error("preferences start empty in ", files_.store().string(), ": ", why);
    snapshotForGoodCopy();
    return true;
}

bool PrefsOpener::workInMemory(const std::string& why) {
    database_.close();
    // Nothing read before the failure may stay in use. The result is false so that callers can
    // return this call directly.
    values_.clear();
    log_.error("cannot open the preference store in ", files_.folder().string(), " (", why,
               "); preferences work in memory only and are not saved");
    return false;
}

void PrefsOpener::snapshotForGoodCopy() {
    std::string error;
    // A failure costs only the next refresh of the good copy; the store stays open and usable.
    if (database_.takeSnapshot(error)) return;
    log_.warn("cannot keep a copy of the preference store for the last good copy: ", error);
}

void PrefsOpener::refreshGoodCopy() {
    if (!database_.hasSnapshot()) return;
    const fs::path draft = files_.goodCopyDraft();
    PrefsFiles::removeWithJournals(draft);  // left over by a process killed while copying
    std::string error;
    // The draft is published only after it was saved in full, so a failure in either step leaves
    // the present good copy as it was.
    if (database_.saveSnapshot(draft, error) && files_.publishGoodCopyDraft(error)) return;
    PrefsFiles::removeWithJournals(draft);
    log_.warn("cannot refresh the last good copy ", files_.goodCopy().string(), ": ", error);
}

}  // namespace engine

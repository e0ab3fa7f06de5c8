#pragma once

#include "engine/core/log.h"
#include "engine/platform/prefs_database.h"
#include "engine/platform/prefs_files.h"
#include "engine/platform/prefs_value.h"

#include <string>

namespace engine {

// Opens a preference store; when it is damaged or lost, keeps the bad copy aside, says where, and
// brings back the last good copy. An empty store is started only when no good copy is left, and
// never silently. A store that opens cleanly is kept as a snapshot in memory, written later as the
// new last good copy (refreshGoodCopy): writing it costs fsyncs that start-up should not pay.
class PrefsOpener {
  public:
    PrefsOpener(PrefsDatabase& database, const PrefsFiles& files, PrefValues& values, Log& log)
        : database_(database), files_(files), values_(values), log_(log) {}

    // False when nothing could be opened: the values then live in memory only.
    bool open();
    // Whether the store opened cleanly and its snapshot may replace the last good copy.
    bool goodCopyDue() const { return database_.hasSnapshot(); }
    // Writes the snapshot over the last good copy; a failure is logged and changes nothing.
    void refreshGoodCopy();

  private:
    bool recover(const std::string& problem);
    bool openRestoredGoodCopy();
    bool startEmpty(const std::string& why);
    bool workInMemory(const std::string& why);
    void snapshotForGoodCopy();

    PrefsDatabase& database_;
    const PrefsFiles& files_;
    PrefValues& values_;
    Log& log_;
};

}  // namespace engine

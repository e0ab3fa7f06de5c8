#pragma once

// Player preferences: typed values read from memory, written to disk once per frame.
//
// Kept in SQLite in WAL mode with synchronous=NORMAL. A commit is one transaction appended to the
// write-ahead log with no fsync: a few write() calls, after which the frame's writes outlive the
// process being killed at any moment. The log's checksums keep the store consistent across a power
// cut as well (the last frames may be lost, the store is not), and the fsyncs come with the
// checkpoints, which run at open and close. A checksummed file renamed over the old one each frame
// would be as safe against a kill, but rewrites every value each frame and needs an fsync per frame
// to survive a power cut. Damage is found at open by quick_check (broken pages) and by a CRC on
// every row (a changed value inside a sound page); a copy of a cleanly opened store is the last
// good copy that a damaged store is recovered from. The open keeps a snapshot in memory; it is
// written once a run, when the store first changes some frames after the open (or at close), so
// the fsyncs it costs stay off the start-up path. A run that changes nothing keeps the copy it has.

#include "engine/core/log.h"
#include "engine/platform/prefs_database.h"
#include "engine/platform/prefs_files.h"
#include "engine/platform/prefs_value.h"

#include <memory>
#include <string>

namespace engine {

class Prefs {
  public:
    Prefs();
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Opens or creates the store in `dataDir` (created if missing) and replaces the values in
    // memory with its values. A damaged store is reported, kept aside under a ".damaged" name given
    // in the diagnostic, and the last good copy is recovered. False when nothing can be opened: the
    // values then live in memory only, which is also how the store works before any open(). `log`
    // must outlive the store.
    bool open(const std::string& dataDir, Log& log);

    // A key stored with another type reads as the default.
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.0f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Makes every write so far survive a killed process; one transaction when something changed,
    // nothing at all otherwise. A failed write is reported once and retried by later commits.
    void commit();

    std::string path() const;  // the store file; empty before open()

    // Commits after an open before a change may refresh the last good copy.
    static constexpr int kCommitsBeforeGoodCopy = 150;

  private:
    template <class T>
    const T* find(const std::string& key) const {
        const auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }
    void set(const std::string& key, PrefValue value);
    void close();
    void refreshGoodCopyIfDue(bool closing);

    PrefValues values_;
    PrefChanges pending_;
    PrefsDatabase database_;
    std::string path_;
    Log* log_ = nullptr;
    std::unique_ptr<PrefsFiles> files_;
    bool commitFailing_ = false;
    bool goodCopyDue_ = false;  // opened cleanly, no copy taken yet this run
    bool changed_ = false;      // a commit wrote something since the open
    int commits_ = 0;
};

}  // namespace engine

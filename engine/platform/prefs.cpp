/*
 * Answers reads from a map in memory and collects changes until commit() writes them to the
 * database in one transaction, so a new value is readable before it is on disk. open() closes the
 * previous store, then has PrefsOpener fill the map and say whether a good copy is due. commit()
 * or close() takes that copy once something has changed.
 */
#include "engine/platform/prefs.h"

#include "engine/platform/prefs_files.h"
#include "engine/platform/prefs_opener.h"

namespace engine {

Prefs::Prefs() = default;

Prefs::~Prefs() {
    close();
}

void Prefs::close() {
    // The commit comes first because it may set changed_, which the copy depends on; the database
    // closes last because closing drops its snapshot.
    commit();
    refreshGoodCopyIfDue(/*closing=*/true);
    database_.close();
}

void Prefs::refreshGoodCopyIfDue(bool closing) {
    if (!goodCopyDue_ || !changed_ || !files_ || !log_) return;
    if (!closing && commits_ < kCommitsBeforeGoodCopy) return;
    // Cleared before the attempt, so a copy that fails is not tried again until the next open.
    goodCopyDue_ = false;
    PrefValues unused;
    PrefsOpener(database_, *files_, unused, *log_).refreshGoodCopy();
}

bool Prefs::open(const std::string& dataDir, Log& log) {
    close();
    log_ = &log;
    values_.clear();
    pending_.clear();
    commitFailing_ = false;
    changed_ = false;
    commits_ = 0;
    files_ = std::make_unique<PrefsFiles>(dataDir);
    path_ = files_->store().string();
    PrefsOpener opener(database_, *files_, values_, log);
    const bool opened = opener.open();
    goodCopyDue_ = opener.goodCopyDue();
    return opened;
}

int Prefs::getInt(const std::string& key, int def) const {
    const int* value = find<int>(key);
    return value ? *value : def;
}

float Prefs::getFloat(const std::string& key, float def) const {
    const float* value = find<float>(key);
    return value ? *value : def;
}

std::string Prefs::getString(const std::string& key, const std::string& def) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : def;
}

void Prefs::setInt(const std::string& key, int value) {
    set(key, value);
}
void Prefs::setFloat(const std::string& key, float value) {
    set(key, value);
}
void Prefs::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void Prefs::set(const std::string& key, PrefValue value) {
    const auto it = values_.find(key);
    if (it != values_.end() && samePrefValue(it->second, value))
        return;  // already stored or pending
    if (it != values_.end())
        it->second = value;
    else
        values_.emplace(key, value);
    pending_.keys.insert_or_assign(key, std::move(value));
}

bool Prefs::hasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

void Prefs::deleteKey(const std::string& key) {
    // The nullopt stands for a delete and replaces a set of the same key that is still pending.
    if (values_.erase(key) > 0) pending_.keys.insert_or_assign(key, std::nullopt);
}

void Prefs::deleteAll() {
    values_.clear();
    // The wipe runs before the keys are written, so only changes made after this call still
    // matter.
    pending_.keys.clear();
    pending_.wipeFirst = true;
}

void Prefs::commit() {
    if (commits_ < kCommitsBeforeGoodCopy) ++commits_;
    if (pending_.empty()) return;
    if (!database_.isOpen()) {
        pending_.clear();
        return;
    }
    std::string error;
    if (database_.write(pending_, error)) {
        pending_.clear();
        changed_ = true;
        refreshGoodCopyIfDue(/*closing=*/false);
        if (commitFailing_ && log_) log_->info("preferences are saved again to ", path_);
        commitFailing_ = false;
        return;
    }
    if (!commitFailing_ && log_)
        log_->error("cannot save preferences to ", path_, " (", error,
                    "); they stay in memory and the next frames try again");
    // pending_ is kept, so the next commit retries it together with newer changes.
    commitFailing_ = true;
}

std::string Prefs::path() const {
    return path_;
}

}  // namespace engine

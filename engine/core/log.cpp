/*
 * Filters diagnostics by level, escapes them, and keeps them in memory while sending them to
 * stderr and an optional size-capped file. write() is the way in; it stores a line and passes it
 * to emit() only when it differs from the one before. Held-back repeats are pending state, so
 * writeRepeatCount() has to run before the last line or the output file changes.
 */
#include "engine/core/log.h"

#include <filesystem>
#include <iostream>

#include "engine/core/log_escape.h"

namespace engine {

const char* toString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

Log::~Log() {
    writeRepeatCount();
}

void Log::write(LogLevel level, std::string_view raw) {
    if (level < minimum_) return;
    std::string text = escapeLogText(raw, kMaxLineBytes);
    // Drops the older half, 2048 of 4096 records, in one go; erasing a single record per write
    // would shift the whole vector each time.
    if (records_.size() >= kMaxRecords)
        records_.erase(records_.begin(), records_.begin() + kMaxRecords / 2);
    // Repeats are stored here even though they are not printed, so count() sees them.
    records_.push_back({level, text});
    if (last_ && last_->level == level && last_->text == text) {
        ++repeats_;
        return;
    }
    writeRepeatCount();
    emit(level, text);
    last_ = LogRecord{level, std::move(text)};
}

void Log::writeRepeatCount() {
    if (repeats_ == 0 || !last_) return;
    std::size_t n = repeats_;
    // Cleared before the output so a count is written once. Three equal lines print as one, then
    // "(repeated 2 more times)".
    repeats_ = 0;
    emit(last_->level, last_->text + " (repeated " + std::to_string(n) + " more time" +
                           (n == 1 ? "" : "s") + ")");
}

void Log::emit(LogLevel level, const std::string& text) {
    std::string line = std::string("[") + toString(level) + "] " + text + "\n";
    if (echo_) std::cerr << line;
    if (!file_.is_open()) return;
    // A line larger than the cap still goes into an empty file, where rotating would gain nothing.
    if (fileBytes_ > 0 && fileBytes_ + line.size() > fileCap_) rotateFile();
    // Rotation reopens the file, which can fail.
    if (!file_.is_open()) return;
    file_ << line;
    file_.flush();
    fileBytes_ += line.size();
}

void Log::rotateFile() {
    file_.close();
    std::error_code ec;
    std::filesystem::rename(filePath_, filePath_ + ".1", ec);
    // A file that cannot be moved aside is started again rather than left to grow.
    file_.open(filePath_, ec ? std::ios::trunc : std::ios::app);
    fileBytes_ = 0;
}

bool Log::openFile(const std::string& path, std::uintmax_t maxBytes) {
    // A pending count belongs to the old file, so it goes out before the switch.
    writeRepeatCount();
    if (file_.is_open()) file_.close();
    filePath_ = path;
    fileCap_ = maxBytes;
    fileBytes_ = 0;
    if (path.empty()) return true;
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size >= maxBytes) {
        rotateFile();
    } else {
        file_.open(path, std::ios::app);
        if (!ec) fileBytes_ = size;
    }
    return file_.is_open();
}

bool Log::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

std::size_t Log::count(std::string_view fragment) const {
    std::size_t n = 0;
    for (const auto& r : records_)
        if (r.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string text;
};

// The one diagnostics channel: stderr, an optional log file, and a bounded in-memory record so
// tests can assert that a diagnostic was written. Owned by whoever runs a world, never global.
//
// Text from outside (HTTP bodies, file contents, names) reaches diagnostics, so every line is
// escaped here (see escapeLogText) and cut at kMaxLineBytes. A line that repeats the one before is
// written once, and a count follows when another line comes. The file is kept under its cap by
// moving it to "<file>.1" (replacing the one before) and starting afresh.
class Log {
  public:
    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void write(LogLevel level, std::string_view text);

    template <class... A>
    void debug(const A&... parts) {
        write(LogLevel::Debug, join(parts...));
    }
    template <class... A>
    void info(const A&... parts) {
        write(LogLevel::Info, join(parts...));
    }
    template <class... A>
    void warn(const A&... parts) {
        write(LogLevel::Warning, join(parts...));
    }
    template <class... A>
    void error(const A&... parts) {
        write(LogLevel::Error, join(parts...));
    }

    // Appends to this file from now on; empty path closes it.
    bool openFile(const std::string& path, std::uintmax_t maxBytes = kDefaultFileBytes);
    void setEcho(bool echo) {
        writeRepeatCount();
        echo_ = echo;
    }
    void setMinimumLevel(LogLevel level) { minimum_ = level; }

    const std::vector<LogRecord>& records() const { return records_; }
    bool contains(std::string_view fragment) const;
    std::size_t count(std::string_view fragment) const;
    void clear() { records_.clear(); }

    template <class... A>
    static std::string join(const A&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }

    static constexpr std::uintmax_t kDefaultFileBytes = 1u << 20;
    static constexpr std::size_t kMaxLineBytes = 4096;

  private:
    static constexpr std::size_t kMaxRecords = 4096;

    void emit(LogLevel level, const std::string& text);
    void writeRepeatCount();
    void rotateFile();

    std::vector<LogRecord> records_;
    std::ofstream file_;
    std::string filePath_;
    std::uintmax_t fileBytes_ = 0;
    std::uintmax_t fileCap_ = kDefaultFileBytes;
    bool echo_ = true;
    LogLevel minimum_ = LogLevel::Info;
    // The last line written and how many times it came again since.
    std::optional<LogRecord> last_;
    std::size_t repeats_ = 0;
};

const char* toString(LogLevel level);

}  // namespace engine

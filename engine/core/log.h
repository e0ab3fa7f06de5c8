#pragma once

#include <cstddef>
#include <fstream>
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
class Log {
public:
    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void write(LogLevel level, std::string_view text);

    template <class... A>
    void debug(const A&... parts) { write(LogLevel::Debug, join(parts...)); }
    template <class... A>
    void info(const A&... parts) { write(LogLevel::Info, join(parts...)); }
    template <class... A>
    void warn(const A&... parts) { write(LogLevel::Warning, join(parts...)); }
    template <class... A>
    void error(const A&... parts) { write(LogLevel::Error, join(parts...)); }

    // Appends to this file from now on; empty path closes it.
    bool openFile(const std::string& path);
    void setEcho(bool echo) { echo_ = echo; }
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

private:
    static constexpr std::size_t kMaxRecords = 4096;
    std::vector<LogRecord> records_;
    std::ofstream file_;
    bool echo_ = true;
    LogLevel minimum_ = LogLevel::Info;
};

const char* toString(LogLevel level);

}  // namespace engine

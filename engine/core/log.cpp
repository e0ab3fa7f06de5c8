#include "engine/core/log.h"

#include <iostream>

namespace engine {

const char* toString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view text) {
    if (level < minimum_) return;
    if (records_.size() >= kMaxRecords) records_.erase(records_.begin(), records_.begin() + kMaxRecords / 2);
    records_.push_back({level, std::string(text)});
    if (echo_) std::cerr << "[" << toString(level) << "] " << text << "\n";
    if (file_.is_open()) {
        file_ << "[" << toString(level) << "] " << text << "\n";
        file_.flush();
    }
}

bool Log::openFile(const std::string& path) {
    if (file_.is_open()) file_.close();
    if (path.empty()) return true;
    file_.open(path, std::ios::app);
    return file_.is_open();
}

bool Log::contains(std::string_view fragment) const { return count(fragment) > 0; }

std::size_t Log::count(std::string_view fragment) const {
    std::size_t n = 0;
    for (const auto& r : records_)
        if (r.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine

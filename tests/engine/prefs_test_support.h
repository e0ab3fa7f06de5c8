/*
 * Helpers shared by the preference tests: they read and write whole files as raw bytes, find files
 * by the end of their name, and collect or silence log output. They are inline so that several
 * test sources can include them.
 */
#pragma once

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace prefs_test {

using TempFolder = test_support::TempFolder;

// Gives an empty string when the size cannot be read, as for a missing file. If fewer bytes arrive
// than expected, the result is cut to what was read.
inline std::string readFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes can be read back at
    // once.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::vector<std::filesystem::path> filesEndingWith(const std::filesystem::path& folder,
                                                          const std::string& ending) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The length check comes first because the unsigned subtraction would wrap for a shorter
        // name.
        if (name.size() >= ending.size() &&
            name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
            found.push_back(entry.path());
    }
    return found;
}

// Warnings and errors, one per line: a clean open says nothing at those levels.
inline std::string complaints(const engine::Log& log) {
    std::string texts;
    for (const auto& record : log.records())
        if (record.level >= engine::LogLevel::Warning) texts += record.text + "\n";
    return texts;
}

inline void quiet(engine::Log& log) {
    // Setting the variable to any value turns the echo on.
    log.setEcho(std::getenv("PREFS_TEST_ECHO") != nullptr);
}

}  // namespace prefs_test

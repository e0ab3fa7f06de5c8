/*
 * Gives the save tests a second way into the files that the game code writes. Both the SQL helper
 * and the plain file helpers open and close what they use within one call, so nothing stays held
 * between checks.
 */
#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace game::test {

using SqlRows = std::vector<std::vector<std::string>>;

using TempFolder = test_support::TempFolder;

// Runs statements on a plain connection of the test's own, as an outside reader would.
inline SqlRows query(const std::filesystem::path& database, const std::string& sql) {
    SqlRows rows;
    sqlite3* db = nullptr;
    // Without the create flag a missing database fails here instead of appearing as an empty file.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << database << ": " << sqlite3_errmsg(db);
        // SQLite can hand back a handle even when opening fails, and it still has to be closed.
        sqlite3_close(db);
        return rows;
    }
    // Called once per result row. A null column becomes the text NULL, and a nonzero return would
    // stop the statement.
    auto collect = [](void* out, int columns, char** values, char**) {
        auto& result = *static_cast<SqlRows*>(out);
        result.emplace_back();
        for (int i = 0; i < columns; ++i)
            result.back().push_back(values[i] ? values[i] : "NULL");
        return 0;
    };
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), collect, &rows, &error) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << (error ? error : "?");
    }
    sqlite3_free(error);
    sqlite3_close(db);
    return rows;
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return {};
    std::string bytes(size, '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

}  // namespace game::test

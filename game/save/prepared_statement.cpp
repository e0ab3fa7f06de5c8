/*
 * Takes one SQLite statement through its cycle: prepare, then bind and step, then reset for the
 * next use, and finalize at the end. Result codes go back to the caller, which decides what counts
 * as an error. The statement is owned here, and stmt_ is null while nothing is prepared.
 */
#include "game/save/prepared_statement.h"

#include <sqlite3.h>

namespace game {

int PreparedStatement::prepare(sqlite3* db, std::string_view sql, bool persistent) {
    finalize();
    sql_ = std::string(sql);
    const unsigned int flags = persistent ? SQLITE_PREPARE_PERSISTENT : 0;
    // The length counts the terminating zero, which spares SQLite a copy of the text.
    return sqlite3_prepare_v3(db, sql_.c_str(), static_cast<int>(sql_.size() + 1), flags, &stmt_,
                              nullptr);
}

void PreparedStatement::finalize() {
    if (stmt_ == nullptr) return;
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

int PreparedStatement::step() {
    return sqlite3_step(stmt_);
}

void PreparedStatement::reset() {
    if (stmt_ == nullptr) return;
    // Repeats the error of the last step, which step() has already returned, so the result is
    // dropped.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::int32_t PreparedStatement::columnInt(int column) const {
    return sqlite3_column_int(stmt_, column);
}

std::string PreparedStatement::columnText(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    if (text == nullptr) return {};
    // Asked after the text call, so it is the length of the UTF-8 form.
    const int size = sqlite3_column_bytes(stmt_, column);
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

int PreparedStatement::bind(int index, std::int32_t value) {
    return sqlite3_bind_int(stmt_, index, value);
}

int PreparedStatement::bind(int index, std::string_view text) {
    // A null pointer would bind NULL; an empty name or payload is an empty text.
    const char* data = text.data() != nullptr ? text.data() : "";
    // Static: the caller's text outlives the use, and reset() clears the binding afterwards.
    return sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace game {

// One compiled statement. Parameters are bound as ?1, ?2, ... in argument order, so texts are
// never spliced into statement text and a quote in a name is just a character.
class PreparedStatement {
  public:
    PreparedStatement() = default;
    ~PreparedStatement() { finalize(); }
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // Returns the SQLite result code. `persistent` tells SQLite the statement lives as long as the
    // connection, so it keeps it out of the lookaside memory meant for short-lived ones.
    int prepare(sqlite3* db, std::string_view sql, bool persistent);
    void finalize();
    bool prepared() const { return stmt_ != nullptr; }
    const std::string& sql() const { return sql_; }

    // Resets, then binds every argument; returns the first failing result code or SQLITE_OK.
    template <class... A>
    int start(const A&... args) {
        reset();
        int rc = 0;
        int index = 0;
        ((rc = rc != 0 ? rc : bind(++index, args)), ...);
        return rc;
    }
    int step();
    // Ends the current use: an unfinished SELECT would otherwise keep a read transaction open.
    void reset();

    std::int32_t columnInt(int column) const;
    std::string columnText(int column) const;

  private:
    int bind(int index, std::int32_t value);
    int bind(int index, std::string_view text);
    int bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
    int bind(int index, const char* text) { return bind(index, std::string_view(text)); }

    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};

// Resets a statement when the scope that used it ends, on every return path.
class StatementUse {
  public:
    explicit StatementUse(PreparedStatement& statement) : statement_(statement) {}
    ~StatementUse() { statement_.reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    PreparedStatement& statement_;
};

}  // namespace game

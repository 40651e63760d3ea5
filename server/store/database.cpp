/*
 * Wraps one SQLite connection and reuses its prepared statements. A Statement takes a prepared
 * statement from the Database when it is built and hands it back when destroyed, so every
 * Statement must end before its Database. SQLite errors in opening, preparing, stepping and Exec
 * become DatabaseError. Transaction brackets several statements and undoes them unless Commit was
 * reached.
 */
#include "server/store/database.h"

#include <sqlite3.h>

namespace pfserver {

Database::Database(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open can still leave a handle, which holds the message and has to be closed, in
    // that order.
    std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw DatabaseError("cannot open the database " + file.string() + ": " + message);
  }
  sqlite3_busy_timeout(db_, 5000);
  // SQLite keeps this setting per connection, so it is needed at each open.
  Exec("PRAGMA foreign_keys = ON");
  Exec("PRAGMA journal_mode = WAL");
  Exec("PRAGMA synchronous = NORMAL");
}

Database::~Database() {
  // sqlite3_close refuses to close a connection that still has unfinalized statements.
  for (auto& [sql, stmt] : kept_) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

sqlite3_stmt* Database::TakeStatement(const std::string& sql) {
  {
    std::lock_guard<std::mutex> lock(keptMutex_);
    if (auto it = kept_.find(sql); it != kept_.end()) {
      sqlite3_stmt* stmt = it->second;
      // Taken out of the map while in use, so two live Statements with the same SQL never share a
      // cursor or bindings.
      kept_.erase(it);
      return stmt;
    }
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    throw DatabaseError("cannot prepare statement: " + LastError());
  }
  return stmt;
}

void Database::KeepStatement(const std::string& sql, sqlite3_stmt* stmt) {
  if (!stmt) return;
  // A reset statement holds no read of the database open.
  sqlite3_reset(stmt);
  // A reset alone keeps the bound values, and they would leak into the next use.
  sqlite3_clear_bindings(stmt);
  {
    std::lock_guard<std::mutex> lock(keptMutex_);
    if (kept_.size() < kKeptStatements) {
      kept_.emplace(sql, stmt);
      return;
    }
  }
  sqlite3_finalize(stmt);
}

void Database::Exec(std::string_view sql) {
  char* error = nullptr;
  std::string text(sql);
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw DatabaseError(message);
  }
}

int64_t Database::Changes() const { return sqlite3_changes(db_); }

std::string Database::LastError() const { return sqlite3_errmsg(db_); }

// sql_ is declared before stmt_, so it is filled by the time TakeStatement reads it.
Statement::Statement(Database& db, std::string_view sql)
    : db_(db), sql_(sql), stmt_(db.TakeStatement(sql_)) {}

Statement::~Statement() { db_.KeepStatement(sql_, stmt_); }

Statement& Statement::Bind(int index, int64_t v) {
  sqlite3_bind_int64(stmt_, index, v);
  return *this;
}

Statement& Statement::Bind(int index, std::string_view v) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so v may be gone before Step.
  sqlite3_bind_text(stmt_, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  return *this;
}

Statement& Statement::BindNull(int index) {
  sqlite3_bind_null(stmt_, index);
  return *this;
}

bool Statement::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw DatabaseError(db_.LastError());
}

void Statement::Run() {
  while (Step()) {
  }
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::Text(int column) const {
  // The text is fetched before its size because fetching may convert the value and change its
  // length. NULL reads as "", so use IsNull to tell them apart.
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  int size = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

// IMMEDIATE takes the write lock at once, so a check made inside the transaction still holds when
// the write follows.
Transaction::Transaction(Database& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (!done_) {
    // An exception leaving a destructor would end the program, often while a Refusal is already on
    // its way up.
    try {
      db_.Exec("ROLLBACK");
    } catch (...) {
    }
  }
}

void Transaction::Commit() {
  db_.Exec("COMMIT");
  // Set only after COMMIT succeeded; if it throws, the destructor still rolls back.
  done_ = true;
}

}  // namespace pfserver

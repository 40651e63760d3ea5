#pragma once
// A thin layer over the sqlite3 C API. Values reach SQL only as bound parameters.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pfserver {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A refusal that a route turns into an error reply: the transaction rolls back and nothing changes.
class Refusal : public std::runtime_error {
 public:
  Refusal(std::string code, std::string message, int httpStatus = 400)
      : std::runtime_error(message), code_(std::move(code)), status_(httpStatus) {}
  const std::string& code() const { return code_; }
  int status() const { return status_; }

 private:
  std::string code_;
  int status_;
};

using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;

class Database;

class Statement {
 public:
  Statement(Database& db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, int64_t v);
  Statement& Bind(int index, int v) { return Bind(index, static_cast<int64_t>(v)); }
  Statement& Bind(int index, std::string_view v);
  Statement& Bind(int index, const char* v) { return Bind(index, std::string_view(v)); }
  Statement& Bind(int index, const std::string& v) { return Bind(index, std::string_view(v)); }
  Statement& BindNull(int index);
  template <class... A>
  Statement& BindAll(const A&... args) {
    int i = 1;
    (Bind(i++, args), ...);
    return *this;
  }
  bool Step();  // true while a row is ready
  void Run();   // steps to the end
  void Reset();
  int64_t Int(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  Database& db_;
  std::string sql_;
  sqlite3_stmt* stmt_ = nullptr;
};

class Database {
 public:
  explicit Database(const std::filesystem::path& file);  // ":memory:" works too
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Exec(std::string_view sql);  // for fixed statements without parameters only
  int64_t Changes() const;
  sqlite3* handle() { return db_; }
  std::string LastError() const;

  // A prepared statement of `sql`: one kept from an earlier use when there is one (preparing parses and
  // plans the SQL, the largest part of a simple query), else a new one. Throws DatabaseError.
  sqlite3_stmt* TakeStatement(const std::string& sql);
  // Hands a statement back, reset and with no values bound, to be kept for the next use of its SQL.
  void KeepStatement(const std::string& sql, sqlite3_stmt* stmt);

  template <class... A>
  void Run(std::string_view sql, const A&... args) {
    Statement s(*this, sql);
    s.BindAll(args...);
    s.Run();
  }
  template <class... A>
  std::optional<int64_t> QueryInt(std::string_view sql, const A&... args) {
    Statement s(*this, sql);
    s.BindAll(args...);
    if (!s.Step() || s.IsNull(0)) return std::nullopt;
    return s.Int(0);
  }
  template <class... A>
  std::optional<std::string> QueryText(std::string_view sql, const A&... args) {
    Statement s(*this, sql);
    s.BindAll(args...);
    if (!s.Step() || s.IsNull(0)) return std::nullopt;
    return s.Text(0);
  }

 private:
  sqlite3* db_ = nullptr;
  // Statements not in use, by their SQL; at most kKeptStatements in all.
  static constexpr std::size_t kKeptStatements = 128;
  std::mutex keptMutex_;
  std::unordered_multimap<std::string, sqlite3_stmt*> kept_;
};

// BEGIN IMMEDIATE ... COMMIT; rolls back when it ends without Commit, e.g. when a Refusal is thrown.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  void Commit();

 private:
  Database& db_;
  bool done_ = false;
};

}  // namespace pfserver

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace lumetric::tallykit {

/// Its text names neither a file nor anything that is stored.
struct StorageError : std::runtime_error {
  explicit StorageError(const std::string& reason, bool damage = false)
      : std::runtime_error(reason), isDamage(damage) {}

  bool isDamage;  ///< The file's content is at fault, so trying again cannot help.
};

/// One connection to an SQLite file that exists and may be written. One thread uses it at a time.
/// Every operation may throw a `StorageError`.
class Database {
 public:
  using Argument = std::variant<std::int64_t, std::string_view>;
  using Arguments = std::initializer_list<Argument>;

  /// One row of a result, valid until the next.
  class Row {
   public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
    [[nodiscard]] std::int64_t integer(int column) const;
    [[nodiscard]] std::string text(int column) const;

   private:
    sqlite3_stmt* statement_;
  };

  explicit Database(const std::filesystem::path& file);

  /// As the first operation, takes the file for this connection alone until that is closed; false
  /// if another has it open. SQLite then needs no room on disk to read it.
  bool claim();

  /// Runs several statements that take no arguments.
  void runScript(const char* sql);

  /// Runs one statement, and shows `visit` its rows until that returns false. `sql` must be a
  /// literal: it is prepared once, and found again by its address.
  void run(const char* sql,
           Arguments arguments = {},
           const std::function<bool(const Row&)>& visit = {});

  /// The first value of the result; 0 if there is none.
  std::int64_t integer(const char* sql, Arguments arguments = {});

  /// Moves the journal's content into the file and empties it, as far as the disk and other
  /// connections allow within a moment. It never throws.
  void checkpoint();

  /// Commits all that `changes` does, or nothing.
  void transaction(const std::function<void()>& changes);

  /// The same, but a failure that is no damage gives false.
  bool tryTransaction(const std::function<void()>& changes);

 private:
  template <class T>
  using Owned = std::unique_ptr<T, int (*)(T*)>;

  sqlite3_stmt* prepared(const char* sql);
  void check(int result) const;

  Owned<sqlite3> connection_;
  std::map<const char*, Owned<sqlite3_stmt>> statements_;
};

}  // namespace lumetric::tallykit

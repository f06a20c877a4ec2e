/*
 * Runs SQL on one SQLite connection and, through `check`, turns failures into a `StorageError`
 * that tells whether the file's content is at fault. `run` takes its statement from a map of
 * prepared ones, binds the arguments, steps through the rows and leaves the statement reset for
 * the next use. `transaction` puts a callback between BEGIN and COMMIT on the same connection, so
 * whatever the callback runs here belongs to it. `claim` and `checkpoint` shorten the busy timeout
 * for their own work and then restore it.
 */
#include "lumetric/Platform/Tallykit/Upload/Internal/Database.h"

#include <sqlite3.h>

#include <system_error>

namespace lumetric::tallykit {
namespace {

constexpr int busyTimeoutMilliseconds = 10'000;
constexpr int checkpointTimeoutMilliseconds = 300;

int bind(sqlite3_stmt* statement, int index, const Database::Argument& argument) {
  if (const auto* text = std::get_if<std::string_view>(&argument)) {
    // SQLITE_STATIC makes SQLite keep the pointer and not the text, so the argument has to outlive
    // the stepping in `run`.
    return sqlite3_bind_text64(
        statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(argument));
}

}  // namespace

std::int64_t Database::Row::integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::string Database::Row::text(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return {bytes, bytes + sqlite3_column_bytes(statement_, column)};
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(
      file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Owned before the check, since SQLite usually hands out a connection even when opening fails,
  // and that has to be closed too. `check` also reads the system error from it.
  connection_.reset(connection);
  check(result);
  sqlite3_busy_timeout(connection, busyTimeoutMilliseconds);
}

bool Database::claim() {
  sqlite3* connection = connection_.get();
  const char* sql = "PRAGMA locking_mode = EXCLUSIVE; PRAGMA schema_version";
  sqlite3_busy_timeout(connection, 0);
  const bool isClaimed = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_busy_timeout(connection, busyTimeoutMilliseconds);
  return isClaimed;
}

void Database::runScript(const char* sql) {
  check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::run(const char* sql,
                   Arguments arguments,
                   const std::function<bool(const Row&)>& visit) {
  // A statement that is not reset keeps its locks.
  const Owned<sqlite3_stmt> statement(prepared(sql), sqlite3_reset);
  int index = 0;
  for (const Argument& argument : arguments) {
    check(bind(statement.get(), ++index, argument));
  }
  int result = sqlite3_step(statement.get());
  // Without `visit` the rows are stepped over to the end. If `visit` stops early, `result` is
  // still SQLITE_ROW, which `check` accepts.
  while (result == SQLITE_ROW && (!visit || visit(Row(statement.get())))) {
    result = sqlite3_step(statement.get());
  }
  check(result);
}

std::int64_t Database::integer(const char* sql, Arguments arguments) {
  std::int64_t value = 0;
  run(sql, arguments, [&](const Row& row) {
    value = row.integer(0);
    return false;
  });
  return value;
}

void Database::checkpoint() {
  sqlite3* connection = connection_.get();
  sqlite3_busy_timeout(connection, checkpointTimeoutMilliseconds);
  sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  sqlite3_busy_timeout(connection, busyTimeoutMilliseconds);
}

void Database::transaction(const std::function<void()>& changes) {
  // IMMEDIATE takes the write lock here, so a wait for another writer comes before `changes` has
  // done anything, not in its middle.
  run("BEGIN IMMEDIATE");
  try {
    changes();
    run("COMMIT");
  } catch (...) {
    // This fails harmlessly if the error has rolled the transaction back already.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

bool Database::tryTransaction(const std::function<void()>& changes) {
  try {
    transaction(changes);
    return true;
  } catch (const StorageError& error) {
    if (error.isDamage) {
      throw;
    }
    return false;
  }
}

sqlite3_stmt* Database::prepared(const char* sql) {
  auto found = statements_.find(sql);
  if (found == statements_.end()) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v3(
        connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    // Stored only once preparing has succeeded, so a failure is tried afresh next time. The map is
    // declared after the connection and so destroyed first; `sqlite3_close` refuses while
    // statements are left.
    found = statements_.emplace(sql, Owned<sqlite3_stmt>(statement, sqlite3_finalize)).first;
  }
  return found->second.get();
}

void Database::check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
    return;
  }
  std::string reason = sqlite3_errstr(result);
  const int systemError = sqlite3_system_errno(connection_.get());
  if ((result == SQLITE_IOERR || result == SQLITE_CANTOPEN) && systemError != 0) {
    reason += " (" + std::generic_category().message(systemError) + ")";
  }
  // The statements are sound, so one that does not fit the tables means damage as well. So does a
  // header that forbids writing to a file that may be written.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB ||
                        result == SQLITE_ERROR || result == SQLITE_CONSTRAINT ||
                        sqlite3_extended_errcode(connection_.get()) == SQLITE_READONLY;
  // A busy, full or unreadable disk gives false here, which is what lets `tryTransaction` return
  // false instead of throwing.
  throw StorageError(reason, isDamage);
}

}  // namespace lumetric::tallykit

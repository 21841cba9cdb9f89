/*
 * Serves reads from a map in memory and queues changes in a second map, which one SQLite
 * transaction writes out. Opening goes through the file's checks, its schema, the prepared
 * statements and the load in that order, and the result decides between normal use, memory only,
 * or salvage, renaming and a second open. The ways out of Open() that return false leave db_ null,
 * and that null pointer is what later keeps changes from being queued. Failed commits leave the
 * queue as it was, so the next commit repeats the whole batch.
 */
#include "platform/prefs/PrefStore.h"

#include <sqlite3.h>

#include <bit>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/prefs/PrefRows.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.sqlite";
// Only another process of our own could hold the lock; waiting longer would stall a frame.
constexpr int kBusyTimeoutMs = 250;

using pref_rows::ColumnString;

struct ColumnSpec {
  const char* name;
  const char* type;
  int primaryKey;
};
// Order, spelling and types have to agree with kCreateTable. If only one of the two changed, a
// file created by this code would count as having the wrong schema at the next Open().
constexpr ColumnSpec kColumns[] = {
    {"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"int_value", "INTEGER", 0}, {"text_value", "TEXT", 0}};

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, "
    "text_value TEXT)";

// Looks at the link itself, so a dangling symbolic link still counts as present. A path whose
// status cannot be read counts as absent.
bool Present(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// With 12 rows read, 3 lost and possibly more, this gives "carried over 12 readable row(s), lost
// at least 3". A count of 0 that may be too low is worded as unknown, since "at least 0" would say
// nothing.
std::string SalvageText(const pref_rows::Salvage& salvage) {
  std::string text = "carried over " + std::to_string(salvage.rows.size()) + " readable row(s), ";
  if (!salvage.lostMayBeMore) return text + "lost " + std::to_string(salvage.lost);
  if (salvage.lost == 0) return text + "lost an unknown number";
  return text + "lost at least " + std::to_string(salvage.lost);
}

// Steps a statement that returns no rows and readies it for the next use.
int Run(sqlite3_stmt* statement) {
  // The step's code is what callers compare with SQLITE_DONE, so it is kept before the reset. A
  // reset does not clear bound parameters; they stay until they are bound again.
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc;
}

// The length is passed explicitly, so text with embedded NULs is stored whole. Parameter indexes
// start at 1.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // The strings outlive the step that reads them, so SQLite need not copy them.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

PrefStore::~PrefStore() { Close(); }

// Ok returns at once, Unavailable leaves the file where it is and falls back to memory, and
// Damaged runs salvage, close, rename and reopen. That order matters: the salvage reads through
// db_, and the files must be closed before they are renamed.
bool PrefStore::Open(const std::string& folder) {
  // Has to run before the members below are reset, because it commits the old queue to the old
  // database.
  Close();
  values_.clear();
  pending_.clear();
  deleteAllPending_ = false;
  // Cleared so that the first failed commit on the new database is logged even if the previous one
  // was already failing.
  commitFailing_ = false;
  path_.clear();

  if (folder.empty()) {
    Log::Error("PrefStore: no data folder given; keeping preferences in memory only");
    return false;
  }
  std::error_code ec;
  // The return value is false for a folder that already exists, so only the error code tells a
  // failure.
  fs::create_directories(folder, ec);
  if (ec) {
    Log::Error("PrefStore: cannot create data folder '" + folder + "' (" + ec.message() +
                                         "); keeping preferences in memory only");
    return false;
  }
  path_ = (fs::path(folder) / kFileName).string();

  std::string reason;
  OpenResult result = OpenDatabase(reason);
  if (result == OpenResult::Ok) return true;
  if (result == OpenResult::Unavailable) {
    CloseDatabase(false);
    // Load() may have stopped halfway, and a partial set of values is not kept.
    values_.clear();
    Log::Error(
                    "PrefStore: cannot open '" + path_ + "' (" + reason + "); keeping preferences in memory only");
    return false;
  }

  // Damaged: what SQLite can still read is carried over; the player's file is never deleted,
  // only moved out of the way.
  pref_rows::Salvage salvage = pref_rows::SalvageRows(db_);
  CloseDatabase(true);
  // Moves the entries out but leaves the length of salvage.rows alone, so SalvageText() can still
  // count them afterwards. Both paths that call it return without using the entries again.
  const auto keepSalvaged = [&] {
    values_.clear();
    for (auto& [key, entry] : salvage.rows) values_.insert_or_assign(key, std::move(entry));
  };
  const std::string kept = KeepDamagedAside();
  if (kept.empty()) {
    keepSalvaged();
    Log::Error("PrefStore: '" + path_ + "' is unreadable (" + reason + ") and could not be moved aside; " +
               SalvageText(salvage) + "; keeping preferences in memory only");
    return false;
  }
  std::string again;
  // The damaged files have left path_ by now, so this open creates a new, empty database there.
  if (OpenDatabase(again) != OpenResult::Ok) {
    CloseDatabase(false);
    keepSalvaged();
    Log::Error("PrefStore: '" + path_ + "' was unreadable (" + reason + "), kept it as '" + kept +
               "', but a new one cannot be created (" + again + "); " + SalvageText(salvage) +
               "; keeping preferences in memory only");
    return false;
  }
  // Written at once, so the rows are safe in the new file whatever happens next.
  for (auto& [key, entry] : salvage.rows) Set(key, std::move(entry));
  Commit();
  Log::Error("PrefStore: '" + path_ + "' was unreadable (" + reason + "); kept it as '" + kept + "'; " +
             SalvageText(salvage));
  return true;
}

void PrefStore::Close() {
  if (!db_) return;
  Commit();
  CloseDatabase(false);
  // Whatever could not be committed is lost with the database; the memory copy stays readable.
  pending_.clear();
  deleteAllPending_ = false;
}

// On failure db_ may still be open. The caller decides what happens to it: Open() reads a damaged
// database through it before closing, and closes an unavailable one directly.
PrefStore::OpenResult PrefStore::OpenDatabase(std::string& reason) {
  // Asked before the open, because SQLITE_OPEN_CREATE may create the file and make the answer
  // useless.
  const bool existed = Present(path_);
  const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually supplies a handle even when opening fails, and that handle holds the fuller
    // message. Without one, only the code can be translated.
    reason = std::string("open: ") + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    // A file that is there but cannot be opened at all is treated like a damaged one.
    return existed ? OpenResult::Damaged : OpenResult::Unavailable;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  const OpenResult result = CheckAndPrepare(reason);
  if (result != OpenResult::Ok) return result;
  return Load(reason);
}

namespace {

// Failures that say nothing about the file itself (locked, disk full, read-only...).
bool IsEnvironmentFailure(int rc) {
  // The low byte is the primary result code and the bits above it carry the extended detail.
  // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, which is SQLITE_BUSY.
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_INTERRUPT:
    case SQLITE_AUTH:
      return true;
    default:
      return false;
  }
}

}  // namespace

PrefStore::OpenResult PrefStore::CheckAndPrepare(std::string& reason) {
  // Expects to run before another SQLite call replaces the message on db_. The code alone chooses
  // the result: a locked file is Unavailable and keeps its place, while a corrupt one is Damaged
  // and gets moved.
  const auto fail = [&](const char* what, int rc) {
    reason = std::string(what) + ": " + sqlite3_errmsg(db_);
    return IsEnvironmentFailure(rc) ? OpenResult::Unavailable : OpenResult::Damaged;
  };

  // Read-only checks come first so that a damaged file is kept aside exactly as it was found.
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &statement, nullptr);
  if (rc != SQLITE_OK) return fail("quick_check", rc);
  std::string firstProblem;
  bool healthy = true;
  // A sound file gives the single row "ok", a damaged one gives a row per problem. The loop runs
  // to its end so that rc shows whether the check itself completed; only the first problem goes
  // into the reason.
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const std::string line = ColumnString(statement, 0);
    if (line != "ok") {
      if (healthy) firstProblem = line;
      healthy = false;
    }
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) return fail("quick_check", rc);
  if (!healthy) {
    reason = "quick_check: " + firstProblem;
    return OpenResult::Damaged;
  }

  rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &statement, nullptr);
  if (rc != SQLITE_OK) return fail("schema", rc);
  std::size_t columns = 0;
  bool schemaMatches = true;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const std::size_t index = columns++;
    // Guards kColumns against being read past its end. Stepping goes on all the same, so that rc
    // still ends at SQLITE_DONE.
    if (index >= std::size(kColumns)) {
      schemaMatches = false;
      continue;
    }
    // Fields 1, 2 and 5 of a table_info row are name, type and pk. A table with only the first
    // three columns passes this test for each of them, which is why the number of columns is
    // compared as well.
    const ColumnSpec& spec = kColumns[index];
    schemaMatches = schemaMatches && ColumnString(statement, 1) == spec.name &&
                    ColumnString(statement, 2) == spec.type && sqlite3_column_int(statement, 5) == spec.primaryKey;
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) return fail("schema", rc);

  bool createTable = false;
  if (columns == 0) {
    // No prefs table: a new file, unless the file holds other tables (then it is not ours).
    rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return fail("schema", rc);
    rc = sqlite3_step(statement);
    const int objects = rc == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW) return fail("schema", rc);
    if (objects != 0) {
      reason = "wrong schema: no prefs table";
      return OpenResult::Damaged;
    }
    // Only noted here; the table is created after the checks, once the journal mode is set.
    createTable = true;
  } else if (!schemaMatches || columns != std::size(kColumns)) {
    reason = "wrong schema: unexpected prefs columns";
    return OpenResult::Damaged;
  }

  // The first statement here that may change the file. It answers with the mode actually in force,
  // which can differ from the one asked for; that is logged and the store carries on.
  rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &statement, nullptr);
  if (rc != SQLITE_OK) return fail("journal_mode", rc);
  rc = sqlite3_step(statement);
  const std::string mode = rc == SQLITE_ROW ? ColumnString(statement, 0) : std::string();
  sqlite3_finalize(statement);
  if (rc != SQLITE_ROW) return fail("journal_mode", rc);
  if (mode != "wal") {
    Log::Warning("PrefStore: '" + path_ + "' runs in journal mode '" + mode + "', not WAL");
  }
  // In WAL mode this syncs at checkpoints instead of at each commit. A power cut can cost the
  // latest commits but does not corrupt the database.
  rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail("synchronous", rc);
  if (createTable) {
    rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail("create table", rc);
  }

  // Prepared after the table exists, since SQLite resolves table names while preparing. The
  // targets are members, so CloseDatabase() also finalizes the ones already made when a later one
  // fails. BEGIN IMMEDIATE takes the write lock up front, so a competing writer shows at the start
  // of a batch.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_, "INSERT OR REPLACE INTO prefs(key, kind, int_value, text_value) VALUES(?1, ?2, ?3, ?4)"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
  };
  for (const auto& [target, sql] : statements) {
    rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr);
    if (rc != SQLITE_OK) return fail("prepare", rc);
  }
  return OpenResult::Ok;
}

// Adds to values_ without clearing it. A row that does not decode is counted and skipped, and
// stays in the database until a write of its key replaces it or a delete-all removes it.
PrefStore::OpenResult PrefStore::Load(std::string& reason) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, int_value, text_value FROM prefs", -1, &statement, nullptr);
  std::size_t skipped = 0;
  std::string firstSkipped;
  if (rc == SQLITE_OK) {
    std::string key;
    Entry entry;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      if (pref_rows::Decode(statement, 0, key, entry)) {
        // Key and entry are reused after being moved from: Decode() assigns the key anew each
        // time, and the entry whenever it returns true.
        values_.insert_or_assign(std::move(key), std::move(entry));
      } else if (skipped++ == 0) {
        firstSkipped = key;
      }
    }
  }
  // Reached both by a failed prepare and by a failed step. The message is read before finalizing,
  // and finalizing a null statement does nothing.
  if (rc != SQLITE_DONE) {
    reason = std::string("reading keys: ") + sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
    return IsEnvironmentFailure(rc) ? OpenResult::Unavailable : OpenResult::Damaged;
  }
  sqlite3_finalize(statement);
  if (skipped != 0) {
    Log::Warning("PrefStore: ignored " + std::to_string(skipped) + " unreadable row(s) in '" +
                                           path_ + "' (first key '" + firstSkipped + "')");
  }
  return OpenResult::Ok;
}

// Does not commit, so Close() does that first. Finalizing accepts null, so a partly prepared set
// can be closed too. An open statement would keep the connection alive after sqlite3_close_v2.
void PrefStore::CloseDatabase(bool keepFileAsIs) {
  for (sqlite3_stmt** statement : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (!db_) return;
  // Closing normally would checkpoint the WAL into the main file and delete it.
  if (keepFileAsIs) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

// Returns the new base path, or an empty string when a rename fails or all 999 numbers are taken.
std::string PrefStore::KeepDamagedAside() {
  static constexpr const char* kSidecars[] = {"", "-wal", "-shm"};
  for (int n = 1; n < 1000; ++n) {
    const std::string base = path_ + ".damaged-" + std::to_string(n);
    bool taken = false;
    // A number is free only if none of its three names exists: a lone ".damaged-1-wal" is enough
    // to move on to 2, so no earlier copy is overwritten or mixed with this one.
    for (const char* suffix : kSidecars) taken = taken || Present(base + suffix);
    if (taken) continue;
    // A leftover WAL must go with its file: a new database would otherwise replay it.
    for (const char* suffix : kSidecars) {
      // The sidecar files are not there in every state of a database, so a missing one is passed
      // over.
      if (!Present(path_ + suffix)) continue;
      std::error_code ec;
      fs::rename(path_ + suffix, base + suffix, ec);
      if (ec) return {};
    }
    return base;
  }
  return {};
}

void PrefStore::Set(const std::string& key, Entry entry) {
  // Comparing index() first is what makes std::get on the held entry valid. Comparing bits also
  // lets a NaN match itself, where == would queue it on each call.
  const auto held = values_.find(key);
  // Much of the game writes its keys again with the value they hold (timers every second, quest
  // lists on every kill); a key the database already holds with that value is not written again.
  // Floats compare by bit pattern, as they are stored: -0.0 is not 0.0.
  const bool same = held != values_.end() && held->second.index() == entry.index() &&
                    (std::holds_alternative<float>(entry)
                         ? std::bit_cast<uint32_t>(std::get<float>(entry)) == std::bit_cast<uint32_t>(std::get<float>(held->second))
                         : held->second == entry);
  // A key going from 1 to 2 and back to 1 before a commit is compared with the 2 in memory, so the
  // last 1 is queued and replaces the 2; one row is written.
  if (same && !deleteAllPending_ && !pending_.count(key)) return;
  // A memory-only store queues nothing, so pending_ cannot grow without a commit to empty it. The
  // value is copied here before the move below takes it.
  if (db_) {
    std::visit([&](const auto& value) { pending_.insert_or_assign(key, Change(value)); }, entry);
  }
  values_.insert_or_assign(key, std::move(entry));
}

void PrefStore::SetInt(const std::string& key, int32_t value) { Set(key, Entry(value)); }
void PrefStore::SetFloat(const std::string& key, float value) { Set(key, Entry(value)); }
void PrefStore::SetString(const std::string& key, const std::string& value) { Set(key, Entry(value)); }

// The three getters convert nothing: after SetInt("a", 3), GetFloat("a", 0.5f) gives 0.5.
int32_t PrefStore::GetInt(const std::string& key, int32_t fallback) const {
  const auto it = values_.find(key);
  const auto* value = it == values_.end() ? nullptr : std::get_if<int32_t>(&it->second);
  return value ? *value : fallback;
}

float PrefStore::GetFloat(const std::string& key, float fallback) const {
  const auto it = values_.find(key);
  const auto* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : fallback;
}

std::string PrefStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  const auto* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : fallback;
}

bool PrefStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void PrefStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) == 0) return;
  // A default Change holds std::monostate, the mark for a deletion, and it replaces a value queued
  // earlier for the same key.
  if (db_) pending_.insert_or_assign(key, Change());
}

void PrefStore::DeleteAll() {
  values_.clear();
  if (!db_) return;
  // Changes queued earlier would be wiped by the full delete anyway. Later ones are queued afresh:
  // setting a, deleting all and setting b leaves two pending writes, the delete and b.
  pending_.clear();
  deleteAllPending_ = true;
}

// Runs inside the transaction Commit() has opened. The texts bound here belong to pending_, which
// does not change until the batch is over.
bool PrefStore::WriteChange(const std::string& key, const Change& change) {
  if (std::holds_alternative<std::monostate>(change)) {
    BindText(delete_, 1, key);
    return Run(delete_) == SQLITE_DONE;
  }
  // Each branch below binds parameters 2 to 4, null included, because a value left from the
  // previous row would otherwise be stored with this one.
  BindText(upsert_, 1, key);
  if (const auto* number = std::get_if<int32_t>(&change)) {
    sqlite3_bind_int(upsert_, 2, pref_rows::kKindInt);
    sqlite3_bind_int64(upsert_, 3, *number);
    sqlite3_bind_null(upsert_, 4);
  } else if (const auto* real = std::get_if<float>(&change)) {
    // The bit pattern, not a REAL: SQLite turns NaN into NULL and may store -0.0 as integer 0.
    sqlite3_bind_int(upsert_, 2, pref_rows::kKindFloat);
    // Going through uint32_t keeps the number non-negative, as Decode() requires: -0.0f has the
    // bits 0x80000000 and is stored as 2147483648, not as a negative integer.
    sqlite3_bind_int64(upsert_, 3, std::bit_cast<uint32_t>(*real));
    sqlite3_bind_null(upsert_, 4);
  } else {
    sqlite3_bind_int(upsert_, 2, pref_rows::kKindString);
    sqlite3_bind_null(upsert_, 3);
    BindText(upsert_, 4, std::get<std::string>(change));
  }
  return Run(upsert_) == SQLITE_DONE;
}

// With no database or nothing queued it reports success without starting a transaction.
bool PrefStore::Commit() {
  if (!db_ || PendingWrites() == 0) return true;
  bool ok = Run(begin_) == SQLITE_DONE;
  std::string error = ok ? std::string() : sqlite3_errmsg(db_);
  // The full delete goes first, since the queue holds only changes made after it. The first
  // failure stops the remaining steps.
  if (ok && deleteAllPending_) ok = Run(deleteAll_) == SQLITE_DONE;
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = WriteChange(it->first, it->second);
  if (ok) ok = Run(commit_) == SQLITE_DONE;
  if (!ok) {
    // Read before the rollback, which would replace the message.
    if (error.empty()) error = sqlite3_errmsg(db_);
    // A failed BEGIN opens no transaction, and some errors make SQLite roll back by itself.
    // Autocommit is on again in both cases, and there is nothing to roll back.
    if (!sqlite3_get_autocommit(db_)) Run(rollback_);
    // Logged once per run of failures: the engine retries every frame.
    if (!commitFailing_) {
      Log::Error("PrefStore: commit of " + std::to_string(PendingWrites()) + " change(s) to '" +
                                           path_ + "' failed (" + error + "); keeping them for the next commit");
    }
    commitFailing_ = true;
    return false;
  }
  if (commitFailing_) Log::Info("PrefStore: commits to '" + path_ + "' succeed again");
  commitFailing_ = false;
  // Emptied only after COMMIT has succeeded.
  pending_.clear();
  deleteAllPending_ = false;
  return true;
}

}  // namespace engine

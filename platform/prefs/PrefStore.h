// The game's key/value preferences: every key lives in memory, and the writes of a frame reach
// SQLite together in one transaction at Commit(), so a crash keeps all of a frame or none of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefStore {
 public:
  PrefStore() = default;
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // Opens (creating the folder if needed) `<folder>/prefs.sqlite` and loads every key. Whatever
  // the store held before is replaced by what the folder holds. A damaged file is renamed aside
  // and the rows SQLite can still read from it are carried over into a new one (the log line
  // counts what was saved and lost). Returns false when no database could be opened: the store
  // then keeps working in memory only.
  bool Open(const std::string& folder);
  // Commits, then closes the database; the values stay readable in memory.
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  // Writes every change made since the last commit in one transaction. On failure nothing of
  // them is stored, they stay pending for the next call and false is returned.
  bool Commit();
  // Changes waiting for Commit() (one per key touched, one more for a pending DeleteAll).
  // Always 0 for a store that is not open.
  std::size_t PendingWrites() const { return pending_.size() + (deleteAllPending_ ? 1 : 0); }

  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);

  // A missing key, or one stored with another type, reads as `fallback`.
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

 private:
  using Entry = std::variant<int32_t, float, std::string>;  // as pref_rows::Entry
  // A pending change: the new entry, or std::monostate for a deletion.
  using Change = std::variant<std::monostate, int32_t, float, std::string>;
  enum class OpenResult { Ok, Damaged, Unavailable };

  void Set(const std::string& key, Entry entry);
  OpenResult OpenDatabase(std::string& reason);
  OpenResult CheckAndPrepare(std::string& reason);
  OpenResult Load(std::string& reason);
  void CloseDatabase(bool keepFileAsIs);
  std::string KeepDamagedAside();
  bool WriteChange(const std::string& key, const Change& change);

  std::unordered_map<std::string, Entry> values_;
  std::unordered_map<std::string, Change> pending_;
  bool deleteAllPending_ = false;
  bool commitFailing_ = false;

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine

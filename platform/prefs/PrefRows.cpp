#include "platform/prefs/PrefRows.h"

#include <sqlite3.h>

#include <bit>
#include <limits>
#include <map>
#include <set>
#include <utility>

namespace engine::pref_rows {

namespace {

constexpr int64_t kMinRowid = std::numeric_limits<int64_t>::min();
constexpr int64_t kMaxRowid = std::numeric_limits<int64_t>::max();
// A file damaged in more places than this is read no further; it keeps a single bad file from
// holding up the launch.
constexpr int kMaxDamagedStretches = 4096;

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (db && sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
      sqlite3_finalize(statement_);
      statement_ = nullptr;
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  explicit operator bool() const { return statement_ != nullptr; }
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

enum class Seek { Row, End, Damaged };

// Where a seek to the first rowid at or after `from` lands: on a row (its rowid in `rowid`),
// past the last row, or on damage.
Seek SeekFrom(sqlite3_stmt* probe, int64_t from, int64_t& rowid) {
  sqlite3_reset(probe);
  sqlite3_bind_int64(probe, 1, from);
  const int rc = sqlite3_step(probe);
  if (rc == SQLITE_ROW) rowid = sqlite3_column_int64(probe, 0);
  sqlite3_reset(probe);
  return rc == SQLITE_ROW ? Seek::Row : rc == SQLITE_DONE ? Seek::End : Seek::Damaged;
}

// Rowids span the whole signed range, so distances between them are kept unsigned.
uint64_t Distance(int64_t from, int64_t to) { return static_cast<uint64_t>(to) - static_cast<uint64_t>(from); }

int64_t Plus(int64_t value, uint64_t step) {
  if (Distance(value, kMaxRowid) < step) return kMaxRowid;
  return static_cast<int64_t>(static_cast<uint64_t>(value) + step);
}

struct TableRow {
  int64_t rowid = 0;
  Entry entry;
};

struct Scan {
  std::map<std::string, TableRow> rows;
  std::set<std::string> garbled;  // read, but held no value of their kind
  bool gaps = false;
};

// Reads the table in rowid order. Where a step fails, the first rowid past the damage at which a
// seek reads again is found by doubling steps and then halving back, and the scan goes on there.
void ScanTable(sqlite3* db, Scan& scan) {
  Statement read(db, "SELECT rowid, key, kind, int_value, text_value FROM prefs WHERE rowid >= ?1 ORDER BY rowid");
  Statement probe(db, "SELECT rowid FROM prefs WHERE rowid >= ?1 ORDER BY rowid LIMIT 1");
  if (!read || !probe) {
    scan.gaps = true;
    return;
  }
  int64_t from = kMinRowid;
  for (int stretch = 0; stretch <= kMaxDamagedStretches; ++stretch) {
    int64_t first = 0;
    Seek seek = SeekFrom(probe.get(), from, first);
    if (seek == Seek::End) return;
    int64_t unread = from;  // every rowid below this one has been dealt with
    if (seek == Seek::Row) {
      sqlite3_stmt* s = read.get();
      sqlite3_bind_int64(s, 1, first);
      int rc;
      bool any = false;
      int64_t last = first;
      std::string key;
      Entry entry;
      while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        any = true;
        last = sqlite3_column_int64(s, 0);
        if (!Decode(s, 1, key, entry)) {
          scan.garbled.insert(key);
          continue;
        }
        // A damaged key index may have let a key in twice; rowids rise, so the later is newer.
        scan.rows[key] = {last, std::move(entry)};
      }
      sqlite3_reset(s);
      if (rc == SQLITE_DONE) return;
      // The row the step failed on is the first one after `last` (or `first` itself).
      const int64_t failed = any ? last : first - 1;
      if (failed == kMaxRowid) return;
      unread = failed + 1;
    }
    scan.gaps = true;
    int64_t bad = unread, good = unread;
    bool found = false;
    for (uint64_t step = 1; bad < kMaxRowid; step *= 2) {
      const int64_t at = Plus(bad, step);
      int64_t ignored;
      if (SeekFrom(probe.get(), at, ignored) != Seek::Damaged) {
        good = at;
        found = true;
        break;
      }
      bad = at;
      if (step > (uint64_t{1} << 62)) break;
    }
    if (!found) return;
    while (Distance(bad, good) > 1) {
      const int64_t mid = Plus(bad, Distance(bad, good) / 2);
      int64_t ignored;
      if (SeekFrom(probe.get(), mid, ignored) != Seek::Damaged) good = mid;
      else bad = mid;
    }
    from = good;
  }
}

// The keys the key index still lists, from both ends, so one damaged stretch hides only itself.
bool ScanKeys(sqlite3* db, std::set<std::string>& keys) {
  bool gaps = false;
  for (const char* sql : {"SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key",
                          "SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key DESC"}) {
    Statement s(db, sql);
    if (!s) return true;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) keys.insert(ColumnString(s.get(), 0));
    if (rc == SQLITE_DONE) return false;
    gaps = true;
  }
  return gaps;
}

}  // namespace

std::string ColumnString(sqlite3_stmt* statement, int column) {
  const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
  const int bytes = sqlite3_column_bytes(statement, column);
  return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

bool Decode(sqlite3_stmt* statement, int first, std::string& key, Entry& entry) {
  key = ColumnString(statement, first);
  const int kind = sqlite3_column_int(statement, first + 1);
  const bool hasInt = sqlite3_column_type(statement, first + 2) == SQLITE_INTEGER;
  const sqlite3_int64 number = sqlite3_column_int64(statement, first + 2);
  if (kind == kKindInt && hasInt && number >= std::numeric_limits<int32_t>::min() &&
      number <= std::numeric_limits<int32_t>::max()) {
    entry = static_cast<int32_t>(number);
  } else if (kind == kKindFloat && hasInt && number >= 0 && number <= std::numeric_limits<uint32_t>::max()) {
    entry = std::bit_cast<float>(static_cast<uint32_t>(number));
  } else if (kind == kKindString && sqlite3_column_type(statement, first + 3) == SQLITE_TEXT) {
    entry = ColumnString(statement, first + 3);
  } else {
    return false;
  }
  return true;
}

Salvage SalvageRows(sqlite3* db) {
  Salvage out;
  if (!db) return out;
  // A file shorter than its header says counts as corrupt as a whole, unless the schema may be
  // read as it is; the pages that are there then still read. Nothing here writes.
  sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
  Scan scan;
  ScanTable(db, scan);
  std::set<std::string> indexed;
  const bool indexGaps = ScanKeys(db, indexed);
  // A row the table scan stepped over may still be reachable through the index.
  if (scan.gaps) {
    Statement byKey(db, "SELECT key, kind, int_value, text_value FROM prefs WHERE key = ?1");
    for (const std::string& key : indexed) {
      if (!byKey || scan.rows.count(key) || scan.garbled.count(key)) continue;
      sqlite3_stmt* s = byKey.get();
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      std::string found;
      Entry entry;
      if (sqlite3_step(s) == SQLITE_ROW && Decode(s, 0, found, entry) && found == key) scan.rows[key] = {0, std::move(entry)};
      sqlite3_reset(s);
    }
  }
  std::set<std::string> known = std::move(indexed);
  known.insert(scan.garbled.begin(), scan.garbled.end());
  for (auto& [key, row] : scan.rows) {
    known.erase(key);
    out.rows.emplace_back(key, std::move(row.entry));
  }
  out.lost = known.size();
  out.lostMayBeMore = scan.gaps && indexGaps;
  return out;
}

}  // namespace engine::pref_rows

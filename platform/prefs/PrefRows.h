// How the preference store's rows sit in SQLite, and how the rows of a damaged file are read
// back one by one: a damaged page costs the rows on it, not the whole file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::pref_rows {

using Entry = std::variant<int32_t, float, std::string>;

// Stored in the `kind` column; never renumber.
enum Kind : int { kKindInt = 1, kKindFloat = 2, kKindString = 3 };

// The text or bytes of a column, NULs included.
std::string ColumnString(sqlite3_stmt* statement, int column);

// Reads the columns key, kind, int_value, text_value starting at `first`. False, with `key`
// still set, for a row whose columns do not make a value of its kind.
bool Decode(sqlite3_stmt* statement, int first, std::string& key, Entry& entry);

struct Salvage {
  std::vector<std::pair<std::string, Entry>> rows;
  // Rows known to exist (their key is still in the key index, or the row was read but held no
  // value of its kind) that could not be carried over.
  std::size_t lost = 0;
  // Both the table and its key index had unreadable stretches, so more rows may have been lost
  // than `lost` counts.
  bool lostMayBeMore = false;
};

// Every row of the prefs table that `db` can still read. Reading skips over the stretches of the
// table that SQLite reports damaged, and the key index names the rows those stretches held.
// Never writes to the database. A null or unreadable database yields nothing.
Salvage SalvageRows(sqlite3* db);

}  // namespace engine::pref_rows

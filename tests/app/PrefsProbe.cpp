// Reads a preference file for the crash-and-damage script, without the game's own recovery:
//   prefs_probe FILE            prints "rows N": the rows a plain scan reads before any error
//   prefs_probe FILE KEY...     prints "KEY VALUE" per key, or "KEY -" when it cannot be read
// Exits 1 when the file cannot be opened at all.
#include <sqlite3.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: prefs_probe FILE [KEY...]\n");
    return 2;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "prefs_probe: cannot open %s: %s\n", argv[1], db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return 1;
  }
  if (argc == 2) {
    sqlite3_stmt* scan = nullptr;
    long rows = 0;
    if (sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &scan, nullptr) == SQLITE_OK)
      while (sqlite3_step(scan) == SQLITE_ROW) ++rows;
    sqlite3_finalize(scan);
    std::printf("rows %ld\n", rows);
  }
  sqlite3_stmt* get = nullptr;
  const bool prepared =
      sqlite3_prepare_v2(db, "SELECT coalesce(int_value, text_value) FROM prefs WHERE key = ?1", -1, &get, nullptr) ==
      SQLITE_OK;
  for (int i = 2; i < argc; ++i) {
    std::string value = "-";
    if (prepared) {
      sqlite3_bind_text(get, 1, argv[i], -1, SQLITE_TRANSIENT);
      if (sqlite3_step(get) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(get, 0);
        if (text) value = reinterpret_cast<const char*>(text);
      }
      sqlite3_reset(get);
    }
    std::printf("%s %s\n", argv[i], value.c_str());
  }
  sqlite3_finalize(get);
  sqlite3_close(db);
  return 0;
}

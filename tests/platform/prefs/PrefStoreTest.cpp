/*
 * Exercises PrefStore against real SQLite files in a temporary folder: what a restart reads back,
 * what a killed process leaves behind, and what happens when the file is damaged, locked or cannot
 * be created. Most tests write through one store, let it close or die, then open a second store on
 * the same folder and compare. Child processes stand in for crashes, and a separate SQLite
 * connection stands in for another process holding the file. The fixture captures log lines,
 * because the number and wording of reports are checked along with the data.
 */
#include "platform/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an error here.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file by
// the time this returns.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Appends rather than `"k" + std::to_string(k)`, which trips a false -Wrestrict in GCC 12.
std::string Key(int k) {
  std::string key = "k";
  key += std::to_string(k);
  return key;
}

// Repeatable noise: the same size and seed give the same bytes, so a test can rebuild the expected
// contents instead of keeping them. The state wraps as unsigned arithmetic, and bits 16 to 23 are
// used because the low bits of such a generator repeat after a short period.
std::string Garbage(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 16);
  }
  return bytes;
}

// A second connection to the store's file, as another process would hold it.
class OtherConnection {
 public:
  // sqlite3_open creates the database if it is absent; the damage cases that start from an empty
  // folder depend on that.
  explicit OtherConnection(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  // Closing also gives up the locks this connection holds, so the object's scope decides how long
  // the file stays locked.
  ~OtherConnection() { sqlite3_close(db_); }
  bool Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

 private:
  sqlite3* db_ = nullptr;
};

// Gives each test its own empty folder and collects the log lines written while it runs.
class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/prefs_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    previousSink_ = Log::SetSink([this](LogLevel, const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override {
    // The sink set in SetUp captures this fixture, so it must be replaced before the fixture is
    // destroyed.
    Log::SetSink(previousSink_);
    fs::remove_all(folder_);
  }
  std::string DbPath() const { return folder_ + "/prefs.sqlite"; }

  // Runs `body` in a child process, which must end itself; returns how it ended.
  int RunChild(const std::function<void()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
      // The child has its own copy of log_, which the parent would not see, so its lines are
      // dropped.
      Log::SetSink([](LogLevel, const std::string&) {});
      body();
      // Reached only if the body returns. _exit skips the exit handlers and stream flushing that
      // the child inherited from the test runner.
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }

  std::string folder_;
  std::vector<std::string> log_;
  Log::Sink previousSink_;
};

TEST_F(PrefStoreTest, ValuesSurviveARestartBitForBit) {
  // Values for which == is no use as a check: -0.0 equals 0.0 and a NaN differs from itself. They
  // are compared as raw bits below.
  const std::vector<float> floats = {0.1f,
                                     -0.0f,
                                     FLT_MAX,
                                     -FLT_MAX,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::infinity(),
                                     std::bit_cast<float>(0x7fc12345u),   // NaN with a payload
                                     std::bit_cast<float>(0xff800001u)};  // signalling NaN
  const std::vector<int32_t> ints = {0, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  // Quotes and SQL text would break a statement built by pasting strings together. The length 10
  // is given explicitly (3 + 1 + 6) because a plain literal would end at the embedded nul.
  const std::vector<std::string> strings = {"",
                                            "plain",
                                            "it's \"quoted\"",
                                            "'); DROP TABLE prefs; --",
                                            "h\xC3\xA9ros \xE2\x9A\x94",
                                            std::string("nul\0inside", 10),
                                            std::string(100000, 'x')};
  // Created on demand, nested.
  const std::string folder = folder_ + "/data/prefs";
  {
    PrefStore store;
    ASSERT_TRUE(store.Open(folder));
    for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat("float " + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < ints.size(); ++i) store.SetInt("int " + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < strings.size(); ++i) store.SetString("str '" + std::to_string(i) + "'", strings[i]);
    store.SetString("", "empty key");
    // No Commit came before this, so Close itself has to write everything still pending.
    store.Close();
  }
  PrefStore store;
  ASSERT_TRUE(store.Open(folder));
  for (std::size_t i = 0; i < floats.size(); ++i) {
    // The default 7.0f is not in the list, so a key that was lost cannot pass as stored.
    EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat("float " + std::to_string(i), 7.0f)),
              std::bit_cast<uint32_t>(floats[i]))
        << "float " << i;
  }
  for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.GetInt("int " + std::to_string(i), 7), ints[i]);
  for (std::size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(store.GetString("str '" + std::to_string(i) + "'", "?"), strings[i]) << "string " << i;
  }
  EXPECT_EQ(store.GetString(""), "empty key");
  EXPECT_TRUE(log_.empty());
}

TEST_F(PrefStoreTest, DeletionsAreStoredAndOrderedWithinAFrame) {
  {
    PrefStore store;
    ASSERT_TRUE(store.Open(folder_));
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Commit());
    store.DeleteKey("b");
    store.DeleteKey("never written");
    // Only the deletion of "b" counts; deleting a key that does not exist queues nothing.
    EXPECT_EQ(store.PendingWrites(), 1u);
    store.Close();
  }
  {
    PrefStore store;
    ASSERT_TRUE(store.Open(folder_));
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("c"));
    // Within one frame, writes after DeleteAll survive it and writes before it do not.
    store.SetInt("before", 1);
    // Also drops the pending write of "before" from the queue, which is why the count below is 2
    // and not 3.
    store.DeleteAll();
    store.SetInt("after", 2);
    store.SetInt("after", 3);
    EXPECT_EQ(store.PendingWrites(), 2u);  // the DeleteAll and one key
    store.Close();
  }
  PrefStore store;
  ASSERT_TRUE(store.Open(folder_));
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("c"));
  EXPECT_FALSE(store.HasKey("before"));
  EXPECT_EQ(store.GetInt("after"), 3);
}

TEST_F(PrefStoreTest, ProcessKilledMidFrameKeepsOnlyCommittedFrames) {
  const int status = RunChild([&] {
    // Lives in the child only; SIGKILL ends the process without running its destructor, so nothing
    // gets a last chance to commit.
    PrefStore store;
    if (!store.Open(folder_)) _exit(2);
    for (int frame = 1; frame <= 3; ++frame) {
      for (int k = 0; k < 10; ++k) store.SetInt(Key(k), frame);
      store.SetString("frame", std::to_string(frame));
      store.Commit();
    }
    // Frame 4 never reaches its commit.
    for (int k = 0; k < 5; ++k) store.SetInt(Key(k), 4);
    store.SetInt("only in frame 4", 4);
    // Pending like the writes above it: the parent must still read "3" under this key.
    store.DeleteKey("frame");
    raise(SIGKILL);
  });
  // Tells the intended kill apart from the child's exit code 2, which means the store did not
  // open.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

  PrefStore store;
  ASSERT_TRUE(store.Open(folder_));
  for (int k = 0; k < 10; ++k) EXPECT_EQ(store.GetInt(Key(k)), 3) << "k" << k;
  EXPECT_EQ(store.GetString("frame"), "3");
  EXPECT_FALSE(store.HasKey("only in frame 4"));
  EXPECT_TRUE(log_.empty());
}

TEST_F(PrefStoreTest, ProcessKilledDuringCommitsNeverLeavesHalfAFrame) {
  constexpr int kKeys = 50;
  // Each round lets a child commit frames in a loop and kills it at a different moment.
  for (const int delayMs : {1, 4, 9, 17, 30}) {
    // The child writes one byte here after its first commit, so the delay is counted from a moment
    // when a whole frame is known to be stored.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      Log::SetSink([](LogLevel, const std::string&) {});
      close(ready[0]);
      PrefStore store;
      if (!store.Open(folder_)) _exit(2);
      // The rounds share one folder, so each child continues from the last stored stamp. Starting
      // again at a fixed number could rewrite values the store already holds, which costs no write
      // and would test nothing.
      for (int frame = store.GetInt("k0") + 1;; ++frame) {
        for (int k = 0; k < kKeys; ++k) store.SetInt(Key(k), frame);
        store.SetString("text", "frame " + std::to_string(frame));
        store.Commit();
        // Signals once: after the first commit the descriptor is closed and set to -1, and later
        // frames skip this block.
        if (ready[1] >= 0) {
          (void)!write(ready[1], "r", 1);
          close(ready[1]);
          ready[1] = -1;
        }
      }
    }
    // The parent has to close its own write end, or the read below would wait forever if the child
    // exits without writing.
    close(ready[1]);
    char byte = 0;
    // If the child could not open the store, its exit closes the pipe and read returns 0 instead
    // of 1.
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (started) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    // The child loops until killed, so it is killed on every path.
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that its locks on the database are released before
    // the parent opens it.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(started) << "the child could not open the store";

    PrefStore store;
    ASSERT_TRUE(store.Open(folder_));
    const int frame = store.GetInt("k0");
    EXPECT_GE(frame, 1);
    // k0 is the reference: whichever frame the kill left, the other keys and the text must carry
    // the same number.
    for (int k = 1; k < kKeys; ++k) ASSERT_EQ(store.GetInt(Key(k)), frame) << "delay " << delayMs;
    EXPECT_EQ(store.GetString("text"), "frame " + std::to_string(frame));
  }
  EXPECT_TRUE(log_.empty());
}

// How much of a damaged store's 400 rows SQLite can still read.
enum class Readable { None, Some, All };

// One way to spoil a store. The damage function gets the database path in an existing but empty
// folder and has to leave a file there; withWal says it also leaves a "-wal" file, which must be
// kept aside as well.
struct DamageCase {
  const char* name;
  std::function<void(const std::string& path)> damage;
  bool withWal;
  Readable readable;
};

// Fills a store with values that can be worked out from the index: key 27 holds 200 times 'b',
// since 27 % 26 is 1. With 400 keys the values alone take 80,000 bytes, about twenty pages of
// 4096, so damage to a few pages leaves others readable.
void MakeStore(const std::string& folder, int keys) {
  PrefStore store;
  store.Open(folder);
  for (int i = 0; i < keys; ++i) store.SetString("key " + std::to_string(i), std::string(200, 'a' + i % 26));
  store.Close();
}

TEST_F(PrefStoreTest, DamagedFileIsKeptAsideAndWhatStillReadsIsCarriedOver) {
  const std::vector<DamageCase> cases = {
      {"garbage bytes", [](const std::string& path) { WriteFile(path, Garbage(4096, 1)); }, false, Readable::None},
      {"garbage with a leftover WAL",
       [](const std::string& path) {
         WriteFile(path, Garbage(8192, 2));
         WriteFile(path + "-wal", Garbage(4096, 3));
       },
       true, Readable::None},
      {"another program's database",
       [](const std::string& path) { OtherConnection(path).Exec("CREATE TABLE scores(x INTEGER)"); }, false,
       Readable::None},
      {"prefs table with other columns",
       [](const std::string& path) { OtherConnection(path).Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, v BLOB)"); },
       false, Readable::None},
      {"overwritten pages",
       [](const std::string& path) {
         MakeStore(fs::path(path).parent_path().string(), 400);
         std::string bytes = ReadFile(path);
         // Keeps the replacement below inside the file. A failed ASSERT in this lambda returns
         // from the lambda only, not from the test.
         ASSERT_GT(bytes.size(), 4u * 4096);
         // Overwrites bytes 8192 to 16383, the third and fourth pages. The first page, with the
         // file header and the schema, stays intact, so SQLite can still open the file and read
         // part of the table.
         bytes.replace(2 * 4096, 2 * 4096, std::string(2 * 4096, '\xAB'));
         WriteFile(path, bytes);
       },
       false, Readable::Some},
      // Loading reads only the table, so this one shows up in quick_check alone; left in place,
      // every later commit would fail.
      {"damaged key index",
       [](const std::string& path) {
         MakeStore(fs::path(path).parent_path().string(), 400);
         int indexPage = 0;
         {
           // Asks SQLite where the index starts, since its page depends on how the file was laid
           // out. The connection is closed before the file is rewritten by hand.
           sqlite3* db = nullptr;
           sqlite3_open(path.c_str(), &db);
           sqlite3_exec(
               db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'",
               [](void* out, int, char** values, char**) {
                 *static_cast<int*>(out) = std::stoi(values[0]);
                 return 0;
               },
               &indexPage, nullptr);
           sqlite3_close(db);
         }
         ASSERT_GT(indexPage, 1);
         std::string bytes = ReadFile(path);
         // SQLite numbers pages from 1, so root page N starts at byte (N - 1) * 4096; page 5, for
         // example, starts at 16384.
         bytes.replace((indexPage - 1) * 4096, 4096, std::string(4096, '\xAB'));
         WriteFile(path, bytes);
       },
       false, Readable::All},
      {"truncated file",
       [](const std::string& path) {
         MakeStore(fs::path(path).parent_path().string(), 400);
         const std::string bytes = ReadFile(path);
         // The first half keeps the header and the early pages, so some rows can still be read.
         WriteFile(path, bytes.substr(0, bytes.size() / 2));
       },
       false, Readable::Some},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The position of the case in the table names its folder, so no case sees files left by
    // another.
    const std::string folder = folder_ + "/" + std::to_string(&c - cases.data());
    fs::create_directories(folder);
    const std::string path = folder + "/prefs.sqlite";
    c.damage(path);
    // Taken after the damage and before Open, which moves the file aside; the kept copy must match
    // these bytes exactly.
    const std::string original = ReadFile(path);
    const std::string originalWal = c.withWal ? ReadFile(path + "-wal") : std::string();
    log_.clear();

    std::size_t carried = 0;
    {
      PrefStore store;
      ASSERT_TRUE(store.Open(folder));
      for (int i = 0; i < 400; ++i) {
        const std::string key = "key " + std::to_string(i);
        if (!store.HasKey(key)) continue;
        ++carried;
        // A row may be lost, but one that is carried over must have its full, correct value.
        EXPECT_EQ(store.GetString(key), std::string(200, 'a' + i % 26)) << key;
      }
      switch (c.readable) {
        case Readable::None: EXPECT_EQ(carried, 0u); break;
        case Readable::Some:
          EXPECT_GT(carried, 0u);
          EXPECT_LT(carried, 400u);
          break;
        case Readable::All: EXPECT_EQ(carried, 400u); break;
      }
      ASSERT_EQ(log_.size(), 1u);
      EXPECT_NE(log_[0].find("kept it as '" + path + ".damaged-1'"), std::string::npos) << log_[0];
      EXPECT_NE(log_[0].find("carried over " + std::to_string(carried) + " readable row(s)"), std::string::npos)
          << log_[0];
      // Nothing commits this explicitly: the store's destructor has to write it to the new file,
      // which the reopened store confirms.
      store.SetInt("fresh", 5);
    }
    EXPECT_EQ(ReadFile(path + ".damaged-1"), original);
    if (c.withWal) {
      EXPECT_EQ(ReadFile(path + ".damaged-1-wal"), originalWal);
    }

    PrefStore reopened;
    ASSERT_TRUE(reopened.Open(folder));
    EXPECT_EQ(reopened.GetInt("fresh"), 5);
    std::size_t again = 0;
    for (int i = 0; i < 400; ++i) again += reopened.HasKey("key " + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(again, carried) << "the carried-over rows are in the new file";
    // Still the one line from the first opening, so the replacement file is not reported as
    // damaged again.
    EXPECT_EQ(log_.size(), 1u);
  }
}

// A page overwritten in the middle of the table: the rows on it are lost and counted, every
// other row keeps its value, and the new file is healthy from then on.
TEST_F(PrefStoreTest, ADamagedPageCostsOnlyTheRowsOnIt) {
  constexpr int kRows = 400;
  // Adding 1000 keeps the number at four digits, so one row's value cannot be found inside
  // another's. Each value is 6 + 4 + 150 = 160 bytes long.
  const auto value = [](int i) { return "value " + std::to_string(1000 + i) + std::string(150, 'v'); };
  {
    PrefStore store;
    ASSERT_TRUE(store.Open(folder_));
    for (int i = 0; i < kRows; ++i) store.SetString(Key(i), value(i));
    store.SetInt("an int", -3);
    store.SetFloat("a float", 2.5f);
    store.Close();
  }
  std::string bytes = ReadFile(DbPath());
  // Values are stored in the table and not in the key index, so the match lies on a page of table
  // rows.
  const std::size_t at = bytes.find(value(kRows / 2));
  ASSERT_NE(at, std::string::npos);
  // Zero-based page number: a match at byte 30000 gives page 7, which covers bytes 28672 to 32767.
  const std::size_t page = at / 4096;
  // Keeps the damage away from the first two pages; the first holds the file header and the
  // schema.
  ASSERT_GT(page, 1u);
  bytes.replace(page * 4096, 4096, std::string(4096, '\xAB'));
  WriteFile(DbPath(), bytes);

  int carried = 0;
  {
    PrefStore store;
    ASSERT_TRUE(store.Open(folder_));
    for (int i = 0; i < kRows; ++i) {
      if (!store.HasKey(Key(i))) continue;
      ++carried;
      EXPECT_EQ(store.GetString(Key(i)), value(i)) << Key(i);
    }
    EXPECT_FALSE(store.HasKey(Key(kRows / 2)));
    // At 160 bytes a value, at most 25 fit on a 4096-byte page, so a limit of 40 lost rows leaves
    // some slack.
    EXPECT_GT(carried, kRows - 40) << "one page holds a couple of dozen of these rows";
    EXPECT_EQ(store.GetInt("an int"), -3);
    EXPECT_EQ(store.GetFloat("a float"), 2.5f);
    ASSERT_EQ(log_.size(), 1u);
    // The 2 stands for the int and the float, which are carried over as well. If 24 of the 400
    // rows are lost, the line must say 378 carried over and 24 lost.
    const std::string counts = "carried over " + std::to_string(carried + 2) + " readable row(s), lost " +
                               std::to_string(kRows - carried);
    EXPECT_NE(log_[0].find(counts), std::string::npos) << log_[0];
  }
  PrefStore reopened;
  ASSERT_TRUE(reopened.Open(folder_));
  EXPECT_EQ(reopened.GetString(Key(0)), value(0));
  EXPECT_EQ(log_.size(), 1u) << "the carried-over file is healthy";
}

TEST_F(PrefStoreTest, KeptFilesAreNeverOverwritten) {
  for (unsigned round = 1; round <= 2; ++round) {
    // In round 2 this overwrites the healthy file that round 1 left, so a second damaged file has
    // to be kept beside the first.
    WriteFile(DbPath(), Garbage(1000, round));
    PrefStore store;
    ASSERT_TRUE(store.Open(folder_));
  }
  EXPECT_EQ(ReadFile(DbPath() + ".damaged-1"), Garbage(1000, 1));
  EXPECT_EQ(ReadFile(DbPath() + ".damaged-2"), Garbage(1000, 2));
}

TEST_F(PrefStoreTest, LockedDatabaseIsNotTakenForDamaged) {
  MakeStore(folder_, 3);
  {
    OtherConnection other(DbPath());
    // In exclusive locking mode a connection keeps its file lock after COMMIT, so the file stays
    // locked until "other" is closed. The DELETE matches no row, so the stored data does not
    // change.
    ASSERT_TRUE(other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM prefs WHERE 0; COMMIT"));
    PrefStore store;
    EXPECT_FALSE(store.Open(folder_));
    EXPECT_FALSE(store.IsOpen());
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("memory only"), std::string::npos) << log_[0];
    // Moving a locked file aside would take it away from the process that is using it.
    EXPECT_FALSE(fs::exists(DbPath() + ".damaged-1"));
    // Still usable, in memory.
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
  }
  PrefStore store;
  ASSERT_TRUE(store.Open(folder_));
  // "key 2" is the last of the three keys from MakeStore; finding it shows that the failed opening
  // left the file's data alone.
  EXPECT_TRUE(store.HasKey("key 2"));
}

// Keys written again with the value they hold cost no write; anything the database does not
// already hold still reaches it.
TEST_F(PrefStoreTest, RewritingTheHeldValueWritesNothing) {
  // "stored" is run and committed first, then "rewrite" is run and the writes it leaves pending
  // are counted.
  struct Case {
    const char* name;
    std::function<void(PrefStore&)> stored, rewrite;
    std::size_t pending;
  };
  const float nan = std::bit_cast<float>(0x7fc12345u);
  // Floats are compared by their bits: the same NaN counts as unchanged, while -0.0 over 0.0 is a
  // change. Going from 5 to 6 and back to 5 leaves one pending write, because the last Set is
  // compared with the 6 held in memory. After a DeleteAll the 5 has to be written again, giving 2:
  // the DeleteAll and the key.
  const std::vector<Case> cases = {
      {"same int", [](PrefStore& s) { s.SetInt("k", 5); }, [](PrefStore& s) { s.SetInt("k", 5); }, 0},
      {"other int", [](PrefStore& s) { s.SetInt("k", 5); }, [](PrefStore& s) { s.SetInt("k", 6); }, 1},
      {"same string", [](PrefStore& s) { s.SetString("k", "[1,2]"); }, [](PrefStore& s) { s.SetString("k", "[1,2]"); }, 0},
      {"same NaN bits", [&](PrefStore& s) { s.SetFloat("k", nan); }, [&](PrefStore& s) { s.SetFloat("k", nan); }, 0},
      {"-0.0 over 0.0", [](PrefStore& s) { s.SetFloat("k", 0.0f); }, [](PrefStore& s) { s.SetFloat("k", -0.0f); }, 1},
      {"float over int", [](PrefStore& s) { s.SetInt("k", 1); }, [](PrefStore& s) { s.SetFloat("k", 1.0f); }, 1},
      {"back to the stored value", [](PrefStore& s) { s.SetInt("k", 5); },
       [](PrefStore& s) { s.SetInt("k", 6); s.SetInt("k", 5); }, 1},
      {"again after a DeleteAll", [](PrefStore& s) { s.SetInt("k", 5); },
       [](PrefStore& s) { s.DeleteAll(); s.SetInt("k", 5); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Open creates the folder again, so each case starts without a database.
    fs::remove_all(folder_);
    PrefStore store;
    ASSERT_TRUE(store.Open(folder_));
    c.stored(store);
    ASSERT_TRUE(store.Commit());
    c.rewrite(store);
    EXPECT_EQ(store.PendingWrites(), c.pending);
    // What the store reads now is what a restart reads.
    const int32_t i = store.GetInt("k", -7);
    const uint32_t f = std::bit_cast<uint32_t>(store.GetFloat("k", -7.0f));
    const std::string text = store.GetString("k", "?");
    store.Close();
    PrefStore reopened;
    ASSERT_TRUE(reopened.Open(folder_));
    EXPECT_EQ(reopened.GetInt("k", -7), i);
    EXPECT_EQ(std::bit_cast<uint32_t>(reopened.GetFloat("k", -7.0f)), f);
    EXPECT_EQ(reopened.GetString("k", "?"), text);
  }
}

TEST_F(PrefStoreTest, FailedCommitKeepsTheFrameForTheNextOne) {
  PrefStore store;
  ASSERT_TRUE(store.Open(folder_));
  {
    OtherConnection other(DbPath());
    // Takes SQLite's write lock without changing anything, so the store's commits fail until the
    // ROLLBACK.
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
    store.SetInt("a", 1);
    store.SetString("b", "two");
    EXPECT_FALSE(store.Commit());
    EXPECT_FALSE(store.Commit());
    // The two failed attempts neither dropped the writes nor queued them twice.
    EXPECT_EQ(store.PendingWrites(), 2u);
    EXPECT_EQ(log_.size(), 1u) << "a failing commit is logged once, not every frame";
    ASSERT_TRUE(other.Exec("ROLLBACK"));
  }
  // No value is set again before this call, so it can only succeed by writing the frame kept from
  // the failed attempts.
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(store.PendingWrites(), 0u);
  store.Close();

  PrefStore reopened;
  ASSERT_TRUE(reopened.Open(folder_));
  EXPECT_EQ(reopened.GetInt("a"), 1);
  EXPECT_EQ(reopened.GetString("b"), "two");
}

TEST_F(PrefStoreTest, KeyOfAnotherKindReadsAsTheDefault) {
  struct Case {
    const char* key;
    std::function<void(PrefStore&)> write;
    // Exactly one of these is true in each row; a getter of either other kind must return its
    // default and not a converted value.
    bool isInt, isFloat, isString;
  };
  const std::vector<Case> cases = {
      {"i", [](PrefStore& s) { s.SetInt("i", 42); }, true, false, false},
      {"f", [](PrefStore& s) { s.SetFloat("f", 4.5f); }, false, true, false},
      {"s", [](PrefStore& s) { s.SetString("s", "text"); }, false, false, true},
      // A later write of another kind replaces the kind too.
      {"changed",
       [](PrefStore& s) {
         s.SetInt("changed", 1);
         s.SetFloat("changed", 4.5f);
       },
       false, true, false},
  };
  // Run on the live store and again after reopening, so the kind has to be stored in the database
  // along with the value.
  const auto check = [&](const PrefStore& store) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      EXPECT_TRUE(store.HasKey(c.key));
      EXPECT_EQ(store.GetInt(c.key, -7), c.isInt ? 42 : -7);
      EXPECT_EQ(store.GetFloat(c.key, -7.0f), c.isFloat ? 4.5f : -7.0f);
      EXPECT_EQ(store.GetString(c.key, "none"), c.isString ? "text" : "none");
    }
  };
  PrefStore store;
  ASSERT_TRUE(store.Open(folder_));
  for (const Case& c : cases) c.write(store);
  check(store);
  store.Close();
  PrefStore reopened;
  ASSERT_TRUE(reopened.Open(folder_));
  check(reopened);
}

TEST_F(PrefStoreTest, StoreWithoutADatabaseWorksInMemory) {
  // A plain file where a parent folder is needed makes creating the folder fail whatever the
  // user's permissions are, even for root.
  WriteFile(folder_ + "/file", "not a folder");
  for (const bool triedToOpen : {false, true}) {
    SCOPED_TRACE(triedToOpen ? "folder cannot be created" : "never opened");
    log_.clear();
    PrefStore store;
    if (triedToOpen) {
      EXPECT_FALSE(store.Open(folder_ + "/file/sub"));
      EXPECT_EQ(log_.size(), 1u);
    }
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.DeleteKey("b");
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("b"));
    // With no database to write to, changes are applied in memory without being queued, and Commit
    // has nothing to do and reports success. A commit that fails on an open database keeps its
    // writes pending instead.
    EXPECT_EQ(store.PendingWrites(), 0u);
    EXPECT_TRUE(store.Commit());
  }
}

}  // namespace
}  // namespace engine

// The game's own files in the data folder: saved whole, read back, and kept inside the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Log.h"
#include "services/FileHelper.h"
#include "support/TestContent.h"

namespace {

namespace fs = std::filesystem;

class FileHelperTest : public testing::Test {
 protected:
  testing_support::TestEngine eng;
};

TEST_F(FileHelperTest, SavesAndLoadsTextAndBytesInTheDataFolder) {
  // Holds zero bytes, 10 and 13, which would be cut short or altered if the data were handled as a
  // C string or as translated text.
  const std::vector<uint8_t> bytes = {0, 1, 254, 255, 0, 10, 13};
  ASSERT_TRUE(FileHelper::SaveBinary("cache/blob.bin", bytes));
  EXPECT_TRUE(fs::exists(eng.data.path() / "cache" / "blob.bin")) << "folders are made as needed";
  std::vector<uint8_t> read;
  ASSERT_TRUE(FileHelper::LoadBinary("cache/blob.bin", read));
  EXPECT_EQ(read, bytes);

  ASSERT_TRUE(FileHelper::SaveText("notes.txt", "first"));
  ASSERT_TRUE(FileHelper::SaveText("notes.txt", "second, longer text"));
  std::string text;
  ASSERT_TRUE(FileHelper::LoadText("notes.txt", text));
  EXPECT_EQ(text, "second, longer text") << "a save replaces the file whole";
  EXPECT_TRUE(FileHelper::Exists("notes.txt"));
  // No file with the .part suffix may remain beside the saved one once the save has returned.
  EXPECT_FALSE(fs::exists(eng.data.path() / "notes.txt.part"));

  engine::LogCapture log;
  EXPECT_FALSE(FileHelper::Exists("missing.txt"));
  EXPECT_FALSE(FileHelper::LoadText("missing.txt", text));
  EXPECT_EQ(text, "second, longer text") << "a failed load leaves the text alone";
  EXPECT_TRUE(log.Contains("missing.txt"));
}

TEST_F(FileHelperTest, NamesThatLeadOutOfTheDataFolderAreRefused) {
  testing_support::TempDir outside;
  std::error_code ec;
  // With an error code a failed link shows up as a test failure with its message instead of an
  // exception.
  fs::create_directory_symlink(outside.path(), eng.data.path() / "link", ec);
  ASSERT_FALSE(ec) << ec.message();
  // Resolves to a sibling whose path begins with the same characters as the data folder: for a
  // folder /tmp/abc it is /tmp/abc-x.txt. Comparing paths as plain text prefixes would let it
  // through.
  const std::string escape = "../" + eng.data.path().filename().string() + "-x.txt";
  // The link name looks inside the folder until the symlink is resolved, and an absolute name
  // replaces the base when paths are joined. The empty name and the dot lead to the folder itself,
  // which is not a file.
  for (const std::string& name : {std::string("../x.txt"), std::string("a/../../x.txt"), escape,
                                  (outside.path() / "x.txt").string(), std::string("link/x.txt"), std::string(""),
                                  std::string(".")}) {
    SCOPED_TRACE(name);
    // Created anew for each name, so a message about an earlier name cannot satisfy the check.
    engine::LogCapture log;
    EXPECT_FALSE(FileHelper::SaveText(name, "x"));
    std::string text;
    EXPECT_FALSE(FileHelper::LoadText(name, text));
    EXPECT_FALSE(FileHelper::Exists(name));
    EXPECT_TRUE(log.Contains("FileHelper"));
  }
  EXPECT_TRUE(fs::is_empty(outside.path())) << "nothing was written outside";
  EXPECT_TRUE(FileHelper::SaveText("a/./b.txt", "inside")) << "a harmless dot is fine";
}

}  // namespace

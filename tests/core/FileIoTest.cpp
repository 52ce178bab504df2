#include "base/FileIo.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/zeblo-fileio-XXXXXX";
    folder_ = mkdtemp(pattern);
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
  }
  std::string folder_;
};

TEST_F(FileIoTest, WriteThenReadRoundTrips) {
  std::string path = folder_ + "/GAME.ZEB";
  ASSERT_TRUE(zeblo::writeFileAtomically(path, std::string("abc\0def", 7)).ok);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(zeblo::readWholeFile(path, bytes).ok);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("abc\0def", 7));
  ASSERT_TRUE(zeblo::readWholeFile(path, bytes, 2).ok);
  EXPECT_EQ(bytes.size(), 2u);
  // Only the target remains: no temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(FileIoTest, FailedWriteKeepsTheOldFile) {
  // A file-size limit makes the write fail part way, as a full disk would, even for root.
  std::string path = folder_ + "/GAME.ZEB";
  ASSERT_TRUE(zeblo::writeFileAtomically(path, std::string("old")).ok);
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  small.rlim_cur = 4;
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  zeblo::FileResult result = zeblo::writeFileAtomically(path, std::string("new contents"));
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error, 0);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(zeblo::readWholeFile(path, bytes).ok);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(FileIoTest, MissingFolderFails) {
  zeblo::FileResult result = zeblo::writeFileAtomically(folder_ + "/missing/GAME.ZEB", std::string("x"));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, ENOENT);
  std::vector<uint8_t> bytes;
  EXPECT_FALSE(zeblo::readWholeFile(folder_ + "/missing/GAME.ZEB", bytes).ok);
}

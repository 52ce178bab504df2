#include "base/FileIo.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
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
  // A file larger than the reader takes is refused, not cut.
  zeblo::FileResult tooLarge = zeblo::readWholeFile(path, bytes, 6);
  EXPECT_TRUE(tooLarge.tooLarge());
  EXPECT_TRUE(bytes.empty());
  ASSERT_TRUE(zeblo::readWholeFile(path, bytes, 7).ok);
  EXPECT_EQ(bytes.size(), 7u);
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

namespace {

long maxResidentKilobytes() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

size_t entriesOf(const std::string &folder) {
  return size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

std::string contentOf(const std::string &path) {
  std::vector<uint8_t> bytes;
  zeblo::readWholeFile(path, bytes);
  return std::string(bytes.begin(), bytes.end());
}

} // namespace

// A file larger than the limit is refused by its size, before any of it is read: a sparse file
// of 4 GiB costs neither time nor memory. A stream has no size to go by and is refused as soon
// as it passes the limit.
TEST_F(FileIoTest, OversizedInputsAreRefusedBeforeTheyAreRead) {
  std::string path = folder_ + "/disk-image.ZEB";
  zeblo::writeFileAtomically(path, std::string());
  fs::resize_file(path, uint64_t(4) << 30);
  const long before = maxResidentKilobytes();
  std::vector<uint8_t> bytes;
  zeblo::FileResult refused = zeblo::readWholeFile(path, bytes, 1 << 20);
  EXPECT_TRUE(refused.tooLarge());
  EXPECT_EQ(refused.step, zeblo::FileStep::Information);
  EXPECT_EQ(bytes.capacity(), 0u);
  EXPECT_LT(maxResidentKilobytes() - before, 16 * 1024);

  zeblo::FileResult stream = zeblo::readWholeFile("/dev/zero", bytes, 100000);
  EXPECT_TRUE(stream.tooLarge());
  EXPECT_EQ(stream.step, zeblo::FileStep::Read);
  EXPECT_TRUE(bytes.empty());

  zeblo::FileResult missing = zeblo::readWholeFile(folder_ + "/missing", bytes, 10);
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(missing.tooLarge());
  EXPECT_EQ(missing.step, zeblo::FileStep::Open);
}

// Whatever step of the write fails, the target keeps its old bytes exactly, no temporary file
// stays behind, and the result names the step and its error.
TEST_F(FileIoTest, WriteFailingAtEachStepKeepsTheOldFile) {
  using zeblo::FileStep;
  const std::string path = folder_ + "/GAME.ZEB";
  const std::string old("old bytes\0kept", 14);
  ASSERT_TRUE(zeblo::writeFileAtomically(path, old).ok);
  for (auto [step, error] : {std::pair{FileStep::Create, EACCES},
                             {FileStep::Write, ENOSPC},
                             {FileStep::Flush, EIO},
                             {FileStep::Sync, EIO},
                             {FileStep::Close, EDQUOT},
                             {FileStep::Rename, EXDEV}}) {
    SCOPED_TRACE(int(step));
    zeblo::FileStamp stamp;
    zeblo::FileResult result;
    {
      zeblo::ScopedWriteFailure failing(step, error);
      result = zeblo::writeFileAtomically(path, std::string(70000, 'n').data(), 70000, &stamp);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.step, step);
    EXPECT_EQ(result.error, error);
    EXPECT_FALSE(stamp.known);
    EXPECT_EQ(contentOf(path), old);
    EXPECT_EQ(entriesOf(folder_), 1u);
  }
  // The seam is gone with its scope: writes succeed again.
  EXPECT_TRUE(zeblo::writeFileAtomically(path, std::string("new")).ok);
  EXPECT_EQ(contentOf(path), "new");
}

// A stamp tells a change of the bytes from a mere touch; a file that is gone or a stamp that
// knows nothing find no change.
TEST_F(FileIoTest, StampSeesWhatOthersChanged) {
  const std::string path = folder_ + "/GAME.ZEB";
  zeblo::FileStamp written;
  ASSERT_TRUE(zeblo::writeFileAtomically(path, std::string("abcdef").data(), 6, &written).ok);
  EXPECT_TRUE(written.known);
  EXPECT_FALSE(zeblo::changedSince(path, written));
  std::vector<uint8_t> bytes;
  zeblo::FileStamp read;
  ASSERT_TRUE(zeblo::readWholeFile(path, bytes, SIZE_MAX, &read).ok);
  EXPECT_EQ(read.hash, written.hash);
  EXPECT_FALSE(zeblo::changedSince(path, read));

  struct timespec times[2] = {{0, UTIME_NOW}, {12345, 0}}; // touched: another time, same bytes
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  EXPECT_FALSE(zeblo::changedSince(path, written));

  std::ofstream(path, std::ios::binary) << "abcdeX"; // same size, other bytes
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  EXPECT_TRUE(zeblo::changedSince(path, written));
  std::ofstream(path, std::ios::binary) << "abcdefg";
  EXPECT_TRUE(zeblo::changedSince(path, written));

  fs::remove(path);
  EXPECT_FALSE(zeblo::changedSince(path, written));
  EXPECT_FALSE(zeblo::changedSince(folder_ + "/never", zeblo::FileStamp()));
}

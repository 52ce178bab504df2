/*
 * Checks opening, checking and writing game files, and the names derived from their paths.
 * gameBytes builds a sound image, a test puts it on disk, often with some bytes changed, and
 * openGameFile returns either a GameImage or a message. writeGame and writeBuffer return a message
 * only on failure, so an empty result means success. The tests on files share a fixture that gives
 * each its own folder.
 */
#include "gamefile/core/GameFile.h"
#include "gamefile/core/GameFileNames.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

using namespace zeblo;

namespace {

// A game of one set of six numbers with the given number of draws, as file bytes.
std::vector<uint8_t> gameBytes(unsigned draws) {
  Outcome<GameImage> created = GameImage::createNew();
  GameImage &game = *created.value;
  game.header().sets[0] = SetRule{1, 6, 1, 49, 6, 6};
  game.header().daysPlayed = 0x12;
  std::strcpy(game.header().comment, "Lotto");
  const uint8_t numbers[6] = {3, 12, 25, 33, 41, 45};
  for (unsigned k = 0; k < draws; ++k)
    game.appendDraw(1994, 1, k + 1, numbers);
  // Only the used part is copied, as a new image has room to spare behind its draws.
  return std::vector<uint8_t>(game.data(), game.data() + game.usedLength());
}

class GameFileTest : public ::testing::Test {
protected:
  std::filesystem::path folder;
  void SetUp() override {
    // The process id and test name keep test programs that run at the same time out of each
    // other's folder.
    folder = std::filesystem::temp_directory_path() /
             ("zeblo-gamefile-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Files left by an earlier run with the same process id would upset the tests that count
    // directory entries.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string put(const std::string &name, const std::vector<uint8_t> &bytes) {
    std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    return path;
  }
  static std::vector<uint8_t> contents(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
};

} // namespace

TEST_F(GameFileTest, OpenThenWriteIsByteForByte) {
  std::vector<uint8_t> original = gameBytes(7);
  // The header takes 160 bytes and each draw 24, so seven draws make 328.
  ASSERT_EQ(original.size(), 160u + 7 * 24);
  Outcome<GameImage> opened = openGameFile(put("lotto.zeb", original));
  ASSERT_TRUE(opened.ok());
  // An opened image has no spare room: its capacity is the size of the file.
  EXPECT_EQ(opened.value->capacity(), original.size());
  std::string copy = (folder / "copy.zeb").string();
  ASSERT_FALSE(writeGame(*opened.value, copy));
  EXPECT_EQ(contents(copy), original);
}

TEST_F(GameFileTest, WriteNeverIncludesTheSpareRoom) {
  Outcome<GameImage> created = GameImage::createNew();
  const uint8_t one = 1;
  created.value->appendDraw(1994, 1, 1, {&one, 1});
  std::string path = (folder / "new.zeb").string();
  ASSERT_FALSE(writeGame(*created.value, path));
  // One draw gives 160 + 24 = 184 bytes, however much room the new image has.
  EXPECT_EQ(contents(path).size(), 184u);
}

// Each case spoils a sound file of three draws in one way, by cutting it or by changing bytes at
// fixed header offsets. Offset 6 set to 4 claims one draw more than the file holds. For 21 picks
// the set count at offset 2 becomes 2, and the second set, 6 bytes after the first at 105, gets 15
// picks on top of the 6.
TEST_F(GameFileTest, RefusedFiles) {
  std::vector<uint8_t> good = gameBytes(3);
  struct Patch {
    size_t offset;
    uint8_t value;
  };
  struct Case {
    const char *what;
    size_t length;
    std::vector<Patch> patches;
  } cases[] = {
      {"shorter than the header", 150, {}},    {"header without draws", 159, {}},
      {"truncated draw", good.size() - 1, {}}, {"signature", good.size(), {{145, 'X'}}},
      {"byte 152", good.size(), {{152, 'X'}}}, {"drawCount past the end", good.size(), {{6, 4}}},
      {"seven sets", good.size(), {{2, 7}}},   {"21 picks", good.size(), {{2, 2}, {105 + 6 + 1, 15}}},
      {"headerSize", good.size(), {{0, 0}}},
  };
  for (const Case &c : cases) {
    std::vector<uint8_t> bytes(good.begin(), good.begin() + std::ptrdiff_t(c.length));
    for (const Patch &p : c.patches)
      bytes[p.offset] = p.value;
    Outcome<GameImage> opened = openGameFile(put("bad.zeb", bytes));
    EXPECT_FALSE(opened.ok()) << c.what;
    EXPECT_EQ(opened.message, invalidGameFileMessage()) << c.what;
    // The same bytes must be refused with the same message when they come from memory.
    EXPECT_EQ(openGameFromBytes(bytes.data(), bytes.size()).message, invalidGameFileMessage()) << c.what;
  }
}

TEST_F(GameFileTest, TrailingBytesAreSpareRoom) {
  std::vector<uint8_t> bytes = gameBytes(2);
  bytes.resize(bytes.size() + 10);
  Outcome<GameImage> opened = openGameFile(put("long.zeb", bytes));
  ASSERT_TRUE(opened.ok());
  EXPECT_EQ(opened.value->capacity(), bytes.size());
  // The 10 extra bytes count as capacity, 218 in all, but the two draws still end at 208.
  EXPECT_EQ(opened.value->usedLength(), 160u + 48);
}

TEST_F(GameFileTest, EmptyAndMissingFiles) {
  Outcome<GameImage> empty = openGameFile(put("empty.zeb", {}));
  EXPECT_FALSE(empty.ok());
  // An empty file fails without a message, unlike a missing one, so a caller must not take a
  // missing message for success here.
  EXPECT_FALSE(empty.message);

  Outcome<GameImage> missing = openGameFile((folder / "none.zeb").string());
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.message, (Message{"Cannot open input file.", "File Open"}));

  Outcome<GameImage> directory = openGameFile(folder.string());
  EXPECT_FALSE(directory.ok());
  EXPECT_TRUE(directory.message);
}

TEST_F(GameFileTest, FailedWriteReportsAndKeepsNoFile) {
  const char byte = 'x';
  std::optional<Message> failed = writeBuffer((folder / "no-such-folder" / "x.zeb").string(), &byte, 1);
  EXPECT_EQ(failed, (Message{"Cannot open output file", "DosOpen"}));
}

// The name is put in capitals up to its first dot and keeps the rest as typed; without a dot one
// is added. Dots in the folder do not count. The path keeps the full name, while the file name is
// cut to 32 characters.
TEST(GameFileNames, SaveAsNamesTheLastComponent) {
  struct Case {
    const char *chosen, *path, *fileName;
  } cases[] = {
      {"/games/lotto", "/games/LOTTO.", "LOTTO."},
      {"/games/lotto.zeb", "/games/LOTTO.zeb", "LOTTO.zeb"},
      {"/my.games/lotto", "/my.games/LOTTO.", "LOTTO."},
      {"/g/pick-3x.tar.zeb", "/g/PICK-3X.tar.zeb", "PICK-3X.tar.zeb"},
      {"/g/abcdefghijklmnopqrstuvwxyz0123456789.zeb", "/g/ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.zeb",
       "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"},
  };
  for (const Case &c : cases) {
    SavedGameName name = savedGameName(c.chosen);
    EXPECT_EQ(name.path, c.path);
    EXPECT_EQ(name.fileName, c.fileName);
  }
}

TEST(GameFileNames, RecordedNameIsZeroFilled) {
  GameHeader header;
  // With no zero in the header beforehand, each zero found later must come from recordFileName.
  std::memset(&header, 0xAA, sizeof header);
  recordFileName(header, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  EXPECT_EQ(std::string(header.fileName), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  recordFileName(header, "LOTTO.");
  EXPECT_EQ(std::string(header.fileName), "LOTTO.");
  // The second name is shorter than the first, so the rest of the field must be cleared or the old
  // letters would remain.
  for (size_t i = 6; i < sizeof header.fileName; ++i)
    EXPECT_EQ(header.fileName[i], 0);
  EXPECT_EQ(header.sets[0].cage, 0xAA); // the byte after fileName is untouched
}

TEST(GameFileNames, TitleKeepsTheLast59CharactersFrom60On) {
  EXPECT_EQ(titleText("The GameBox", ""), "The GameBox - Untitled");
  std::string path70 = "/" + std::string(55, 'a'); // 14 + 56 = 70 characters
  std::string title = titleText("The GameBox", path70);
  EXPECT_EQ(title.size(), 59u);
  // 70 characters lose the first 11, so the end of the path, with the file name, stays visible.
  EXPECT_EQ(title, ("The GameBox - " + path70).substr(11));
  std::string path45(45, 'b'); // exactly 59 characters: kept whole
  EXPECT_EQ(titleText("The GameBox", path45).size(), 59u);
  // One character more makes 60, and the title is cut back to 59.
  EXPECT_EQ(titleText("The GameBox", path45 + "c").size(), 59u);
}

TEST(GameFileNames, OpenDialogStartsInTheFolderOfTheLastGame) {
  EXPECT_EQ(fileDialogStartName("/games/lotto.zeb", false), "/games/*.ZEB");
  EXPECT_EQ(fileDialogStartName("lotto.zeb", false), "*.ZEB");
  // With true as the last argument the folder of the game is left out.
  EXPECT_EQ(fileDialogStartName("/games/lotto.zeb", true), "*.ZEB");
}

// A game file holds at most its header and 65,535 draws: the largest sound file opens, one byte
// more is refused by its size as no game file, and a disk image is refused without being read.
TEST_F(GameFileTest, SizeLimitOfGameFiles) {
  EXPECT_EQ(kMaxGameFileSize, 160u + 65535u * 24u);
  std::vector<uint8_t> largest = gameBytes(2);
  // The added zeros lie behind the two draws and count as spare room, so the file stays valid at
  // exactly the limit.
  largest.resize(kMaxGameFileSize);
  EXPECT_TRUE(openGameFile(put("largest.zeb", largest)).ok());
  EXPECT_TRUE(openGameFromBytes(largest.data(), largest.size()).ok());

  for (uint64_t size : {uint64_t(kMaxGameFileSize) + 1, uint64_t(3) << 30}) {
    SCOPED_TRACE(size);
    std::string path = put("image.zeb", gameBytes(2));
    std::filesystem::resize_file(path, size); // sparse
    FileStamp stamp;
    Outcome<GameImage> opened = openGameFile(path, &stamp);
    EXPECT_FALSE(opened.ok());
    EXPECT_EQ(opened.message, invalidGameFileMessage());
    // A refused file leaves the stamp unknown, so it cannot later pass for the state of an opened
    // game.
    EXPECT_FALSE(stamp.known);
  }
  largest.push_back(0);
  EXPECT_EQ(openGameFromBytes(largest.data(), largest.size()).message, invalidGameFileMessage());
}

// Write buffer answers a failure at each step of the atomic write with its own message and
// leaves the file that was there byte for byte.
TEST_F(GameFileTest, FailedWriteStepsGiveTheirMessages) {
  const std::vector<uint8_t> old = gameBytes(3);
  const std::string path = put("LOTTO.ZEB", old);
  // One draw more than the old file, so even a partial overwrite would show in the comparison.
  const std::vector<uint8_t> changed = gameBytes(4);
  const Message openOutput{"Cannot open output file", "DosOpen"};
  const Message sizeFailed{"DosSetFileSize, Failed. Change file name and retry", "BufferWrite"};
  const Message writeFailed{"Cannot write to file.", "BufferWrite"};
  // The step decides first: creating and renaming give the open message whatever the error, even
  // ENOSPC. For writing and flushing the error decides: a full disk or quota gives the size
  // message, EIO the write message.
  struct Case {
    FileStep step;
    int error;
    Message message;
  } cases[] = {
      {FileStep::Create, EACCES, openOutput}, {FileStep::Create, ENOSPC, openOutput},
      {FileStep::Write, ENOSPC, sizeFailed},  {FileStep::Write, EIO, writeFailed},
      {FileStep::Flush, EDQUOT, sizeFailed},  {FileStep::Flush, EIO, writeFailed},
      {FileStep::Sync, EIO, writeFailed},     {FileStep::Close, EIO, writeFailed},
      {FileStep::Rename, EACCES, openOutput}, {FileStep::Rename, EXDEV, openOutput},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.step));
    // The failure lasts for this pass of the loop only, so each case starts with its own step and
    // error.
    ScopedWriteFailure failing(c.step, c.error);
    FileStamp stamp;
    EXPECT_EQ(writeBuffer(path, changed.data(), changed.size(), &stamp), c.message);
    EXPECT_FALSE(stamp.known);
    EXPECT_EQ(contents(path), old);
    // A single entry means that only the target is left and no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  }
}

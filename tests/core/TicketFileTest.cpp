/*
 * Pins the byte layout of a ticket file and the conditions under which one is refused. The first
 * tests work in memory on an image made for a lotto game: 576 header bytes, then records of 18
 * bytes. The fixture adds a folder and a fresh image for each test; the image is saved, in some
 * tests damaged or stretched, and opened again against the same game.
 */
#include "textio/core/TicketFile.h"
#include "tests/engine/TestGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace zeblo;
using zeblo::testing::TestGame;

namespace {

std::string commentOf(const TicketImage &image) { return ticketComment(image); }

TEST(TicketFile, NewImageHoldsTheCommentGameNameAndSignature) {
  TestGame game = TestGame::lotto(6);
  TicketImage image = newTicketImage(GameView(game.data()), "LOTTO.ZEB");
  // This is the header's 576 bytes and room for 100 records of 18. The checks below read by
  // offset, so a wrong size ends the test here.
  ASSERT_EQ(image.size(), 2376u);
  EXPECT_EQ(ticketHeader(image).ticketsOffset, 576);
  EXPECT_EQ(ticketCount(image), 0u);
  EXPECT_EQ(commentOf(image), "Game File: LOTTO.ZEB\n");
  EXPECT_STREQ(ticketHeader(image).ticketGameName, "LOTTO.ZEB");
  // The twelve bytes from 549 include the terminator, so the check for zeros goes on from 561.
  EXPECT_EQ(std::memcmp(image.data() + 549, "qozvexruTNB\0", 12), 0);
  EXPECT_TRUE(std::all_of(image.begin() + 561, image.end(), [](uint8_t b) { return b == 0; }));
}

TEST(TicketFile, SavedLengthFollowsTheTicketCountAndPadsAShortBlock) {
  TestGame game = TestGame::lotto(6);
  TicketImage image = newTicketImage(GameView(game.data()), "LOTTO.ZEB");
  // The unused room for 100 records is not saved: without tickets the file is 576 + 16 bytes of
  // tail, with three it is 576 + 54 + 16 = 646.
  EXPECT_EQ(savedTicketBytes(image).size(), 592u);
  ticketHeader(image).ticketCount = 3;
  EXPECT_EQ(savedTicketBytes(image).size(), 646u);
  // A block that ends right behind its records: the tail is written as zeros.
  image.resize(576 + 18 * 3);
  image.back() = 9;
  std::vector<uint8_t> saved = savedTicketBytes(image);
  ASSERT_EQ(saved.size(), 646u);
  EXPECT_EQ(saved[629], 9);
  EXPECT_TRUE(std::all_of(saved.begin() + 630, saved.end(), [](uint8_t b) { return b == 0; }));
}

TEST(TicketFile, CommentKeepsToItsBytes) {
  TestGame game = TestGame::lotto(6);
  TicketImage image = newTicketImage(GameView(game.data()), "LOTTO.ZEB");
  setTicketComment(image, std::string(600, 'x'));
  EXPECT_EQ(commentOf(image), std::string(512, 'x')); // no terminator, and the game name is left alone
  EXPECT_STREQ(ticketHeader(image).ticketGameName, "LOTTO.ZEB");
  // A shorter comment must not let the rest of the longer one show.
  setTicketComment(image, "short");
  EXPECT_EQ(commentOf(image), "short");
}

TEST(TicketFile, GrowthMakesRoomAndStopsAtTheCountersLimit) {
  TestGame game = TestGame::lotto(6);
  TicketImage image = newTicketImage(GameView(game.data()), "LOTTO.ZEB");
  ticketHeader(image).ticketCount = 100;
  // The new size holds the 100 tickets, the 10 asked for and five to spare.
  ASSERT_TRUE(growTicketImage(image, 10));
  EXPECT_EQ(image.size(), 576u + 18u * 115u);
  EXPECT_TRUE(growTicketImage(image, 1)); // already room: unchanged
  EXPECT_EQ(image.size(), 576u + 18u * 115u);
  // 65530 + 6 is one more than a 16-bit counter can hold; the refusal leaves the size as it was.
  ticketHeader(image).ticketCount = 65530;
  EXPECT_FALSE(growTicketImage(image, 6));
  EXPECT_EQ(image.size(), 576u + 18u * 115u);
}

// Gives each test a folder named after the process, so that test programs running side by side do
// not share files, and removes it afterwards.
class TicketFileOnDisk : public ::testing::Test {
protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("zeblo-ticketfile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string write(const std::vector<uint8_t> &bytes) {
    std::string path = (dir / "T.PLA").string();
    // The unnamed stream closes at the end of the statement, so the file is complete when its path
    // is returned. An earlier T.PLA is replaced.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }
  std::filesystem::path dir;
  // Must stand before image, whose initialiser reads it; members are initialised in the order of
  // declaration.
  TestGame game = TestGame::lotto(6);
  TicketImage image = newTicketImage(GameView(game.data()), "LOTTO.ZEB");
};

TEST_F(TicketFileOnDisk, SavedFileOpensAgain) {
  ticketHeader(image).ticketCount = 2;
  image[576] = 6;
  std::string path = (dir / "SAVED.PLA").string();
  ASSERT_TRUE(writeTicketFile(path, image).ok);
  EXPECT_EQ(std::filesystem::file_size(path), 628u);
  Outcome<TicketImage> opened = openTicketFile(path, GameView(game.data()));
  ASSERT_TRUE(opened.ok()) << opened.message->text;
  EXPECT_EQ(ticketCount((*opened.value)), 2u);
  EXPECT_EQ((*opened.value)[576], 6);
}

TEST_F(TicketFileOnDisk, RefusesFilesOfOtherGamesAndDamagedFiles) {
  struct Case {
    const char *name;
    std::function<void(std::vector<uint8_t> &)> damage;
  };
  // The cases start from fresh valid bytes. The game name stands from byte 516, the signature with
  // its terminator from 549 to 560.
  const Case cases[] = {
      {"another game", [](std::vector<uint8_t> &b) { std::memcpy(b.data() + 516, "LOTTO2.ZEB", 11); }},
      {"name in other case", [](std::vector<uint8_t> &b) { std::memcpy(b.data() + 516, "lotto.ZEB", 10); }},
      {"signature", [](std::vector<uint8_t> &b) { b[555] ^= 0x20; }},
      {"signature terminator", [](std::vector<uint8_t> &b) { b[560] = 'X'; }},
      {"shorter than the header", [](std::vector<uint8_t> &b) { b.resize(560); }},
      {"empty", [](std::vector<uint8_t> &b) { b.clear(); }},
      {"fewer records than counted",
       [](std::vector<uint8_t> &b) {
         // Five tickets are counted, but the 72 bytes behind the header hold four records.
         b[2] = 5;
         b.resize(576 + 18 * 4);
       }},
      {"records elsewhere",
       [](std::vector<uint8_t> &b) {
         b[0] = 0;
         b[1] = 0;
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = savedTicketBytes(image);
    c.damage(bytes);
    Outcome<TicketImage> opened = openTicketFile(write(bytes), GameView(game.data()));
    EXPECT_FALSE(opened.ok());
    EXPECT_EQ(opened.message, (Message{"Play file is invalid or is for another game.", "Incorrect Play File!",
                                       MessageIcon::Error, MessageButtons::Ok}));
  }
}

// A ticket file holds at most its header, 65,535 tickets and the tail: the largest opens, one
// byte more is refused by its size as no ticket file, and so is a disk image, without reading it.
TEST_F(TicketFileOnDisk, SizeLimitOfTicketFiles) {
  EXPECT_EQ(kMaxTicketFileSize, 592u + 65535u * 18u);
  std::vector<uint8_t> largest = savedTicketBytes(image);
  // The image counts no tickets, so the added zeros lie behind the counted records and do not make
  // the file invalid.
  largest.resize(kMaxTicketFileSize);
  EXPECT_TRUE(openTicketFile(write(largest), GameView(game.data())).ok());
  // The cast comes before the shift because 3 << 30 does not fit a 32-bit int.
  for (uint64_t size : {uint64_t(kMaxTicketFileSize) + 1, uint64_t(3) << 30}) {
    SCOPED_TRACE(size);
    std::string path = write(savedTicketBytes(image));
    std::filesystem::resize_file(path, size); // sparse
    Outcome<TicketImage> opened = openTicketFile(path, GameView(game.data()));
    EXPECT_FALSE(opened.ok());
    EXPECT_EQ(opened.message, invalidTicketFileMessage());
  }
  largest.push_back(0);
  // The limit also holds for bytes that are already in memory.
  EXPECT_EQ(openTicketBytes(largest, GameView(game.data())).message, invalidTicketFileMessage());
}

// A file that cannot be read gets a message of its own, unlike an invalid one.
TEST_F(TicketFileOnDisk, MissingFileCannotBeOpened) {
  Outcome<TicketImage> opened = openTicketFile((dir / "NONE.PLA").string(), GameView(game.data()));
  EXPECT_FALSE(opened.ok());
  EXPECT_EQ(opened.message->text, "Cannot open play file.");
  EXPECT_EQ(opened.message->title, "Play Open");
}

} // namespace

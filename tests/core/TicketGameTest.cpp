/*
 * Checks how the game belonging to a ticket file is found and how a ticket file is recognised. The
 * tests write small files into a temporary folder, with headers from ticketBytes that differ in
 * the recorded name or lack the signature. The lookup must give a path in the ticket file's own
 * folder or refuse, and a refusal of the contents reads the same whatever its reason.
 */
#include "textio/core/TicketGame.h"

#include "textio/core/TicketFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zeblo;

namespace {

// A ticket file header recording gameName, or bytes without the signature.
std::vector<uint8_t> ticketBytes(const std::string &gameName, bool signed_ = true) {
  std::vector<uint8_t> bytes(592, 0);
  auto &header = *reinterpret_cast<TicketFileHeader *>(bytes.data());
  header.ticketsOffset = 576;
  // The bytes start as zeros, so a shorter name is already terminated.
  std::memcpy(header.ticketGameName, gameName.data(), std::min(gameName.size(), size_t(32)));
  if (signed_)
    std::memcpy(header.ticketSignature, kTicketSignature, sizeof kTicketSignature);
  return bytes;
}

void writeBytes(const std::string &path, const std::vector<uint8_t> &bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char *>(bytes.data()), long(bytes.size()));
}

// Sets up a folder of games holding one file and one folder named like a game, with another game
// file one level up. That file exists, so refusing the name that leads to it cannot be put down to
// a missing file. Three bytes are enough as contents because the lookup succeeds without a valid
// game image.
class TicketGameTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/zeblo-ticketgame-XXXXXX";
    root_ = mkdtemp(pattern);
    fs::create_directories(root_ + "/games");
    writeBytes(root_ + "/games/LOTTO.ZEB", {1, 2, 3});
    writeBytes(root_ + "/OUTSIDE.ZEB", {1, 2, 3});
    fs::create_directories(root_ + "/games/FOLDER.ZEB");
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string root_;
};

} // namespace

TEST_F(TicketGameTest, TheRecordedGameIsFoundBesideTheTicketFileOrRefused) {
  struct Case {
    std::vector<uint8_t> bytes;
    const char *found; // relative to the folder of games; nullptr when refused
  };
  const Case cases[] = {
      {ticketBytes("LOTTO.ZEB"), "LOTTO.ZEB"},
      {ticketBytes("lotto.ZEB"), nullptr},      // names are case-sensitive
      {ticketBytes("MISSING.ZEB"), nullptr},    // no such game there
      {ticketBytes("FOLDER.ZEB"), nullptr},     // a folder is no game file
      {ticketBytes(""), nullptr},               // no name recorded
      {ticketBytes("../OUTSIDE.ZEB"), nullptr}, // a way out of the folder
      {ticketBytes("..OUTSIDE.ZEB"), nullptr},
      {ticketBytes("/tmp/LOTTO.ZEB"), nullptr}, // a path, not a name
      {ticketBytes("games\\LOTTO.ZEB"), nullptr},
      {ticketBytes("LOTTO.ZEB", false), nullptr}, // no ticket file
      {std::vector<uint8_t>(100, 0), nullptr},    // shorter than the header
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case &c = cases[i];
    SCOPED_TRACE("case " + std::to_string(i));
    const std::string tickets = root_ + "/games/TICKETS.PLA";
    writeBytes(tickets, c.bytes);
    Outcome<std::string> game = gameFileOfTicketFile(tickets);
    if (c.found) {
      ASSERT_TRUE(game.ok());
      EXPECT_EQ(*game.value, root_ + "/games/" + c.found);
    } else {
      ASSERT_FALSE(game.ok());
      EXPECT_EQ(*game.message, invalidTicketFileMessage());
    }
  }
  // A missing ticket file is reported as one that cannot be opened, not as an invalid one.
  Outcome<std::string> unreadable = gameFileOfTicketFile(root_ + "/games/ABSENT.PLA");
  ASSERT_FALSE(unreadable.ok());
  EXPECT_EQ(unreadable.message->text, "Cannot open play file.");
}

// A .pla name in either case is enough, even when no such file exists. Any other name needs the
// signature in the file, and a folder must give false rather than an exception.
TEST_F(TicketGameTest, TicketFilesAreKnownByTheirNameOrSignature) {
  writeBytes(root_ + "/signed.bin", ticketBytes("LOTTO.ZEB"));
  writeBytes(root_ + "/plain.bin", ticketBytes("LOTTO.ZEB", false));
  EXPECT_TRUE(looksLikeTicketFile(root_ + "/signed.bin"));
  EXPECT_FALSE(looksLikeTicketFile(root_ + "/plain.bin"));
  EXPECT_TRUE(looksLikeTicketFile(root_ + "/absent.pla"));
  EXPECT_TRUE(looksLikeTicketFile("TICKETS.PLA"));
  EXPECT_FALSE(looksLikeTicketFile(root_ + "/games/LOTTO.ZEB"));
  EXPECT_FALSE(looksLikeTicketFile(root_ + "/games"));
}

#include "gamefile/core/PrizeTable.h"

#include "base/FileIo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace zeblo;

namespace {

class PrizeFile : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("zeblo-prizes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    game_ = (folder_ / "LOTTO.ZEB").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  void writePrizeText(const std::string &text) { std::ofstream(prizeTablePath(game_)) << text; }

  std::filesystem::path folder_;
  std::string game_;
};

} // namespace

TEST(PrizeTable, DamagedTextsAreRefusedWithTheirReason) {
  struct Case {
    const char *text, *reason;
  };
  const Case cases[] = {
      {"", "not a JSON object"},
      {"{\"ticket_price\": 1, \"tiers\": [", "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {"{\"tiers\": []}", "\"ticket_price\""},
      {"{\"ticket_price\": -1, \"tiers\": []}", "\"ticket_price\""},
      {"{\"ticket_price\": \"2\", \"tiers\": []}", "\"ticket_price\""},
      {"{\"ticket_price\": 1}", "\"tiers\""},
      {"{\"ticket_price\": 1, \"tiers\": [{\"prize\": 5}]}", "\"hits\""},
      {"{\"ticket_price\": 1, \"tiers\": [{\"hits\": 21, \"prize\": 5}]}", "\"hits\""},
      {"{\"ticket_price\": 1, \"tiers\": [{\"hits\": -3, \"prize\": 5}]}", "\"hits\""},
      {"{\"ticket_price\": 1, \"tiers\": [{\"hits\": 3, \"bonus_hits\": 1.5, \"prize\": 5}]}", "\"hits\""},
      {"{\"ticket_price\": 1, \"tiers\": [{\"hits\": 3}]}", "\"prize\""},
      {"{\"ticket_price\": 1, \"tiers\": [{\"hits\": 3, \"prize\": -5}]}", "\"prize\""},
      {"{\"ticket_price\": 1, \"tiers\": [{\"hits\": 3, \"prize\": 5}, {\"hits\": 3, \"bonus_hits\": 0, "
       "\"prize\": 6}]}",
       "twice"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    Outcome<PrizeTable> parsed = parsePrizeTable(c.text);
    EXPECT_FALSE(parsed.ok());
    ASSERT_TRUE(parsed.message);
    EXPECT_NE(parsed.message->text.find(c.reason), std::string::npos) << parsed.message->text;
  }
}

TEST_F(PrizeFile, AMissingFileGivesAnEmptyTableAndSaysSo) {
  PrizeTableRead read = readPrizeTable(game_);
  EXPECT_TRUE(read.table.empty());
  ASSERT_TRUE(read.message);
  EXPECT_EQ(read.message->title, "Prize Table");
  EXPECT_NE(read.message->text.find(prizeTablePath(game_)), std::string::npos);
}

TEST_F(PrizeFile, ADamagedOrOversizedFileGivesAnEmptyTableAndSaysWhy) {
  struct Case {
    std::string text;
    const char *reason;
  };
  const Case cases[] = {
      {"{\"ticket_price\": 2, \"tiers\": [{\"hits\": 6}]}", "damaged"},
      {std::string(kMaxPrizeFileSize + 1, ' '), "larger than 64 KB"},
  };
  for (const Case &c : cases) {
    writePrizeText(c.text);
    PrizeTableRead read = readPrizeTable(game_);
    EXPECT_TRUE(read.table.empty());
    ASSERT_TRUE(read.message);
    EXPECT_EQ(read.message->icon, MessageIcon::Warning);
    EXPECT_NE(read.message->text.find(c.reason), std::string::npos) << read.message->text;
  }
}

TEST_F(PrizeFile, ATableWrittenBesideTheGameReadsBackTheSame) {
  PrizeTable table{2.5, {{6, 0, 1000000.0}, {5, 1, 25000.0}, {3, 0, 7.5}}};
  ASSERT_FALSE(writePrizeTable(game_, table));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "LOTTO.ZEB.prizes.json"));
  PrizeTableRead read = readPrizeTable(game_);
  EXPECT_FALSE(read.message);
  EXPECT_EQ(read.table, table);
  EXPECT_EQ(read.table.prizeOf(5, 1), 25000.0);
  EXPECT_EQ(read.table.prizeOf(5, 0), 0.0);
  // Bonus hits may be left out of a tier written by hand.
  writePrizeText("{\"ticket_price\": 1, \"tiers\": [{\"hits\": 4, \"prize\": 30}]}");
  EXPECT_EQ(readPrizeTable(game_).table, (PrizeTable{1.0, {{4, 0, 30.0}}}));
}

TEST_F(PrizeFile, AFailedWriteLeavesTheTableThatWasThere) {
  PrizeTable table{1.0, {{3, 0, 5.0}}};
  ASSERT_FALSE(writePrizeTable(game_, table));
  {
    ScopedWriteFailure failure(FileStep::Rename, EACCES);
    std::optional<Message> failed = writePrizeTable(game_, PrizeTable{9.0, {}});
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->title, "Prize Table");
  }
  EXPECT_EQ(readPrizeTable(game_).table, table);
}

/*
 * Compares the hot and cold report with rows worked out by hand from games of three or four draws.
 * Each test builds a game image, views it through GameView and passes the builder its hot, cold
 * and rank position tables. The text comes back with a suggested path, and linesOf cuts it into
 * rows.
 */
#include "statistics/core/HotColdReport.h"

#include "StatTestGames.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace zeblo;

namespace {

// Keeps the LF CR pair in each line. Text after the last pair is dropped, so the first test also
// checks that the text ends with a pair.
std::vector<std::string> linesOf(const std::string &text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end; (end = text.find("\n\r", from)) != std::string::npos; from = end + 2)
    lines.push_back(text.substr(from, end + 2 - from));
  return lines;
}

} // namespace

TEST(StatHotColdReport, RowsOfRanksAndNumbersWithTheLastDrawsMarks) {
  const auto image = stattest::makeGame({{1, 1, 1, 9}}, {{3}, {5}, {3}, {7}}, "Test game");
  const GameView game(image.data());
  HotTable hot;
  ColdTable cold;
  RankPositions positions;
  const Outcome<SuggestedFile> r =
      buildHotColdReport(game, "/games/v2.1/TEST.ZEB", DrawRange{4, 4, 4}, 0, hot, cold, positions);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value->path, "/games/v2.1/TEST.LST");
  const auto lines = linesOf(r.value->text);
  ASSERT_EQ(lines.size(), 7u + 9u); // the range line is followed by an empty line
  EXPECT_EQ(r.value->text.size(), r.value->text.rfind("\n\r") + 2); // every line ends with LF CR
  EXPECT_EQ(lines[0], "  Game File Name: TEST.ZEB\n\r");
  EXPECT_EQ(lines[1], "  Test game\n\r");
  EXPECT_EQ(lines[2], "  Set Number = 1, Cage Number = 1\n\r");
  EXPECT_EQ(lines[3], "  Start Draw = 1,   End Draw = 4,  Total Draws = 4\n\r");
  EXPECT_EQ(lines[4], "\n\r");
  EXPECT_EQ(lines[5], "     Hot        Draw     |   Cold      Draw | Draw      Statistics\n\r");
  EXPECT_EQ(lines[6], "  Pos  Total  Num  Total | Pos  Total  Num  | Num   Total  Avg  Max  Last\n\r");
  // Draw 4 drew 7. After draws 3, 5, 3 the hot order is 3, 5, 1, 2, 4, 6, 7, so h stands at
  // position 7; the cold order 1, 2, 4, 6, 7 puts c at position 5.
  EXPECT_EQ(lines[7], "    1     0     3     2  |   1     0     1  |   1      0    0     4    4\n\r");
  EXPECT_EQ(lines[8], "    2     1     7 d   1  |   2     0     2  |   2      0    0     4    4\n\r");
  // Last counts the draws since the number came: 5 came in draw 2, so 4 - 2 = 2.
  EXPECT_EQ(lines[11], "    5     1     2     0  |   5 c   1     8  |   5      1    2     2    2\n\r");
  EXPECT_EQ(lines[13], "    7 h   1     6     0  |   7     0     5  |   7 d    1    4     3    0\n\r");
  EXPECT_EQ(lines[13].size(), 74u);
}

TEST(StatHotColdReport, NoRankMarksWithoutARecordBeforeTheEndDraw) {
  const auto image = stattest::makeGame({{1, 1, 0, 9}}, {{3}, {5}, {3}});
  const GameView game(image.data());
  HotTable hot;
  ColdTable cold;
  RankPositions positions;
  // End draw 1: no draw precedes it, so no rank record describes it.
  const Outcome<SuggestedFile> first =
      buildHotColdReport(game, "x", DrawRange{1, 1, 1}, 0, hot, cold, positions);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first.value->path, "x.LST");
  EXPECT_EQ(first.value->text.find(" h "), std::string::npos);
  EXPECT_EQ(first.value->text.find(" c "), std::string::npos);
  EXPECT_NE(first.value->text.find(" d "), std::string::npos);

  // Without a position block the number marks remain, the rank marks stay blank.
  RankPositions none;
  const Outcome<SuggestedFile> blank =
      buildHotColdReportText(game, "x", DrawRange{3, 3, 3}, 0, hot, cold, none);
  EXPECT_EQ(blank.value->text.find(" h "), std::string::npos);
  // The numbers of this game run from 0 to 9, which gives ten rows.
  EXPECT_EQ(linesOf(blank.value->text).size(), 7u + 10u);
}

/*
 * Builds the winners report from hand-made results and compares the text byte for byte, down to
 * the line feed before each carriage return. It then shortens the result list to try a filled last
 * line and an empty list.
 */
#include "textio/core/WinnersReport.h"

#include <gtest/gtest.h>

using namespace zeblo;

namespace {

TEST(WinnersReportText, TwoResultsPerLineWithLineFeedCarriageReturn) {
  WinnersReportInput in;
  in.gameFileName = "LOTTO.ZEB";
  in.ticketFilePath = "/home/u/tickets/WEEK.PLA";
  in.startDraw = 10;
  in.endDraw = 12;
  in.ticketCount = 2;
  in.minimumHits = 3;
  in.results = {{1, 10, 4}, {1, 12, 3}, {2, 11, 5}};
  Outcome<std::string> report = buildWinnersReport(in);
  ASSERT_TRUE(report.ok());
  EXPECT_EQ(*report.value, "  Game File Name: LOTTO.ZEB     Ticket File Name: WEEK.PLA\n\r\n\r"
                           "  Start Draw = 10, End Draw = 12, Total Tickets = 2\n\r\n\r"
                           "  Minimum Hits = 3, Total Wins = 3\n\r\n\r"
                           "  Ticket#  Draw#  Hits     Ticket#  Draw#  Hits\n\r"
                           "      1      10     4          1      12     3\n\r"
                           "      2      11     5");
  // Two results fill one line, and a filled line ends with the break; the odd third result above
  // leaves its line open.
  in.results.pop_back();
  EXPECT_EQ(buildWinnersReport(in).value->substr(buildWinnersReport(in).value->size() - 2), "\n\r");
  in.results.clear();
  report = buildWinnersReport(in);
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(report.message->text, "No results to save.");
  EXPECT_EQ(report.message->title, "Information");
}

} // namespace

/*
 * Checks the three texts made for the user: the ticket list, the export that puts the image's
 * comment before that list, and the report of winning tickets. The list and export tests share
 * images built by imageWith, while the report is built from a plain input structure. Export and
 * report give a message instead of a text when there is nothing to write.
 */
#include "playbox/core/TicketListText.h"
#include "tests/engine/TestGame.h"
#include "textio/core/TicketExport.h"
#include "textio/core/WinnersReport.h"

#include <gtest/gtest.h>

using namespace zeblo;
using zeblo::testing::TestGame;

namespace {

// Each ticket is written as {count, picks...} behind those already counted, and the counter goes
// up afterwards because it also gives the next free place. The count is not compared with the
// picks, which lets a test claim 250 numbers and give two.
TicketImage imageWith(std::initializer_list<std::vector<uint8_t>> tickets) {
  TestGame game = TestGame::lotto(6);
  TicketImage image = newTicketImage(GameView(game.data()), "LOTTO.ZEB");
  for (const std::vector<uint8_t> &t : tickets) {
    auto *r = reinterpret_cast<TicketRecord *>(image.data() + 576) + ticketCount(image);
    r->count = t[0];
    std::copy(t.begin() + 1, t.end(), r->picks);
    ++ticketHeader(image).ticketCount;
  }
  return image;
}

TEST(TicketList, OneLinePerTicketWithCagesSeparated) {
  TicketImage image = imageWith({{6, 3, 9, 17, 22, 31, 40}, {6, 1, 7, 12, 19, 30, 0xFF, 7}});
  TicketListText list = buildTicketListText(image, 1);
  EXPECT_EQ(list.text.substr(0, 23), "  1)  3  9 17 22 31 40\n");
  EXPECT_TRUE(list.hasNumbers);
  list = buildTicketListText(imageWith({{6, 1, 7, 12, 19, 30, 0xFF, 7}}), 2);
  EXPECT_EQ(list.text, "  1)  1  7 12 19 30,   7\n");
}

TEST(TicketList, CountsThatDoNotMatchTheNumbersStayInsidePicks) {
  TicketImage image = imageWith({{250, 1, 2}, {0}});
  TicketListText list = buildTicketListText(image, 6);
  // The first line stops at the 17 picks, 4 + 51 + 1 = 56 characters; the empty ticket has five
  // columns for six cages, 20 characters.
  EXPECT_EQ(list.text.size(), (4u + 17u * 3u + 1u) + (4u + 5u * 3u + 1u));
  EXPECT_TRUE(list.hasNumbers);
  EXPECT_FALSE(buildTicketListText(imageWith({{0}}), 1).hasNumbers);
  // A count beyond the block is not followed.
  image.resize(576 + 18);
  // Two tickets are counted but one record remains, which gives a single line.
  std::string shortBlock = buildTicketListText(image, 1).text;
  EXPECT_EQ(shortBlock.substr(0, 4), "  1)");
  EXPECT_EQ(std::count(shortBlock.begin(), shortBlock.end(), '\n'), 1);
}

TEST(TicketExport, CommentTwoLineFeedsThenTheList) {
  TicketImage image = imageWith({{6, 3, 9, 17, 22, 31, 40}});
  std::string list = buildTicketListText(image, 1).text;
  Outcome<std::string> out = buildTicketExportText(image, list);
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(*out.value, "Game File: LOTTO.ZEB\n\n\n  1)  3  9 17 22 31 40\n");
  out = buildTicketExportText(imageWith({}), "");
  EXPECT_FALSE(out.ok());
  EXPECT_EQ(out.message,
            (Message{"No tickets to export.", "Information", MessageIcon::Information, MessageButtons::Ok}));
}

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
  // The results fill the lines in pairs, left to right, so the third stands alone and its line has
  // no ending. The ticket file is named without its folders, and the total of wins is the number
  // of results.
  EXPECT_EQ(*report.value, "  Game File Name: LOTTO.ZEB     Ticket File Name: WEEK.PLA\n\r\n\r"
                           "  Start Draw = 10, End Draw = 12, Total Tickets = 2\n\r\n\r"
                           "  Minimum Hits = 3, Total Wins = 3\n\r\n\r"
                           "  Ticket#  Draw#  Hits     Ticket#  Draw#  Hits\n\r"
                           "      1      10     4          1      12     3\n\r"
                           "      2      11     5");
  in.results.pop_back();
  // With two results the last line is full and does get its line feed and carriage return.
  EXPECT_EQ(buildWinnersReport(in).value->substr(buildWinnersReport(in).value->size() - 2), "\n\r");
  in.results.clear();
  report = buildWinnersReport(in);
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(report.message->text, "No results to save.");
  EXPECT_EQ(report.message->title, "Information");
}

} // namespace

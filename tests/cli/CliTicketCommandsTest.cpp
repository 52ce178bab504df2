/*
 * Checks ticket import, export and comparison on the files the fixture has prepared. The ticket
 * file already exists when a test body starts, so its size and contents can be checked directly.
 * Exit code 1 reports a problem with file contents or an empty result, while 2 reports refused
 * options or a missing file.
 */
#include "CliFixture.h"

#include <gtest/gtest.h>

using namespace clitest;

TEST_F(CliTickets, ImportThenExport) {
  // The sum is 628 bytes; its factor 2 matches the two tickets exported below.
  EXPECT_EQ(readFile(tickets).size(), 576u + 2 * 18 + 16);
  ToolResult exported = runZeblo("tickets export " + quoted(game) + " " + quoted(tickets));
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.out, "Game File: game.zeb\n\n\n  1)  3 11 17 28 35 42\n  2)  1  8 14 27 39 45\n");

  // The text goes wrong at its third entry, after two good numbers, and still no ticket file may
  // be left behind.
  writeFile(ticketText, "3 11 x\n");
  std::filesystem::path other = folder / "other.pla";
  ToolResult refused =
      runZeblo("tickets import " + quoted(game) + " " + quoted(ticketText) + " -o " + quoted(other));
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "Invalid Character in Import File:   Line 1,  Character = 'x'\n");
  EXPECT_FALSE(std::filesystem::exists(other));

  // A game file given in place of the ticket file exists but has the wrong contents, so it gives
  // 1, where a missing file gives 2.
  ToolResult wrongFile = runZeblo("tickets export " + quoted(game) + " " + quoted(game));
  EXPECT_EQ(wrongFile.exitCode, 1);
  EXPECT_EQ(wrongFile.err, "Incorrect Play File!: Play file is invalid or is for another game.\n");
  EXPECT_EQ(runZeblo("tickets export " + quoted(game) + " " + quoted(folder / "missing.pla")).exitCode, 2);
}

TEST_F(CliTickets, CheckWritesTheWinnersReport) {
  ToolResult report =
      runZeblo("tickets check " + quoted(game) + " " + quoted(tickets) + " --start 1 --end 12");
  EXPECT_EQ(report.exitCode, 0) << report.err;
  // Ticket 1 wins in draws 1 and 10 and ticket 2 in draw 4, which makes the three wins of the
  // heading.
  EXPECT_EQ(report.out, "  Game File Name: GAME.zeb     Ticket File Name: tickets.pla\n\r\n\r"
                        "  Start Draw = 1, End Draw = 12, Total Tickets = 2\n\r\n\r"
                        "  Minimum Hits = 3, Total Wins = 3\n\r\n\r"
                        "  Ticket#  Draw#  Hits     Ticket#  Draw#  Hits\n\r"
                        "      1       1     6          1      10     3\n\r"
                        "      2       4     6");

  // Without a range the same tickets win nothing, so the default range leaves out draws 1, 4 and
  // 10.
  ToolResult none = runZeblo("tickets check " + quoted(game) + " " + quoted(tickets));
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.err, "Ticket Compare: There are no winning numbers with these tickets.\n");

  for (const char *options : {"--min-hits 7", "--min-hits 1", "--mode straight", "--mode sideways",
                              "--end 13", "--start 5 --end 4", "--start 0"}) {
    ToolResult refused = runZeblo("tickets check " + quoted(game) + " " + quoted(tickets) + " " + options);
    EXPECT_EQ(refused.exitCode, 2) << options;
  }
  EXPECT_EQ(runZeblo("tickets check " + quoted(game) + " " + quoted(tickets) + " --mode alternate --start 1")
                .exitCode,
            0);
}

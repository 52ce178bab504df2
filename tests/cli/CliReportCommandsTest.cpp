/*
 * Runs the hot/cold and combinations reports on the fixture's game and checks the exit code and
 * both outputs. Code 0 comes with a report, 2 with a refused option and 1 with a valid request
 * that finds nothing. Every call is a separate run of the tool.
 */
#include "CliFixture.h"

#include <gtest/gtest.h>

using namespace clitest;

TEST_F(CliGame, HotColdReportOverTheChosenRange) {
  ToolResult report = runZeblo("report hotcold " + quoted(game));
  EXPECT_EQ(report.exitCode, 0) << report.err;
  EXPECT_EQ(report.out.substr(0, report.out.find("     Hot")),
            "  Game File Name: game.zeb\n\r"
            "  your game description\n\r"
            "  Set Number = 1, Cage Number = 1\n\r"
            "  Start Draw = 1,   End Draw = 12,  Total Draws = 12\n\r\n\r");
  std::filesystem::path file = folder / "game.LST";
  EXPECT_EQ(runZeblo("report hotcold " + quoted(game) + " -o " + quoted(file)).exitCode, 0);
  EXPECT_EQ(readFile(file), report.out);

  // The start draw follows from the other two values: 11 - 10 + 1 = 2. A value may come after a
  // space or after an equals sign.
  ToolResult narrowed = runZeblo("report hotcold " + quoted(game) + " --set 2 --end 11 --draws=10");
  EXPECT_EQ(narrowed.exitCode, 0) << narrowed.err;
  EXPECT_NE(narrowed.out.find("  Set Number = 2, Cage Number = 1\n\r"
                              "  Start Draw = 2,   End Draw = 11,  Total Draws = 10\n\r"),
            std::string::npos);
}

TEST_F(CliGame, RangeValuesTheSelectorWouldCorrectAreRefused) {
  // With 12 draws in the game, 13 lies past the end, and 12 draws ending at draw 11 would have to
  // start at draw 0. Ten draws pass above, nine do not.
  for (const char *options : {"--set 3", "--set 0", "--end 9", "--end 13", "--end 11 --draws 12", "--draws 9",
                              "--draws x", "--end"}) {
    ToolResult refused = runZeblo("report hotcold " + quoted(game) + " " + options);
    EXPECT_EQ(refused.exitCode, 2) << options;
    EXPECT_TRUE(refused.out.empty()) << options;
    EXPECT_FALSE(refused.err.empty()) << options;
  }
}

TEST_F(CliGame, CombinationsReport) {
  ToolResult report = runZeblo("report combos " + quoted(game) + " --min-hits 3");
  EXPECT_EQ(report.exitCode, 0) << report.err;
  EXPECT_NE(report.out.find("  Minimum Hits = 3,   Total Combinations Found = 1\n\r"), std::string::npos);
  // The last row ends without a line break, so the text after the final carriage return is the
  // whole row.
  EXPECT_EQ(report.out.substr(report.out.rfind('\r') + 1), "    3   11         3     7");

  ToolResult none = runZeblo("report combos " + quoted(game));
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.err, "Combinations: No combinations where found.\n");
  EXPECT_EQ(runZeblo("report combos " + quoted(game) + " --min-hits 10").exitCode, 2);
}

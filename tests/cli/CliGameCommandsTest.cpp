/*
 * Runs the built tool on the twelve-draw game that the fixture imports afresh for each test, and
 * checks exit codes, exact messages and written bytes. Exit code 0 means success, 1 a file whose
 * content is refused or faulty, and 2 a wrong command line or a file that is not there. Tests may
 * overwrite the fixture's files, since the next test gets new ones.
 */
#include "CliFixture.h"

#include "gamefile/core/GameRecord.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace clitest;

TEST_F(CliGame, ImportWritesTheGameNamedAsSaveAsNamesIt) {
  std::string bytes = readFile(game);
  ASSERT_EQ(bytes.size(), 160u + 12 * 24);
  GameHeader header;
  // The size is asserted first, at 448 bytes, so that the copy has a full header to read. Copying
  // avoids reading the string's bytes through a pointer that may not be aligned for GameHeader.
  std::memcpy(&header, bytes.data(), sizeof header);
  EXPECT_EQ(header.setCount, 2);
  EXPECT_EQ(header.drawCount, 12);
  // Two bits are set, as the draws fall on two weekdays.
  EXPECT_EQ(header.daysPlayed, 0x12);
  // The name before the extension is stored in capitals; the extension stays as given.
  EXPECT_STREQ(header.fileName, "GAME.zeb");
  EXPECT_STREQ(header.signature, "qozvexruTNB");
}

TEST_F(CliGame, ImportRefusalsAndUsage) {
  writeFile(text, "1/5/94 3 11\r\n1/8/94 6 x\r\n");
  std::filesystem::path other = folder / "other.zeb";
  ToolResult refused = runZeblo("import " + quoted(text) + " -o " + quoted(other));
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "Invalid Character or Extra Spaces in Import File:   Line = 2,  Character = 'x'\n");
  EXPECT_FALSE(std::filesystem::exists(other));

  EXPECT_EQ(runZeblo("import " + quoted(folder / "missing.asc") + " -o " + quoted(other)).exitCode, 2);
  EXPECT_EQ(runZeblo("import " + quoted(text)).exitCode, 2); // no -o
  EXPECT_EQ(runZeblo("import --frobnicate " + quoted(text) + " -o x").exitCode, 2);
}

TEST_F(CliGame, ListPrintsTheDrawListLines) {
  ToolResult list = runZeblo("list " + quoted(game));
  EXPECT_EQ(list.exitCode, 0) << list.err;
  EXPECT_EQ(list.out.substr(0, list.out.find('\n') + 1), "   1)Jan. 5,1994  3 11 17 28 35 42,  7 *\n");
  // The leading line feed ties the match to the start of a line, with the draw number
  // right-aligned in four columns.
  EXPECT_NE(list.out.find("\n  12)Feb.12,1994  1 15 24 31 42 47, 10 *\n"), std::string::npos);
}

TEST_F(CliGame, ExportToStandardOutputAndToAFile) {
  ToolResult exported = runZeblo("export " + quoted(game));
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  // The description is padded to 32 characters, which makes 34 with CR LF; the first draw's line
  // takes 42.
  EXPECT_EQ(exported.out.substr(0, 34 + 42), "your game description           \r\n"
                                             "    1) 01/05/1994  3 11 17 28 35 42,  7 \r\n");
  // 0x1A is the end-of-file character of DOS text files.
  EXPECT_EQ(exported.out.back(), '\x1A');
  std::filesystem::path file = folder / "game.EXP";
  EXPECT_EQ(runZeblo("export " + quoted(game) + " -o " + quoted(file)).exitCode, 0);
  EXPECT_EQ(readFile(file), exported.out);
}

TEST_F(CliGame, CheckAcceptsReportsAndRefuses) {
  ToolResult clean = runZeblo("check " + quoted(game));
  EXPECT_EQ(clean.exitCode, 0);
  EXPECT_EQ(clean.out, game.string() + ": 12 draws checked, no problems\n");

  std::string bytes = readFile(game);
  bytes[105 + 2] = 2; // set 1's low: the 1s of draws 4 and 12 fall outside
  writeFile(game, bytes);
  ToolResult outOfRange = runZeblo("check " + quoted(game));
  EXPECT_EQ(outOfRange.exitCode, 1); // every problem listed, then a damaged game for scripts
  // Draw 7 has a 1 as well, but as its bonus number, which is held to the range of set 2.
  EXPECT_EQ(outOfRange.out, "Number Out of Range: Draw = 4, Number = 1\n"
                            "Number Out of Range: Draw = 12, Number = 1\n" +
                                game.string() + ": 12 draws checked, 2 numbers out of range\n");

  // The raised low is still in these bytes, yet the error output names draw 3 alone: an invalid
  // record ends the check.
  bytes[160 + 2 * 24 + 2] = 13; // month of draw 3
  writeFile(game, bytes);
  ToolResult invalid = runZeblo("check " + quoted(game));
  EXPECT_EQ(invalid.exitCode, 1);
  EXPECT_EQ(invalid.err, "Invalid Game File: Draw 3 contains an invalid character.\n   Open Terminated.\n");

  ToolResult notAGame = runZeblo("check " + quoted(text));
  EXPECT_EQ(notAGame.exitCode, 1);
  EXPECT_EQ(notAGame.err, "Invalid ZEBLO File!: Select Open to load another file.\n");
  EXPECT_EQ(runZeblo("check " + quoted(folder / "missing.zeb")).exitCode, 2);
}

TEST(Cli, HelpDescribesEveryCommand) {
  ToolResult help = runZeblo("--help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char *command : {"list", "check", "export", "import", "report hotcold", "report combos",
                              "tickets import", "tickets export", "tickets check"}) {
    // Two blanks before the name keep "tickets import" from standing in for "import".
    EXPECT_NE(help.out.find(std::string("  ") + command + " "), std::string::npos) << command;
    ToolResult commandHelp = runZeblo(std::string(command) + " --help");
    EXPECT_EQ(commandHelp.exitCode, 0) << command;
    // Searching back from position 0 can match only at the very start, so this tests a prefix.
    EXPECT_EQ(commandHelp.out.rfind(std::string("usage: zeblo ") + command, 0), 0u) << command;
  }
}

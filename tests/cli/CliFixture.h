// A small game for the tool's tests: twelve draws of six numbers and a bonus number, played on
// Wednesdays and Saturdays, imported through the tool itself; and a ticket file for it.
#pragma once

#include "CliRun.h"

#include <gtest/gtest.h>

namespace clitest {

inline const char *const kDrawsText = "1/5/94 3 11 17 28 35 42, 7\r\n"
                                      "1/8/94 6 12 19 22 30 41, 2\r\n"
                                      "1/12/94 3 11 20 25 33 44, 9\r\n"
                                      "1/15/94 1 8 14 27 39 45, 16\r\n"
                                      "1/19/94 3 11 15 26 31 40, 5\r\n"
                                      "1/22/94 2 9 18 24 36 47, 13\r\n"
                                      "1/26/94 4 10 21 29 37 48, 1\r\n"
                                      "1/29/94 5 13 23 32 38 46, 49\r\n"
                                      "2/2/94 7 16 22 34 43 49, 12\r\n"
                                      "2/5/94 3 12 19 28 35 41, 8\r\n"
                                      "2/9/94 6 14 20 27 30 44, 33\r\n"
                                      "2/12/94 1 15 24 31 42 47, 10\r\n";

class CliGame : public ::testing::Test {
protected:
  void SetUp() override {
    writeFile(text, kDrawsText);
    ToolResult imported = runZeblo("import " + quoted(text) + " -o " + quoted(game));
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
  }

  TempFolder folder;
  std::filesystem::path text = folder / "draws.asc";
  std::filesystem::path game = folder / "game.zeb";
};

// The game with a ticket file of two tickets, imported through the tool.
class CliTickets : public CliGame {
protected:
  void SetUp() override {
    CliGame::SetUp();
    writeFile(ticketText, "3 11 17 28 35 42\n1 8 14 27 39 45\n");
    ToolResult imported =
        runZeblo("tickets import " + quoted(game) + " " + quoted(ticketText) + " -o " + quoted(tickets));
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
  }

  std::filesystem::path ticketText = folder / "tickets.pas";
  std::filesystem::path tickets = folder / "tickets.pla";
};

} // namespace clitest

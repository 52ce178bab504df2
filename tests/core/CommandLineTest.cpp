/*
 * Tests which argument names the game file: after a leading -x is dropped, the second remaining
 * argument wins, a lone one is taken, later ones are ignored, and none gives no file.
 */
#include "shell/core/CommandLine.h"

#include <gtest/gtest.h>

using namespace zeblo;

TEST(CommandLine, GameFileFollowsTheTable) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> game;
  } cases[] = {
      {{}, std::nullopt},
      {{"A.ZEB"}, "A.ZEB"},
      {{"A.ZEB", "B.ZEB"}, "B.ZEB"},
      {{"A.ZEB", "B.ZEB", "C.ZEB"}, "B.ZEB"},
      {{"-x"}, std::nullopt},
      {{"-x", "A.ZEB"}, "A.ZEB"},
      {{"-x", "A.ZEB", "B.ZEB"}, "B.ZEB"},
      {{"-x", "A.ZEB", "B.ZEB", "C.ZEB"}, "B.ZEB"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(gameFileFromArguments(c.arguments), c.game) << c.arguments.size();
}

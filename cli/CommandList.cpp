#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "gamefile/core/DrawList.h"

#include <cstdio>
#include <string>

namespace zeblo::cli {

namespace {

int runList(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<GameCommand> parsed = startGameCommand(listCommand, args, {}, 1, exitCode);
  if (!parsed)
    return exitCode;
  GameImage &game = parsed->game;
  GameView view = game.view();
  std::string text;
  for (unsigned k = 0; k < view.drawCount(); ++k) {
    DrawLine line = drawLine(view, k);
    text += line.data(); // the line's text ends at its NUL, before the padding
    text += '\n';
  }
  return writeOutput(std::nullopt, text);
}

} // namespace

const Command listCommand{"list", "print the draw list of a game",
                          "usage: zeblo list GAME\n\n"
                          "Prints the draws of the game file GAME as the GameBox lists them, one line per\n"
                          "draw: the draw number, the date and the numbers, the sets separated by commas.\n",
                          runList};

} // namespace zeblo::cli

#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "textio/core/GameTextExport.h"

namespace zeblo::cli {

namespace {

int runExport(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<GameCommand> parsed = startGameCommand(exportCommand, args, {"-o"}, 1, exitCode);
  if (!parsed)
    return exitCode;
  GameImage &game = parsed->game;
  return writeOutput(parsed->arguments.option("-o"), buildGameTextExport(game.view()));
}

} // namespace

const Command exportCommand{
    "export", "write the text listing of a game",
    "usage: zeblo export GAME [-o FILE]\n\n"
    "Writes the game text export of the game file GAME: the game's description, then one line\n"
    "per draw with its number, date and numbers; lines end with CR LF and the text with Ctrl-Z.\n"
    "The text goes to standard output, or to FILE with -o.\n",
    runExport};

} // namespace zeblo::cli

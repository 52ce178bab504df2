/*
 * Writes a game as a text listing or as CSV. The arguments are parsed and the game loaded first,
 * then the format is settled, and the listing is built whole in memory before writeOutput sends it
 * on and supplies the exit code.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "cli/OutputFormat.h"
#include "textio/core/CsvDrawExport.h"
#include "textio/core/GameTextExport.h"

namespace zeblo::cli {

namespace {

int runExport(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<GameCommand> parsed = startGameCommand(exportCommand, args, {"-o", "--format"}, 1, exitCode);
  OutputFormat format = OutputFormat::Text;
  // The order matters: formatOption reads parsed->arguments, and the || skips it when parsing gave
  // no result.
  if (!parsed || !formatOption(parsed->arguments, exportCommand.name, false, format, exitCode))
    return exitCode;
  GameImage &game = parsed->game;
  // Any format but Csv ends in the text listing, so a further format would need its own branch
  // here.
  return writeOutput(parsed->arguments.option("-o"), format == OutputFormat::Csv
                                                         ? buildGameCsvExport(game.view())
                                                         : buildGameTextExport(game.view()));
}

} // namespace

const Command exportCommand{
    "export", "write the text listing of a game",
    "usage: zeblo export GAME [--format text|csv] [-o FILE]\n\n"
    "Writes the game text export of the game file GAME: the game's description, then one line\n"
    "per draw with its number, date and numbers; lines end with CR LF and the text with Ctrl-Z.\n"
    "With --format csv the draws are written as CSV (date, set1_1...), which import-csv reads\n"
    "back. The text goes to standard output, or to FILE with -o.\n",
    runExport};

} // namespace zeblo::cli

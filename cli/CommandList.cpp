#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "cli/OutputFormat.h"
#include "gamefile/core/DrawList.h"
#include "textio/core/CsvDrawExport.h"

#include <cstdio>
#include <string>

namespace zeblo::cli {

namespace {

int runList(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<GameCommand> parsed = startGameCommand(listCommand, args, {"--format"}, 1, exitCode);
  OutputFormat format = OutputFormat::Text;
  if (!parsed || !formatOption(parsed->arguments, listCommand.name, true, format, exitCode))
    return exitCode;
  GameImage &game = parsed->game;
  GameView view = game.view();
  if (format == OutputFormat::Csv)
    return writeOutput(std::nullopt, buildGameCsvExport(view, true));
  if (format == OutputFormat::Json) {
    nlohmann::json draws = nlohmann::json::array();
    for (unsigned k = 0; k < view.drawCount(); ++k)
      draws.push_back(drawJson(view, k));
    return writeOutput(std::nullopt, jsonText({{"draws", std::move(draws)}}));
  }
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
                          "usage: zeblo list GAME [--format text|csv|json]\n\n"
                          "Prints the draws of the game file GAME as the GameBox lists them, one line per\n"
                          "draw: the draw number, the date and the numbers, the sets separated by commas.\n"
                          "CSV has the columns draw, date, set1_1...; JSON lists each draw's number, date\n"
                          "and sets.\n",
                          runList};

} // namespace zeblo::cli

#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "statistics/core/CombinationReport.h"
#include "statistics/core/Combinations.h"

namespace zeblo::cli {

namespace {

// The minimum hits of the Calculate Number Combinations dialog: 3 to 9, 4 at first.
constexpr unsigned kMinHitsLow = 3, kMinHitsHigh = 9, kMinHitsDefault = 4;

int runCombos(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<GameCommand> parsed =
      startGameCommand(reportCombosCommand, args, {"--min-hits", "--end", "--draws", "-o"}, 1, exitCode);
  if (!parsed)
    return exitCode;
  GameImage &game = parsed->game;
  const std::string &gamePath = parsed->arguments.positional[0];
  GameView view = game.view();
  unsigned minHits = kMinHitsDefault;
  DrawRange range;
  if (!unsignedOption(parsed->arguments, reportCombosCommand.name, "--min-hits", kMinHitsLow, kMinHitsHigh,
                      minHits, exitCode) ||
      !drawRangeOptions(parsed->arguments, reportCombosCommand.name, view.drawCount(), range, exitCode))
    return exitCode;

  CombinationResults found = calculateCombinations(view, range, minHits);
  Outcome<SuggestedFile> report = buildCombinationReport(view, gamePath, range, minHits, found.results);
  if (!report.ok())
    return refuse(report);
  return writeOutput(parsed->arguments.option("-o"), report.value->text);
}

} // namespace

const Command reportCombosCommand{
    "report combos", "write the report of pairs and triples drawn together",
    "usage: zeblo report combos GAME [--min-hits H] [--end E] [--draws N] [-o FILE]\n\n"
    "Searches all pairs and triples of set 1's numbers of the game file GAME that came out at\n"
    "least H times (3 to 9, default 4) in the draw range, and writes them with their totals and\n"
    "the draws since they last came out. The range ends at draw E (default: the last draw) and\n"
    "covers N draws (default: the last 100, or all when there are fewer); E runs from 10 to the\n"
    "draw count and N from 10 to E. The text goes to standard output, or to FILE with -o.\n",
    runCombos};

} // namespace zeblo::cli

#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "statistics/core/HotColdReport.h"

namespace zeblo::cli {

namespace {

int runHotCold(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<GameCommand> parsed =
      startGameCommand(reportHotColdCommand, args, {"--set", "--end", "--draws", "-o"}, 1, exitCode);
  if (!parsed)
    return exitCode;
  GameImage &game = parsed->game;
  const std::string &gamePath = parsed->arguments.positional[0];
  GameView view = game.view();
  unsigned set = 1;
  DrawRange range;
  if (!unsignedOption(parsed->arguments, reportHotColdCommand.name, "--set", 1, view.setCount(), set,
                      exitCode) ||
      !drawRangeOptions(parsed->arguments, reportHotColdCommand.name, view.drawCount(), range, exitCode))
    return exitCode;

  HotTable hot;
  ColdTable cold;
  RankPositions positions;
  Outcome<SuggestedFile> report = buildHotColdReport(view, gamePath, range, set - 1, hot, cold, positions);
  if (!report.ok())
    return refuse(report);
  return writeOutput(parsed->arguments.option("-o"), report.value->text);
}

} // namespace

const Command reportHotColdCommand{
    "report hotcold", "write the hot/cold report of a set",
    "usage: zeblo report hotcold GAME [--set S] [--end E] [--draws N] [-o FILE]\n\n"
    "Writes the hot/cold report of set S (default 1) of the game file GAME over the draw range:\n"
    "the hot and cold rankings with their rank hits, and every number's draw count and gaps.\n"
    "The range ends at draw E (default: the last draw) and covers N draws (default: the last\n"
    "100, or all when there are fewer); E runs from 10 to the draw count and N from 10 to E,\n"
    "as in the Range Selector. The text goes to standard output, or to FILE with -o.\n",
    runHotCold};

} // namespace zeblo::cli

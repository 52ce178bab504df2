/*
 * Searches a draw range for pairs and triples that came out together often enough and writes them
 * as text, PDF, CSV or JSON. The search runs once and its results feed both the report text and
 * the data formats, so the formats agree on which combinations they list. Options are checked
 * before the search starts. The report is built whatever the format, as text and PDF use it
 * directly.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "cli/OutputFormat.h"
#include "cli/PdfOutput.h"
#include "statistics/core/CombinationReport.h"
#include "statistics/core/Combinations.h"

namespace zeblo::cli {

namespace {

// The minimum hits of the Calculate Number Combinations dialog: 3 to 9, 4 at first.
constexpr unsigned kMinHitsLow = 3, kMinHitsHigh = 9, kMinHitsDefault = 4;

// Returns before any calculation if an option is out of its limits; after that, the format only
// decides how the same results are laid out.
int runCombos(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<GameCommand> parsed = startGameCommand(
      reportCombosCommand, args, {"--min-hits", "--end", "--draws", "-o", "--format"}, 1, exitCode);
  OutputFormat format = OutputFormat::Text;
  if (!parsed || !formatOption(parsed->arguments, reportCombosCommand.name, true, format, exitCode, true))
    return exitCode;
  GameImage &game = parsed->game;
  const std::string &gamePath = parsed->arguments.positional[0];
  GameView view = game.view();
  unsigned minHits = kMinHitsDefault;
  DrawRange range;
  // minHits keeps its default when the option is missing. The range is checked against the draw
  // count of this game, so the view has to exist first.
  if (!unsignedOption(parsed->arguments, reportCombosCommand.name, "--min-hits", kMinHitsLow, kMinHitsHigh,
                      minHits, exitCode) ||
      !drawRangeOptions(parsed->arguments, reportCombosCommand.name, view.drawCount(), range, exitCode))
    return exitCode;

  CombinationResults found = calculateCombinations(view, range, minHits);
  // Its refusal also ends a CSV or JSON run, although those two do not use the report text.
  Outcome<SuggestedFile> report = buildCombinationReport(view, gamePath, range, minHits, found.results);
  if (!report.ok())
    return refuse(report);
  std::optional<std::string> output = parsed->arguments.option("-o");
  if (format == OutputFormat::Text)
    return writeOutput(output, report.value->text);
  // The report text is reused for the pages. *output is read without a test, so a PDF run depends
  // on -o having been given.
  if (format == OutputFormat::Pdf)
    return writePdfOutput(*output, printHeader(gamePath, kCombinationsReportTitle), report.value->text);
  if (format == OutputFormat::Csv) {
    std::string text = csvLine({"first", "second", "third", "total", "last"});
    // A pair leaves the third column blank, so pairs and triples keep the same five columns.
    for (const Combination &c : found.results)
      text += csvLine({std::to_string(c.first), std::to_string(c.second),
                       c.size == 3 ? std::to_string(c.third) : "", std::to_string(c.total),
                       std::to_string(c.last)});
    return writeOutput(output, text);
  }
  nlohmann::json combinations = nlohmann::json::array();
  for (const Combination &c : found.results) {
    // Holds two or three entries, so its length tells a pair from a triple: 5 and 12 give [5, 12],
    // and a third number 31 gives [5, 12, 31]. The list of plain numbers becomes a JSON array,
    // whereas the name and value pairs below become objects.
    nlohmann::json numbers = {c.first, c.second};
    if (c.size == 3)
      numbers.push_back(c.third);
    combinations.push_back({{"numbers", numbers}, {"total", c.total}, {"last", c.last}});
  }
  // The range and the minimum are written out as used, so defaults that were filled in can be seen
  // in the result.
  return writeOutput(output, jsonText({{"startDraw", range.startDraw()},
                                       {"endDraw", range.endDraw},
                                       {"totalDraws", range.drawsToUse},
                                       {"minimumHits", minHits},
                                       {"combinations", std::move(combinations)}}));
}

} // namespace

const Command reportCombosCommand{
    "report combos", "write the report of pairs and triples drawn together",
    "usage: zeblo report combos GAME [--min-hits H] [--end E] [--draws N] \n"
    "                           [--format text|csv|json|pdf] [-o FILE]\n\n"
    "Searches all pairs and triples of set 1's numbers of the game file GAME that came out at\n"
    "least H times (3 to 9, default 4) in the draw range, and writes them with their totals and\n"
    "the draws since they last came out. The range ends at draw E (default: the last draw) and\n"
    "covers N draws (default: the last 100, or all when there are fewer); E runs from 10 to the\n"
    "draw count and N from 10 to E. The text goes to standard output, or to FILE with -o.\n"
    "With --format csv or json, one row per pair or triple with the same figures.\n"
    "With --format pdf the report is written to FILE as PDF pages, as the windows print it.\n",
    runCombos};

} // namespace zeblo::cli

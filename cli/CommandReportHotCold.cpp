/*
 * Ranks the numbers of one set over a draw range and writes the ranking as text, PDF, CSV or JSON.
 * Building the report comes first and works on three tables that the row builder then takes over,
 * so this order must be kept. Text and PDF use the finished report; CSV and JSON turn the tables
 * into rows, one per rank, and format those.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "cli/OutputFormat.h"
#include "cli/PdfOutput.h"
#include "statistics/core/HotColdReport.h"

namespace zeblo::cli {

namespace {

// A row joins three separate things that merely share a line: the hot entry and the cold entry at
// this rank, and the figures of row.number. The three numbers can differ, so hits under "number"
// need not equal hits under "hot". The cold entry is written without a hit count.
nlohmann::json rowJson(const HotColdRow &row) {
  return {{"rank", row.rank},
          {"hot",
           {{"number", row.hot.number},
            {"hits", row.hot.hits},
            {"rankHits", row.hot.rankHits},
            {"rankHitByLastDraw", row.hotRankHit},
            {"inLastDraw", row.hotNumberHit}}},
          {"cold",
           {{"number", row.cold.number},
            {"rankHits", row.cold.rankHits},
            {"rankHitByLastDraw", row.coldRankHit},
            {"inLastDraw", row.coldNumberHit}}},
          {"number",
           {{"number", row.number},
            {"hits", row.hits},
            {"averageGap", row.averageGap},
            {"maxGap", row.maxGap},
            {"lastGap", row.lastGap},
            {"inLastDraw", row.numberHit}}}};
}

// Flattens the nested groups of rowJson into 16 columns. The prefixes hot_ and cold_ mark their
// groups, and the columns without a prefix after them belong to row.number. Values are matched to
// the header by position alone, so a change must be made at the same place in both lists.
std::string rowsCsv(const std::vector<HotColdRow> &rows) {
  std::string text =
      csvLine({"rank", "hot_number", "hot_hits", "hot_rank_hits", "hot_rank_hit_by_last_draw",
               "hot_in_last_draw", "cold_number", "cold_rank_hits", "cold_rank_hit_by_last_draw",
               "cold_in_last_draw", "number", "hits", "average_gap", "max_gap", "last_gap", "in_last_draw"});
  // Yes/no values are written as 1 and 0 here, while JSON keeps them as true and false.
  auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  for (const HotColdRow &r : rows)
    text += csvLine({std::to_string(r.rank), std::to_string(r.hot.number), std::to_string(r.hot.hits),
                     std::to_string(r.hot.rankHits), flag(r.hotRankHit), flag(r.hotNumberHit),
                     std::to_string(r.cold.number), std::to_string(r.cold.rankHits), flag(r.coldRankHit),
                     flag(r.coldNumberHit), std::to_string(r.number), std::to_string(r.hits),
                     std::to_string(r.averageGap), std::to_string(r.maxGap), std::to_string(r.lastGap),
                     flag(r.numberHit)});
  return text;
}

// The set number is kept 1-based as the user typed it and lowered by one just for the two
// statistics calls.
int runHotCold(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<GameCommand> parsed = startGameCommand(
      reportHotColdCommand, args, {"--set", "--end", "--draws", "-o", "--format"}, 1, exitCode);
  OutputFormat format = OutputFormat::Text;
  if (!parsed || !formatOption(parsed->arguments, reportHotColdCommand.name, true, format, exitCode, true))
    return exitCode;
  GameImage &game = parsed->game;
  const std::string &gamePath = parsed->arguments.positional[0];
  GameView view = game.view();
  unsigned set = 1;
  DrawRange range;
  // The upper limit is the game's own set count, so in a game of two sets --set 3 is turned down
  // here, before the subtraction of one and before view.set(set) is called.
  if (!unsignedOption(parsed->arguments, reportHotColdCommand.name, "--set", 1, view.setCount(), set,
                      exitCode) ||
      !drawRangeOptions(parsed->arguments, reportHotColdCommand.name, view.drawCount(), range, exitCode))
    return exitCode;

  // These three start out empty and are handed to buildHotColdReport and then, unchanged, to
  // hotColdRows, so the rows rest on the same ranking as the report.
  HotTable hot;
  ColdTable cold;
  RankPositions positions;
  // set - 1 turns the number into an index from 0: --set 2 passes 1. The lower limit of 1 above
  // keeps the unsigned subtraction from wrapping round.
  Outcome<SuggestedFile> report = buildHotColdReport(view, gamePath, range, set - 1, hot, cold, positions);
  if (!report.ok())
    return refuse(report);
  std::optional<std::string> output = parsed->arguments.option("-o");
  if (format == OutputFormat::Text)
    return writeOutput(output, report.value->text);
  // *output is read without a test, so a PDF run depends on -o having been given.
  if (format == OutputFormat::Pdf)
    return writePdfOutput(*output, printHeader(gamePath, kHotColdReportTitle), report.value->text);
  // Reached for CSV and JSON only. It must follow the report call and use the same range and set
  // index, or the rows would not fit the tables.
  std::vector<HotColdRow> rows = hotColdRows(view, range, set - 1, hot, cold, positions);
  if (format == OutputFormat::Csv)
    return writeOutput(output, rowsCsv(rows));
  // view.set counts from 1, so it takes set as it is, unlike the calls above. "rows" starts as an
  // explicit empty array, so the key is present and a list even if no row is added.
  nlohmann::json document = {{"set", set},
                             {"cage", view.set(set).cage},
                             {"startDraw", range.startDraw()},
                             {"endDraw", range.endDraw},
                             {"totalDraws", range.drawsToUse},
                             {"rows", nlohmann::json::array()}};
  for (const HotColdRow &row : rows)
    document["rows"].push_back(rowJson(row));
  return writeOutput(output, jsonText(document));
}

} // namespace

const Command reportHotColdCommand{
    "report hotcold", "write the hot/cold report of a set",
    "usage: zeblo report hotcold GAME [--set S] [--end E] [--draws N]\n"
    "                            [--format text|csv|json|pdf] [-o FILE]\n\n"
    "Writes the hot/cold report of set S (default 1) of the game file GAME over the draw range:\n"
    "the hot and cold rankings with their rank hits, and every number's draw count and gaps.\n"
    "The range ends at draw E (default: the last draw) and covers N draws (default: the last\n"
    "100, or all when there are fewer); E runs from 10 to the draw count and N from 10 to E,\n"
    "as in the Range Selector. The text goes to standard output, or to FILE with -o.\n"
    "With --format csv or json, one row per rank with the same figures under named fields.\n"
    "With --format pdf the report is written to FILE as PDF pages, as the windows print it.\n",
    runHotCold};

} // namespace zeblo::cli

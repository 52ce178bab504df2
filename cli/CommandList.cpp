/*
 * Prints a game's draws in one of four formats. CSV and JSON are built from the game view and
 * return early; plain text and PDF share one listing, built line by line below them and then sent
 * either to writeOutput or to the page writer.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "cli/OutputFormat.h"
#include "cli/PdfOutput.h"
#include "gamefile/core/DrawList.h"
#include "textio/core/CsvDrawExport.h"

#include <cstdio>
#include <string>

namespace zeblo::cli {

namespace {

int runList(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<GameCommand> parsed = startGameCommand(listCommand, args, {"--format", "-o"}, 1, exitCode);
  OutputFormat format = OutputFormat::Text;
  // Unlike export, this command passes true for the third argument, and a further true at the end;
  // it has branches below for JSON and PDF, which export lacks.
  if (!parsed || !formatOption(parsed->arguments, listCommand.name, true, format, exitCode, true))
    return exitCode;
  std::optional<std::string> output = parsed->arguments.option("-o");
  GameImage &game = parsed->game;
  GameView view = game.view();
  if (format == OutputFormat::Csv)
    return writeOutput(output, buildGameCsvExport(view, true));
  if (format == OutputFormat::Json) {
    // Created as an explicit array so that a game without draws gives an empty list; a default
    // json value would come out as null.
    nlohmann::json draws = nlohmann::json::array();
    for (unsigned k = 0; k < view.drawCount(); ++k)
      draws.push_back(drawJson(view, k));
    return writeOutput(output, jsonText({{"draws", std::move(draws)}}));
  }
  std::string text;
  for (unsigned k = 0; k < view.drawCount(); ++k) {
    DrawLine line = drawLine(view, k);
    text += line.data(); // the line's text ends at its NUL, before the padding
    text += '\n';
  }
  // PDF pages need a file name: *output is read without a test, so output must hold a value
  // whenever the format is Pdf.
  if (format == OutputFormat::Pdf)
    return writePdfOutput(*output, printHeader(parsed->arguments.positional[0], kDrawListTitle), text);
  return writeOutput(output, text);
}

} // namespace

const Command listCommand{"list", "print the draw list of a game",
                          "usage: zeblo list GAME [--format text|csv|json|pdf] [-o FILE]\n\n"
                          "Prints the draws of the game file GAME as the GameBox lists them, one line per\n"
                          "draw: the draw number, the date and the numbers, the sets separated by commas.\n"
                          "The list goes to standard output, or to FILE with -o.\n"
                          "CSV has the columns draw, date, set1_1...; JSON lists each draw's number, date\n"
                          "and sets.\n"
                          "With --format pdf and -o FILE the list is written to FILE as PDF pages, as the\n"
                          "GameBox prints it.\n",
                          runList};

} // namespace zeblo::cli

/*
 * Checks the tickets of a ticket file against a run of a game's draws and writes the wins as text,
 * CSV, JSON or PDF. runTicketsCheck loads the game and the tickets, then settles mode, minimum
 * hits and draw range, because the result buffer is sized from the range and the ticket count.
 * TicketCompare fills that buffer, and the report is built from the entries it found. Text and PDF
 * print the report, while CSV and JSON go through the same entries and use drawDate to put a date
 * to each draw number. A step that fails ends the run with its own exit code.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "cli/CompareModeOption.h"
#include "cli/OutputFormat.h"
#include "cli/PdfOutput.h"
#include "engine/ZebloEngine.h"
#include "textio/core/CsvDates.h"
#include "textio/core/TicketFile.h"
#include "textio/core/WinnersCircle.h"
#include "textio/core/WinnersReport.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace zeblo::cli {

namespace {

// The ISO date of a 1-based draw number, empty when there is no such draw.
std::string drawDate(const GameView &game, unsigned drawNumber) {
  // Zero must be caught before the subtraction below, where it would wrap to the largest unsigned
  // value. Draw 1 is record 0, so drawCount() is the last number with a record.
  if (drawNumber < 1 || drawNumber > game.drawCount())
    return "";
  const DrawRecord &d = game.draw(drawNumber - 1);
  return isoDateText({d.year, d.month, d.day});
}

int runTicketsCheck(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<GameCommand> parsed = startGameCommand(
      ticketsCheckCommand, args, {"--min-hits", "--start", "--end", "--mode", "-o", "--format"}, 2, exitCode);
  OutputFormat format = OutputFormat::Text;
  // The test of parsed comes first, since the format is read through it. By the time either test
  // fails, exitCode holds the code to return.
  if (!parsed || !formatOption(parsed->arguments, ticketsCheckCommand.name, true, format, exitCode, true))
    return exitCode;
  GameImage &game = parsed->game;
  const std::string &ticketsPath = parsed->arguments.positional[1];
  std::optional<TicketImage> tickets = loadTickets(ticketsPath, game.view(), exitCode);
  if (!tickets)
    return exitCode;

  GameView view = game.view();
  // Without draws the default end would be 0, below the lowest --end of 1.
  if (view.drawCount() == 0)
    return refuse(Message{"The game holds no draws.", "No Draws to Check"});
  CompareMode mode = Plain;
  unsigned minHits = 0, drawCount = view.drawCount(), endDraw = drawCount;
  const std::string command = ticketsCheckCommand.name;
  if (!compareOptions(parsed->arguments, command, view, mode, minHits, exitCode) ||
      !unsignedOption(parsed->arguments, command, "--end", 1, drawCount, endDraw, exitCode))
    return exitCode;
  // The end is read first because it is both the default and the upper limit of the start. So
  // --end 50 alone checks draw 50 only, and the start can never pass the end, which keeps the
  // subtraction below from wrapping.
  unsigned startDraw = endDraw;
  if (!unsignedOption(parsed->arguments, command, "--start", 1, endDraw, startDraw, exitCode))
    return exitCode;

  // One slot for each pair of ticket and draw: 3 tickets against draws 10 to 12 need 3 * 3 = 9.
  // The ticket count is widened before the multiplication so that the product is formed in size_t.
  // The range holds at least one draw, so a zero comes from the tickets.
  size_t capacity = size_t(ticketCount(*tickets)) * (endDraw - startDraw + 1);
  if (capacity == 0)
    return refuse(Message{"The ticket file is empty.", "No Tickets to Check", MessageIcon::Warning});
  // With nothrow a failed allocation gives a null pointer, so a huge range ends in a refusal and
  // not in an exception.
  std::unique_ptr<CompareResult[]> results(new (std::nothrow) CompareResult[capacity]);
  if (!results)
    return refuse(Message{"Cannot allocate memory", "Check Tickets"});
  // The end draw goes in before the start draw; both are unsigned, so a swap would compile
  // unnoticed.
  uint32_t found = TicketCompare(nullptr, reinterpret_cast<const TicketFileImage *>(tickets->data()),
                                 &game.header(), results.get(), minHits, endDraw, startDraw, mode);
  if (found == 0)
    return refuse(Message{"There are no winning numbers with these tickets.", "Ticket Compare",
                          MessageIcon::Information});

  WinnersReportInput input;
  // strnlen stops after 33 bytes, so a name that fills them needs no terminating zero.
  input.gameFileName = std::string(game.header().fileName, strnlen(game.header().fileName, 33));
  input.ticketFilePath = ticketsPath;
  input.startDraw = startDraw;
  input.endDraw = endDraw;
  input.ticketCount = ticketCount(*tickets);
  input.minimumHits = minHits;
  input.results.assign(results.get(), results.get() + found);
  // The report is built for every format, so its refusal also stops CSV and JSON.
  Outcome<std::string> report = buildWinnersReport(input);
  if (!report.ok())
    return refuse(report);
  std::optional<std::string> output = parsed->arguments.option("-o");
  if (format == OutputFormat::Text)
    return writeOutput(output, *report.value);
  // output can be dereferenced because formatOption accepts pdf only together with -o.
  if (format == OutputFormat::Pdf)
    return writePdfOutput(*output, printHeader(parsed->arguments.positional[0], kWinnersReportTitle),
                          *report.value);
  if (format == OutputFormat::Csv) {
    std::string text = csvLine({"ticket", "draw", "date", "hits"});
    for (const CompareResult &r : input.results)
      text += csvLine({std::to_string(r.ticketNumber), std::to_string(r.drawNumber),
                       drawDate(view, r.drawNumber), std::to_string(r.hits)});
    return writeOutput(output, text);
  }
  nlohmann::json wins = nlohmann::json::array();
  for (const CompareResult &r : input.results)
    wins.push_back({{"ticket", uint32_t(r.ticketNumber)},
                    {"draw", uint32_t(r.drawNumber)},
                    {"date", drawDate(view, r.drawNumber)},
                    {"hits", uint32_t(r.hits)}});
  return writeOutput(output, jsonText({{"gameFileName", input.gameFileName},
                                       {"startDraw", startDraw},
                                       {"endDraw", endDraw},
                                       {"totalTickets", input.ticketCount},
                                       {"minimumHits", minHits},
                                       {"totalWins", input.results.size()},
                                       {"wins", std::move(wins)}}));
}

} // namespace

const Command ticketsCheckCommand{
    "tickets check", "check tickets against draws and write the winners report",
    "usage: zeblo tickets check GAME TICKETS [--min-hits H] [--start S] [--end E]\n"
    "                           [--mode plain|alternate|straight|anyorder|frontpair|backpair]\n"
    "                           [--format text|csv|json|pdf] [-o FILE]\n\n"
    "Checks every ticket of the ticket file TICKETS against the draws S to E of the game file\n"
    "GAME (both default to the last draw) and writes the winners report: every ticket and draw\n"
    "with at least H hits. The Winners Circle's rules apply: H runs from 2 (for digit games from\n"
    "the sum of the play minimums) to the sum of the play maximums and starts at 3 (4 for a\n"
    "digit game of four); the modes straight, anyorder, frontpair and backpair are those of\n"
    "digit games (straight first; a pair mode checks 2 hits), alternate is offered for games\n"
    "with an alternate set, and plain for all other games. The text goes to standard output,\n"
    "or to FILE with -o. With --format csv or json, one row per win: ticket, draw, date, hits.\n"
    "With --format pdf the report is written to FILE as PDF pages, as the Winners Box prints it.\n",
    runTicketsCheck};

} // namespace zeblo::cli

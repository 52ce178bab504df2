/*
 * Turns a ticket file back into text. The game is loaded first because loadTickets takes its view
 * and the ticket lines need its number of cages; the lines then go into the export together with
 * the ticket image.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "playbox/core/TicketListText.h"
#include "textio/core/TicketExport.h"
#include "textio/core/TicketFile.h"

namespace zeblo::cli {

namespace {

int runTicketsExport(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<GameCommand> parsed = startGameCommand(ticketsExportCommand, args, {"-o"}, 2, exitCode);
  if (!parsed)
    return exitCode;
  GameImage &game = parsed->game;
  std::optional<TicketImage> tickets = loadTickets(parsed->arguments.positional[1], game.view(), exitCode);
  if (!tickets)
    return exitCode;

  // Works from the inside out: buildTicketListText makes the ticket lines, and
  // buildTicketExportText combines them with the image. Nothing is written until both are done, so
  // a refusal leaves the output untouched.
  Outcome<std::string> exported =
      buildTicketExportText(*tickets, buildTicketListText(*tickets, game.cageCount()).text);
  if (!exported.ok())
    return refuse(exported);
  return writeOutput(parsed->arguments.option("-o"), *exported.value);
}

} // namespace

const Command ticketsExportCommand{
    "tickets export", "write the text of a ticket file",
    "usage: zeblo tickets export GAME TICKETS [-o FILE]\n\n"
    "Writes the ticket export of the ticket file TICKETS, which belongs to the game file GAME:\n"
    "the ticket file's comment, two line feeds, then one line per ticket as the PlayBox lists\n"
    "it. The text goes to standard output, or to FILE with -o.\n",
    runTicketsExport};

} // namespace zeblo::cli

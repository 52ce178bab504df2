/*
 * Builds a ticket file from lines of text, using a game file for the rules the tickets must meet.
 * The output name, the game and the text are settled in that order before anything is parsed, and
 * the file is written only from a complete ticket image.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "textio/core/TicketFile.h"
#include "textio/core/TicketImport.h"

#include <string_view>

namespace zeblo::cli {

namespace {

int runTicketsImport(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<Arguments> parsed = startCommand(ticketsImportCommand, args, {"-o"}, 2, exitCode);
  if (!parsed)
    return exitCode;
  // startCommand knows -o only as an option that may be given, so its presence is checked here,
  // before any file is read.
  std::optional<std::string> output = parsed->option("-o");
  if (!output)
    return usageError(ticketsImportCommand.name, "the ticket file to write must be named with -o");
  const std::string &gamePath = parsed->positional[0];
  std::optional<GameImage> game = loadCheckedGame(gamePath, exitCode);
  std::string text;
  // A game that failed to load skips the reading of the text, so exitCode keeps the code of the
  // first failure.
  if (!game || !readImportInput(parsed->positional[1], "Play Import", text, exitCode))
    return exitCode;

  Outcome<TicketImage> imported = importTicketText(text, game->view(), fileNameOf(gamePath));
  if (!imported.ok())
    return refuse(imported);
  // A text that breaks the rules has already ended as a refusal; from here on only the writing can
  // fail, and that is reported as a file error.
  FileResult written = writeTicketFile(*output, *imported.value);
  return written.ok ? kSuccess : fileError(*output, "write", written.error);
}

} // namespace

const Command ticketsImportCommand{
    "tickets import", "build a ticket file from a text of tickets",
    "usage: zeblo tickets import GAME TEXT -o TICKETS\n\n"
    "Builds a new ticket file TICKETS for the game file GAME from the text TEXT: one ticket per\n"
    "line ended by a line feed, the numbers of cage 1 separated by blanks, then a comma and the\n"
    "numbers of cage 2, and so on, for example\n\n"
    "    3 9 17 22 31 40\n\n"
    "Every line needs as many cages as the game has, and every number must lie in its cage's\n"
    "range. Text before the first number of the second and later lines is passed over.\n",
    runTicketsImport};

} // namespace zeblo::cli

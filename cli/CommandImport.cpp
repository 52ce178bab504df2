/*
 * Builds a game file out of a text of draws. The text is read whole, turned into a game image in
 * memory, given its file name and checked. A refusal at any of these steps returns before
 * writeOutput is reached, so the target file is written last or not at all.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "gamefile/core/DrawCheck.h"
#include "gamefile/core/GameFile.h"
#include "gamefile/core/GameFileNames.h"
#include "textio/core/GameTextImport.h"

#include <string_view>

namespace zeblo::cli {

namespace {

int runImport(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<Arguments> parsed = startCommand(importCommand, args, {"-o"}, 1, exitCode);
  if (!parsed)
    return exitCode;
  // There is no default target: without -o the command ends in a usage error before it reads the
  // text.
  std::optional<std::string> output = parsed->option("-o");
  if (!output)
    return usageError(importCommand.name, "the game file to write must be named with -o");
  const std::string &textPath = parsed->positional[0];
  std::string text;
  if (!readImportInput(textPath, "File Import", text, exitCode))
    return exitCode;

  Outcome<GameImage> imported = importGameText(text, textPath);
  if (!imported.ok())
    return refuse(*imported.message);
  GameImage &game = *imported.value;
  recordFileName(game.header(), savedGameName(*output).fileName); // as Save As names the game
  // The windows check the draws of an imported game before showing it.
  if (auto invalid = findDrawProblem(game.view(), true))
    return refuse(drawProblemMessage(*invalid));
  // The file gets the first usedLength() bytes of the image. The string_view borrows them from
  // game, so game must stay alive and unchanged until writeOutput returns.
  return writeOutput(output,
                     std::string_view(reinterpret_cast<const char *>(game.data()), game.usedLength()));
}

} // namespace

const Command importCommand{
    "import", "build a game file from a text of draws",
    "usage: zeblo import TEXT -o GAME\n\n"
    "Builds a new game file GAME from the import text TEXT: one draw per line, the date as\n"
    "month/day/year, then the numbers of set 1 separated by blanks, then a comma and the numbers\n"
    "of set 2, and so on, for example\n\n"
    "    1/5/94 3 11 17 28 35 42, 7\n\n"
    "The rules of the game (sets, ranges, cages, play totals, weekdays played) are derived from\n"
    "the draws and taken as they are; change them later in the Game Information window.\n",
    runImport};

} // namespace zeblo::cli

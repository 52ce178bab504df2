/*
 * Loads a game file, walks its draws and prints a line for each number that lies outside its set's
 * limits. Loading can refuse the file before the walk starts. Out-of-range numbers do not stop the
 * walk; they are counted, and the count decides both the closing line and the exit code.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "gamefile/core/DrawCheck.h"

#include <iostream>
#include <string>

namespace zeblo::cli {

namespace {

// Every number outside its set's range, in the order the draw check meets them.
unsigned reportNumbersOutOfRange(const GameView &game) {
  unsigned count = 0;
  // Draws are indexed from 0 and sets from 1, so the message prints k + 1 to give draw 0 as draw
  // 1.
  for (unsigned k = 0; k < game.drawCount(); ++k)
    for (unsigned s = 1; s <= game.setCount(); ++s) {
      SetPositions positions = game.setPositions(s);
      // With first 5 and count 2, p takes 5 and 6. The ZEBLO_MAX_PICKS test ends the walk at the
      // pick limit even if a set's count would run past it.
      for (unsigned p = positions.first; p < positions.first + positions.count && p < ZEBLO_MAX_PICKS; ++p) {
        unsigned number = game.draw(k).drawnNumbers[p];
        if (number < game.set(s).low || number > game.set(s).high) {
          std::cout << "Number Out of Range: Draw = " << k + 1 << ", Number = " << number << '\n';
          ++count;
        }
      }
    }
  return count;
}

int runCheck(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<Arguments> parsed = startCommand(checkCommand, args, {}, 1, exitCode);
  if (!parsed)
    return exitCode;
  const std::string &path = parsed->positional[0];
  // On failure the exit code has been left in exitCode, so an empty result needs no message of its
  // own here.
  std::optional<GameImage> game = loadCheckedGame(path, exitCode);
  if (!game)
    return exitCode;
  unsigned outOfRange = reportNumbersOutOfRange(game->view());
  std::cout << path << ": " << game->view().drawCount() << " draws checked, ";
  if (outOfRange == 0) {
    std::cout << "no problems\n";
    return kSuccess;
  }
  std::cout << outOfRange << (outOfRange == 1 ? " number" : " numbers") << " out of range\n";
  return kRefused;
}

} // namespace

const Command checkCommand{
    "check", "check a game file as opening it does",
    "usage: zeblo check GAME\n\n"
    "Opens the game file GAME and checks every draw as the GameBox does after an open. A file\n"
    "that is not a game file, or a draw with an invalid date or a number above 99, is refused\n"
    "(exit code 1). Numbers outside their set's range are listed, one line each, and do not\n"
    "stop the check (the windows ask whether to go on). The last line sums up the check.\n\n"
    "Exit codes: 0 a sound game, 1 any problem (a number out of range included), 2 a file that\n"
    "cannot be read.\n",
    runCheck};

} // namespace zeblo::cli

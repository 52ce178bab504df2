// Opens a game from arbitrary bytes and, when it is accepted, runs everything that reads a
// freshly opened game: the draw check, the draw list, appending and erasing a draw.
#include "gamefile/core/DrawCheck.h"
#include "gamefile/core/DrawList.h"
#include "gamefile/core/GameFile.h"
#include "gamefile/core/GameImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  zeblo::Outcome<zeblo::GameImage> opened = zeblo::openGameFromBytes(data, size);
  if (!opened.ok())
    return 0;
  zeblo::GameImage &game = *opened.value;
  bool accepted = false;
  zeblo::checkDraws(game.view(), accepted, [](const zeblo::Message &) { return zeblo::MessageAnswer::Yes; });
  std::vector<char> lines = zeblo::buildDisplayLines(game.view());
  const uint8_t numbers[ZEBLO_MAX_PICKS] = {1, 2, 3};
  game.appendDraw(1994, 1, 1, numbers);
  game.eraseLastDraw();
  if (lines.size() < size_t(game.view().drawCount()) * zeblo::drawLineSize)
    __builtin_trap(); // a line for every draw
  return 0;           // libFuzzer reserves every other value
}

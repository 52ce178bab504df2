// Game text import: builds a new game from a plain text of draws, one draw per line
// ("1/5/94 3 11 17 28 35 42, 7"), deriving the sets, ranges, cages, play totals and played
// weekdays from the numbers it reads.
#pragma once

#include "base/Outcome.h"
#include "gamefile/core/GameImage.h"

#include <string>
#include <string_view>

namespace zeblo {

// The name a game imported from textPath gets in its header: the last path component with
// everything after its first "." replaced by "ZEB" (a "." is added when there is none).
std::string importedGameFileName(std::string_view textPath);
// The path Save As starts on for a game imported from textPath: that name beside the text.
std::string importedGameName(const std::string &textPath);

// Builds the game from the bytes of an import text; textPath names the game (see above). The
// image has room for five more draws. A refused text gives the message that says why.
Outcome<GameImage> importGameText(std::string_view text, std::string_view textPath);

// The message when no memory is left for the text or the game.
Message importMemoryMessage();

} // namespace zeblo

// Game text export: a readable listing of a game, the description on the first line, then one
// line per draw with its number, date and numbers; CR LF line ends and a closing Ctrl-Z.
#pragma once

#include "gamefile/core/GameView.h"

#include <string>
#include <string_view>

namespace zeblo {

std::string buildGameTextExport(const GameView &game);

// The name proposed for the export of the game at gamePath: the last path component cut at its
// first "." (a "." is added when there is none), followed by "EXP".
std::string gameExportFileName(std::string_view gamePath);

} // namespace zeblo

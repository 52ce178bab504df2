// The ticket import: a text of number lines becomes a new ticket file, one ticket per line that
// a line feed ends, the numbers of its cages separated by commas.
#pragma once

#include "base/Outcome.h"
#include "gamefile/core/GameView.h"
#include "textio/core/TicketFile.h"

#include <string>
#include <string_view>

namespace zeblo {

// gameFileName is the name part of the game's path, for the new file's comment.
Outcome<TicketImage> importTicketText(std::string_view text, const GameView &game,
                                      std::string_view gameFileName);
Outcome<TicketImage> importTicketFile(const std::string &path, const GameView &game,
                                      std::string_view gameFileName);

} // namespace zeblo

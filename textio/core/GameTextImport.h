// Game text import: builds a new game from a plain text of draws, one draw per line
// ("1/5/94 3 11 17 28 35 42, 7"), deriving the sets, ranges, cages, play totals and played
// weekdays from the numbers it reads.
#pragma once

#include "shell/core/Message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeblo {

struct GameTextImportResult {
  std::vector<uint8_t> image;   // header and draw records; empty when refused
  std::optional<Message> error; // why the text was refused
  bool ok() const { return !error.has_value(); }
};

// The name a game imported from textPath gets in its header: the last path component with
// everything after its first "." replaced by "ZEB" (a "." is added when there is none).
std::string importedGameFileName(std::string_view textPath);

// Builds the game from the bytes of an import text; textPath names the game (see above).
GameTextImportResult importGameText(std::string_view text, std::string_view textPath);

} // namespace zeblo

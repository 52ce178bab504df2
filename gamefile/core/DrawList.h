// The text lines of the GameBox draw list, one 136-byte line per draw, and the scroll values
// that a rebuild of the list sets.
#pragma once

#include "gamefile/core/GameView.h"

#include <array>
#include <cstddef>
#include <vector>

namespace zeblo {

inline constexpr size_t drawLineSize = 136;
using DrawLine = std::array<char, drawLineSize>;

// "Jan.".."Dec." for 1..12; "???." for any other month.
const char *monthAbbreviation(unsigned month);

// Line of draw k (0-based): "%4u)", the month abbreviation, "%2u,%u" day and year, then from
// column 16 the numbers ("%3u", "%3u," at the end of a set that is not the last) and " *".
// The text ends at its NUL; the rest of the line holds spaces.
DrawLine drawLine(const GameView &game, unsigned k);

// The displayLines block: drawCount x 156 + 136 bytes, line k at offset 136 x k.
std::vector<char> buildDisplayLines(const GameView &game);

// Width of a line in characters for the horizontal scroll bar.
inline unsigned lineWidth(unsigned totalPicks) { return 3 * totalPicks + 22; }

// First visible line (1-based) after a rebuild: the last draws are shown.
inline unsigned topLineAfterRebuild(unsigned drawCount, unsigned visibleLines) {
  return drawCount < visibleLines ? 1 : drawCount - visibleLines + 1;
}

} // namespace zeblo

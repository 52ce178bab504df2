// Read access to a game held as one block of bytes (header, then draw records), with the
// values that many parts of the program derive from the header.
#pragma once

#include "gamefile/core/GameRecord.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zeblo {

// Where a set's numbers sit inside a draw record's drawnNumbers.
struct SetPositions {
  unsigned first = 0; // 0-based position of the set's first number
  unsigned count = 0; // the set's drawn
};

class GameView {
public:
  GameView() = default;
  explicit GameView(const uint8_t *image) : image_(image) {}

  bool valid() const { return image_ != nullptr; }
  const uint8_t *bytes() const { return image_; }
  const GameHeader &header() const { return *reinterpret_cast<const GameHeader *>(image_); }

  unsigned setCount() const { return std::min<unsigned>(header().setCount, ZEBLO_MAX_SETS); }
  unsigned drawCount() const { return header().drawCount; }
  const SetRule &set(unsigned s) const { return header().sets[s - 1]; } // s is 1-based

  // Draw k, 0-based; shown to the user as draw k + 1.
  const DrawRecord &draw(unsigned k) const {
    return *reinterpret_cast<const DrawRecord *>(image_ + header().headerSize + ZEBLO_DRAW_RECORD_SIZE * k);
  }

  size_t usedLength() const {
    return size_t(header().headerSize) + size_t(ZEBLO_DRAW_RECORD_SIZE) * header().drawCount;
  }

  unsigned totalPicks() const {
    unsigned total = 0;
    for (unsigned s = 1; s <= setCount(); ++s)
      total += set(s).drawn;
    return total;
  }

  SetPositions setPositions(unsigned s) const {
    SetPositions p;
    for (unsigned t = 1; t < s; ++t)
      p.first += set(t).drawn;
    p.count = set(s).drawn;
    return p;
  }

  // The largest cage over the sets in use.
  unsigned cageCount() const {
    unsigned cages = 0;
    for (unsigned s = 1; s <= setCount(); ++s)
      cages = std::max<unsigned>(cages, set(s).cage);
    return cages;
  }

  // The first set (1-based) drawn from cage c, or 0 when no set is.
  unsigned governingSet(unsigned c) const {
    for (unsigned s = 1; s <= ZEBLO_MAX_SETS; ++s)
      if (set(s).cage == c)
        return s;
    return 0;
  }

  bool hasSignature() const {
    return std::memcmp(image_ + ZEBLO_GAME_SIGNATURE_OFFSET, ZEBLO_GAME_SIGNATURE, 12) == 0;
  }

private:
  const uint8_t *image_ = nullptr;
};

} // namespace zeblo

// The current game as one owned, zero-filled block: the header followed by the draw records,
// byte for byte the content of the game file, with spare room at the end for more draws.
#pragma once

#include "base/Message.h"
#include "base/Outcome.h"
#include "gamefile/core/GameRecord.h"
#include "gamefile/core/GameView.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace zeblo {

// A new game's block holds the header and five draws.
inline constexpr size_t newGameImageSize = ZEBLO_GAME_HEADER_SIZE + 5 * ZEBLO_DRAW_RECORD_SIZE;
// Growth adds room for ten draws beyond the used length.
inline constexpr size_t gameImageGrowth = 10 * ZEBLO_DRAW_RECORD_SIZE;
inline constexpr unsigned maxDrawCount = UINT16_MAX;

class GameImage {
public:
  GameImage() = default;

  // A zero-filled block of the given capacity, or nothing when memory is short.
  static std::optional<GameImage> allocate(size_t capacity);
  // A new game with the default header; "Memory Allocation Failed" when no block is available.
  static Outcome<GameImage> createNew();

  bool loaded() const { return block_ != nullptr; }
  size_t capacity() const { return capacity_; } // gameImageSize
  size_t usedLength() const { return loaded() ? view().usedLength() : 0; }

  uint8_t *data() { return block_.get(); }
  const uint8_t *data() const { return block_.get(); }
  GameHeader &header() { return *reinterpret_cast<GameHeader *>(block_.get()); }
  const GameHeader &header() const { return *reinterpret_cast<const GameHeader *>(block_.get()); }
  // Draw k, 0-based (shown as draw k + 1).
  DrawRecord &draw(unsigned k) { return *reinterpret_cast<DrawRecord *>(drawAddress(k)); }
  const DrawRecord &draw(unsigned k) const { return view().draw(k); }
  uint8_t *drawAddress(unsigned k) {
    return block_.get() + header().headerSize + size_t(ZEBLO_DRAW_RECORD_SIZE) * k;
  }

  GameView view() const { return GameView(block_.get()); }
  unsigned cageCount() const { return view().cageCount(); }

  // The operations below need a loaded image.

  // Appends a draw with the given numbers (at most 20; bytes beyond them are cleared), growing
  // the block when the record does not fit. Returns the message to show when it is refused;
  // the game is then unchanged.
  std::optional<Message> appendDraw(unsigned year, unsigned month, unsigned day,
                                    std::span<const uint8_t> numbers);
  // Removes the last draw; refused while the game holds a single draw. The block keeps its size.
  std::optional<Message> eraseLastDraw();

private:
  std::unique_ptr<uint8_t[]> block_;
  size_t capacity_ = 0;
};

Message newGameMemoryMessage();
Message appendMemoryMessage();
Message tooManyDrawsMessage();
Message eraseLastDrawMessage();

} // namespace zeblo

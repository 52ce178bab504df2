/*
 * Owns the memory of a game and changes its list of draws in place. Blocks come zero-filled from
 * allocate; appendDraw moves to a larger one when the next record does not fit, and eraseLastDraw
 * only lowers the count. The header's drawCount, not the capacity, decides which records belong to
 * the game.
 */
#include "gamefile/core/GameImage.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace zeblo {

std::optional<GameImage> GameImage::allocate(size_t capacity) {
  GameImage image;
  image.block_.reset(new (std::nothrow) uint8_t[capacity == 0 ? 1 : capacity]());
  if (!image.block_)
    return std::nullopt;
  image.capacity_ = capacity;
  return image;
}

Outcome<GameImage> GameImage::createNew() {
  std::optional<GameImage> image = allocate(newGameImageSize);
  if (!image)
    return Outcome<GameImage>::failure(newGameMemoryMessage());
  GameHeader &h = image->header();
  h.headerSize = ZEBLO_GAME_HEADER_SIZE;
  h.setCount = 1;
  for (SetRule &rule : h.sets)
    rule = SetRule{1, 1, 0, 9, 1, 1};
  std::memcpy(h.signature, ZEBLO_GAME_SIGNATURE, sizeof h.signature);
  return Outcome<GameImage>::success(std::move(*image));
}

std::optional<Message> GameImage::appendDraw(unsigned year, unsigned month, unsigned day,
                                             std::span<const uint8_t> numbers) {
  if (header().drawCount >= maxDrawCount)
    return tooManyDrawsMessage();
  size_t used = usedLength();
  // A new game has 280 bytes, full at five draws. The sixth needs 304, so a block of 280 + 240 =
  // 520 bytes replaces it, with room for draws 6 to 15.
  if (capacity_ < used + ZEBLO_DRAW_RECORD_SIZE) {
    std::optional<GameImage> grown = allocate(used + gameImageGrowth);
    if (!grown)
      return appendMemoryMessage();
    std::memcpy(grown->data(), data(), used);
    *this = std::move(*grown);
  }
  // Take this reference only after any growth, which frees the old block. The count before the
  // increment is the 0-based index of the new record.
  DrawRecord &record = draw(header().drawCount);
  header().drawCount++;
  record.year = uint16_t(year);
  record.month = uint8_t(month);
  record.day = uint8_t(day);
  size_t count = std::min(numbers.size(), sizeof record.drawnNumbers);
  // The slot may still hold the numbers of an erased draw, so it is cleared before a shorter list
  // is copied in.
  std::memset(record.drawnNumbers, 0, sizeof record.drawnNumbers);
  std::memcpy(record.drawnNumbers, numbers.data(), count);
  return std::nullopt;
}

std::optional<Message> GameImage::eraseLastDraw() {
  if (header().drawCount <= 1)
    return eraseLastDrawMessage();
  header().drawCount--;
  return std::nullopt;
}

Message newGameMemoryMessage() { return Message{"Memory Allocation Failed", "Error"}; }

Message appendMemoryMessage() {
  return Message{"Cannot Get Additional Memory for New Entry", "Memory Allocation Error"};
}

Message tooManyDrawsMessage() {
  return Message{"The game file cannot hold more than 65535 draws.", "Memory Allocation Error"};
}

Message eraseLastDrawMessage() { return Message{"Cannot have 0 draws in file", "Erase Error"}; }

} // namespace zeblo

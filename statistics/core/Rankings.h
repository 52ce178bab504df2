// Hot and cold rankings of one set's numbers over a span of draws.
#pragma once

#include "gamefile/core/GameView.h"

#include <array>
#include <cstdint>

namespace zeblo {

inline constexpr unsigned kRankEntries = 100;
// A table whose first entry holds this number is built afresh by the next ranking call.
inline constexpr uint8_t kRebuildMark = 0xFF;

// Counts and gaps are 32 bits wide so that no figure wraps on long ranges.
struct HotEntry {
  uint8_t number = 0;
  uint32_t hits = 0;     // times the number was drawn in the range
  uint32_t rankHits = 0; // times the number at this rank came out in the next draw
  bool operator==(const HotEntry &) const = default;
};

struct ColdEntry {
  uint8_t number = 0;
  uint32_t averageGap = 0;
  uint32_t maxGap = 0;
  uint32_t lastGap = 0;
  uint32_t rankHits = 0;
  bool operator==(const ColdEntry &) const = default;
};

struct HotTable {
  std::array<HotEntry, kRankEntries> entries{};
  void mark() { entries[0].number = kRebuildMark; }
  bool marked() const { return entries[0].number == kRebuildMark; }
};

struct ColdTable {
  std::array<ColdEntry, kRankEntries> entries{};
  std::array<uint32_t, 256> counts{}; // appearances per number, kept between extensions
  void mark() { entries[0].number = kRebuildMark; }
  bool marked() const { return entries[0].number == kRebuildMark; }
};

// L: how many numbers the set has (high - low + 1), never more than the tables hold.
unsigned setNumberCount(const SetRule &set);

// Builds (marked table) or extends the hot ranking of set s (0-based) with draws a .. b
// (1-based draw numbers). Ordered by hits, highest first; among equal hits the number that
// reached its count most recently first; never-drawn numbers ascending at the end.
void rankHot(const GameView &game, unsigned a, unsigned b, HotTable &table, unsigned s);

// Builds (marked table) or extends the cold ranking and gap figures of set s with draws a .. b.
// Ordered by last appearance, never-drawn numbers first.
void rankCold(const GameView &game, unsigned a, unsigned b, ColdTable &table, unsigned s);

// Where a set's numbers sit in a draw record, limited to the record's 20 numbers.
SetPositions rankedPositions(const GameView &game, unsigned s);

} // namespace zeblo

// The prize table of a game: what each tier of hits (and bonus hits) pays and what a ticket
// costs. It is kept beside the game file as "<game file>.prizes.json"; the game file itself
// does not change.
#pragma once

#include "base/Message.h"
#include "base/Outcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeblo {

struct PrizeTier {
  unsigned hits = 0, bonusHits = 0;
  double prize = 0.0;
  bool operator==(const PrizeTier &) const = default;
};

struct PrizeTable {
  double ticketPrice = 0.0;
  std::vector<PrizeTier> tiers;
  bool operator==(const PrizeTable &) const = default;

  bool empty() const { return tiers.empty(); }
  // The prize of the tier, 0 for a tier the table does not list.
  double prizeOf(unsigned hits, unsigned bonusHits) const;
};

// Prize files are small; a larger file is refused before it is read.
inline constexpr size_t kMaxPrizeFileSize = 64 * 1024;

// "<game file>.prizes.json".
std::string prizeTablePath(const std::string &gamePath);

// The table in its file's text, or why the text is not one: JSON with "ticket_price" (a number
// of at least 0) and "tiers", each with "hits", "bonus_hits" (0 when left out) of at most 20 and
// a "prize" of at least 0, no tier twice.
Outcome<PrizeTable> parsePrizeTable(std::string_view text);
std::string prizeTableText(const PrizeTable &table);

// The table beside the game file. A missing or damaged file gives an empty table and the
// message that says so.
struct PrizeTableRead {
  PrizeTable table;
  std::optional<Message> message;
};
PrizeTableRead readPrizeTable(const std::string &gamePath);

// Writes the table beside the game file (atomically); the message when that failed.
std::optional<Message> writePrizeTable(const std::string &gamePath, const PrizeTable &table);

} // namespace zeblo

// The manual ticket selector without its window: its number fields (how many, which cage and
// range each belongs to), its size, the numbers a ticket shows in the fields, and the number
// array a typed ticket is handed to the ticket engine in.
#pragma once

#include "base/Message.h"
#include "engine/TicketRecords.h"
#include "gamefile/core/GameView.h"

#include <array>
#include <optional>
#include <vector>

namespace zeblo {

inline constexpr unsigned kSelectorNumberFields = 12;

namespace selector {
constexpr unsigned ManualEntry = 335;
constexpr unsigned AlterTicket = 336;
constexpr unsigned RemoveTicket = 337;
} // namespace selector

// One number field: the cage it belongs to and the range of that cage's set.
struct NumberField {
  unsigned cage = 0;
  unsigned low = 0, high = 0;
};

// pickFieldCount (F): playMax of set 1 plus the playMax of every later set drawn from a higher
// cage than the set before it.
unsigned pickFieldCount(const GameView &game);
// The F number fields in cage order.
std::vector<NumberField> numberFields(const GameView &game);
// A game that needs more fields than the selector has, or none at all, is refused.
std::optional<Message> selectorRefusal(const GameView &game);

struct SelectorSize {
  int width = 0, height = 0;
};
// 61 x min(F, 5) + 138 wide; 178 high when F > 5, else 132.
SelectorSize selectorSize(unsigned fields);

// The numbers of a ticket record for the number fields: its first count + cages - 1 bytes with
// the separators skipped, `fields` values (0 where the ticket holds fewer numbers).
std::vector<unsigned> ticketFieldNumbers(const TicketRecord &ticket, unsigned cages, unsigned fields);

// The engine's number array for a ticket of `each` numbers typed into the fields: `each` in the
// first byte, then each cage's quantity of numbers from the start of that cage's fields, in a
// zero-filled 18-byte array. Nothing when a cage's quantity exceeds its fields.
std::optional<std::array<uint8_t, 18>> manualTicketNumbers(const GameView &game, unsigned each,
                                                           const std::vector<unsigned> &fieldValues);

} // namespace zeblo

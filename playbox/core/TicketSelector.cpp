/*
 * Lays out a game's number fields as one flat list and translates between that list and tickets.
 * numberFields sets the order, and the field count, the refusal and the number array all derive
 * from it. manualTicketNumbers walks the same list cage by cage, so the typed values must come in
 * exactly that order.
 */
#include "playbox/core/TicketSelector.h"

#include "playbox/core/TicketPlan.h"

#include <algorithm>

namespace zeblo {

std::vector<NumberField> numberFields(const GameView &game) {
  std::vector<NumberField> fields;
  const unsigned sets = game.setCount();
  for (unsigned s = 1; s <= sets; ++s) {
    const SetRule &rule = game.set(s);
    // Sets in cages 1, 1, 2 give fields for the first and third set only.
    if (s > 1 && rule.cage <= game.set(s - 1).cage)
      continue; // an alternate of the cage before: no fields of its own
    for (unsigned k = 0; k < rule.playMax; ++k)
      fields.push_back(NumberField{rule.cage, rule.low, rule.high});
  }
  return fields;
}

unsigned pickFieldCount(const GameView &game) { return unsigned(numberFields(game).size()); }

std::optional<Message> selectorRefusal(const GameView &game) {
  unsigned fields = pickFieldCount(game);
  if (fields >= 1 && fields <= kSelectorNumberFields)
    return std::nullopt;
  return Message{"The tickets of this game need " + std::to_string(fields) +
                     " number fields; the ticket selector has room for 12.\n\nMake the tickets of this "
                     "game with the Ticket Builder's \"Random\" method.",
                 "Too Many Ticket Numbers", MessageIcon::Error, MessageButtons::Ok};
}

SelectorSize selectorSize(unsigned fields) {
  // Three fields give 61 x 3 + 138 = 321 by 132; from six fields on the width stays at 443 and the
  // height is 178.
  return SelectorSize{int(61 * std::min(fields, 5u) + 138), fields > 5 ? 178 : 132};
}

std::vector<unsigned> ticketFieldNumbers(const TicketRecord &ticket, unsigned cages, unsigned fields) {
  std::vector<unsigned> numbers;
  // A ticket of 6 numbers from 2 cages uses 7 bytes, one of them the separator.
  const unsigned used = std::min<unsigned>(ticket.count + (cages > 0 ? cages - 1 : 0), ZEBLO_TICKET_PICKS);
  for (unsigned k = 0; k < used && numbers.size() < fields; ++k)
    if (ticket.picks[k] != ZEBLO_CAGE_SEPARATOR)
      numbers.push_back(ticket.picks[k]);
  // A short ticket leaves its last fields at 0.
  numbers.resize(fields, 0);
  return numbers;
}

std::optional<std::array<uint8_t, 18>> manualTicketNumbers(const GameView &game, unsigned each,
                                                           const std::vector<unsigned> &fieldValues) {
  std::array<uint8_t, 18> numbers{};
  numbers[0] = uint8_t(each);
  const std::vector<NumberField> fields = numberFields(game);
  const CageQuantities quantities = cageQuantities(game, each);
  size_t out = 1, first = 0;
  for (unsigned c = 1; c <= quantities.cages; ++c) {
    size_t groupEnd = first;
    while (groupEnd < fields.size() && fields[groupEnd].cage == c)
      ++groupEnd;
    const unsigned quantity = quantities.quantity[c - 1];
    // Checked before the copy, so neither the 18-byte array nor the typed values are overrun; the
    // count byte leaves room for 17 numbers.
    if (quantity > groupEnd - first || out + quantity > numbers.size() || groupEnd > fieldValues.size())
      return std::nullopt;
    for (unsigned k = 0; k < quantity; ++k)
      numbers[out++] = uint8_t(fieldValues[first + k]);
    // Moves past the whole group, including fields the ticket leaves unused: with 10 fields and a
    // quantity of 8, the next cage still starts at field 10 (0-based).
    first = groupEnd;
  }
  return numbers;
}

} // namespace zeblo

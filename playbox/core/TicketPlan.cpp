#include "playbox/core/TicketPlan.h"

#include <algorithm>

namespace zeblo {

EachRange eachRange(const GameView &game) {
  EachRange range;
  unsigned cages = game.cageCount(), sets = game.setCount();
  for (unsigned c = 1; c <= cages && c <= sets; ++c)
    if (game.set(c).cage == c) {
      range.min += game.set(c).playMin;
      range.max += game.set(c).playMax;
    }
  return range;
}

unsigned cageQuantity(const GameView &game, unsigned cage, unsigned each) {
  unsigned s = game.governingSet(cage);
  if (s == 0 || s > game.setCount())
    return 0;
  const SetRule &rule = game.set(s);
  return rule.drawn > rule.playMax ? each : rule.drawn;
}

std::optional<Message> ticketRecordRefusal(const GameView &game) {
  const unsigned cages = game.cageCount();
  const EachRange each = eachRange(game);
  unsigned bytes = cages > 0 ? cages - 1 : 0;
  bool everyCage = cages >= 1 && cages <= ZEBLO_BUCKET_CAGES;
  for (unsigned c = 1; everyCage && c <= cages; ++c) {
    unsigned s = game.governingSet(c);
    everyCage = s != 0 && s <= game.setCount();
    if (everyCage)
      bytes += std::max(cageQuantity(game, c, each.max), cageQuantity(game, c, each.min));
  }
  if (everyCage && bytes <= ZEBLO_TICKET_PICKS && each.max <= ZEBLO_TICKET_PICKS)
    return std::nullopt;
  return Message{"The tickets of this game hold more numbers than a ticket record can keep (17 numbers "
                 "and cage separators at most).\n\nThe PlayBox cannot be used with this game.",
                 "Tickets Do Not Fit", MessageIcon::Error, MessageButtons::Ok};
}

bool bucketInsufficient(const GameView &game, const std::array<BucketCage, ZEBLO_BUCKET_CAGES> &cages,
                        unsigned each) {
  const unsigned cageCount = std::min<unsigned>(game.cageCount(), ZEBLO_BUCKET_CAGES);
  unsigned sum = 0;
  for (unsigned c = 1; c <= cageCount; ++c)
    sum += cages[c - 1].count;
  if (sum < each)
    return true;
  for (unsigned c = 1; c <= cageCount; ++c) {
    unsigned held = cages[c - 1].count;
    if (cageCount >= 2 && c <= game.setCount() && held < game.set(c).drawn)
      return true;
    if (held < cageQuantity(game, c, each))
      return true;
  }
  return false;
}

Message insufficientBucketMessage() {
  return Message{"Make sure ALL cages contain enough numbers to create tickets.",
                 "Insufficient Numbers In Bucket", MessageIcon::Error, MessageButtons::Ok};
}

size_t ticketListSizeAfter(const TicketImage &image, const GameView &game, unsigned each, unsigned total) {
  const unsigned count = ticketCount(image);
  const size_t fits = image.size() > ZEBLO_TICKETS_OFFSET
                          ? (image.size() - ZEBLO_TICKETS_OFFSET) / ZEBLO_TICKET_RECORD_SIZE
                          : 0;
  size_t numbers = size_t(each) * total;
  for (size_t t = 0; t < std::min<size_t>(count, fits); ++t)
    numbers += ticketRecords(image)[t].count;
  if (numbers == 0)
    return 7 * size_t(game.setCount() > 0 ? game.set(1).drawn : 0) + 40;
  return 7 * numbers + 2 * (size_t(count) + total);
}

Message tooManyTicketsMessage() {
  return Message{"Reduce the number of tickets and try again.", "Too many tickets for this game file.",
                 MessageIcon::Error, MessageButtons::Ok};
}

} // namespace zeblo

/*
 * Derives from a game's set rules how many numbers each cage puts on a ticket, and judges requests
 * by it before tickets are made. cageQuantity decides for one cage and cageQuantities gathers the
 * cages with their sum; the refusal of a ticket size, the Bucket check and the record check build
 * on these. Nothing here changes the game or the image. A refusal comes back as a message, and an
 * empty optional means the request may go on.
 */
#include "playbox/core/TicketPlan.h"

#include "base/FormattedText.h"

#include <algorithm>

namespace zeblo {

namespace {

// Whether cage c's quantity is the ticket's whole count (its set draws more than it is played).
bool takesTheCount(const GameView &game, unsigned c) {
  const unsigned s = game.governingSet(c);
  return s != 0 && s <= game.setCount() && game.set(s).drawn > game.set(s).playMax;
}

// The cage a refusal names: in a game of several cages one that takes the whole count;
// otherwise the first whose play range reaches past what its set draws, toward the count asked.
unsigned cageToName(const GameView &game, const CageQuantities &q) {
  // The loop condition carries the test for several cages, so a one-cage game goes straight to the
  // play ranges below.
  for (unsigned c = 1; q.cages >= 2 && c <= q.cages; ++c)
    if (takesTheCount(game, c))
      return c;
  for (unsigned c = 1; c <= q.cages; ++c) {
    const unsigned s = game.governingSet(c);
    if (s == 0 || s > game.setCount())
      return c;
    const SetRule &rule = game.set(s);
    // When the ticket asks for more than the cages give, the cage to name is one that may be
    // played beyond its draw, else one that may be played below it. A single cage drawing 6 with
    // playMax 10 gives 6 whatever is asked, so a request for 8 names it because 10 > 6.
    if (q.each > q.sum ? rule.playMax > rule.drawn : rule.playMin < rule.drawn)
      return c;
  }
  return 1;
}

} // namespace

EachRange eachRange(const GameView &game) {
  EachRange range;
  unsigned cages = game.cageCount(), sets = game.setCount();
  // Only a set whose number equals its cage number counts. With sets in cages 1 and 2 played 5 to
  // 5 and 1 to 1, the range is 6 to 6; a set 2 drawn from cage 1 would add nothing.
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
  // A set that draws 20 with playMax 10 lets the ticket size decide, so each = 8 gives 8. A set
  // that draws 6 with playMax 6 gives 6 for any ticket size.
  return rule.drawn > rule.playMax ? each : rule.drawn;
}

CageQuantities cageQuantities(const GameView &game, unsigned each) {
  CageQuantities q;
  q.each = each;
  q.cages = std::min<unsigned>(game.cageCount(), ZEBLO_BUCKET_CAGES);
  for (unsigned c = 1; c <= q.cages; ++c) {
    q.quantity[c - 1] = cageQuantity(game, c, each);
    q.sum += q.quantity[c - 1];
  }
  return q;
}

std::optional<Message> eachTicketRefusal(const GameView &game, unsigned each) {
  const CageQuantities q = cageQuantities(game, each);
  if (q.addUp())
    return std::nullopt;
  const unsigned c = cageToName(game, q);
  std::string text = formatText("Tickets of %u numbers cannot be made: ", each);
  if (takesTheCount(game, c))
    appendFormatted(text, "cage %u takes all %u numbers of a ticket", c, each);
  else
    appendFormatted(text, "cage %u always holds the %u number%s its set draws", c, q.quantity[c - 1],
                    q.quantity[c - 1] == 1 ? "" : "s");
  if (q.cages >= 2)
    appendFormatted(text, ", so the cages together hold %u", q.sum);
  text += '.';
  // Where no cage follows the count, the cages always make the same sum: offer it when it is a
  // value of "Each Ticket".
  bool fixed = true;
  for (unsigned k = 1; k <= q.cages; ++k)
    fixed = fixed && !takesTheCount(game, k);
  const EachRange range = eachRange(game);
  // The sum can lie outside the range of "Each Ticket" when a set's drawn is not within its play
  // range; the message then offers no count.
  if (fixed && q.sum > 0 && q.sum >= range.min && q.sum <= range.max)
    appendFormatted(text, "\n\nMake tickets of %u numbers.", q.sum);
  return Message{text, "Ticket Numbers Do Not Add Up", MessageIcon::Error, MessageButtons::Ok};
}

std::optional<Message> ticketRecordRefusal(const GameView &game) {
  const unsigned cages = game.cageCount();
  const EachRange each = eachRange(game);
  // The separators between cages take picks bytes too: cages of 5 and 1 numbers need 1 + 5 + 1 = 7
  // bytes.
  unsigned bytes = cages > 0 ? cages - 1 : 0;
  bool everyCage = cages >= 1 && cages <= ZEBLO_BUCKET_CAGES;
  for (unsigned c = 1; everyCage && c <= cages; ++c) {
    unsigned s = game.governingSet(c);
    everyCage = s != 0 && s <= game.setCount();
    // A cage's quantity is either fixed or equal to the ticket size, so testing the two ends of
    // the range covers the sizes between them. The loop stops at the first cage without a
    // governing set, and the game is then refused whatever the bytes come to.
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
  const CageQuantities q = cageQuantities(game, each);
  unsigned sum = 0;
  for (unsigned c = 1; c <= q.cages; ++c)
    sum += cages[c - 1].count;
  if (sum < each)
    return true;
  for (unsigned c = 1; c <= q.cages; ++c) {
    unsigned held = cages[c - 1].count;
    // With several cages, a cage must hold as many numbers as its set draws, even where the ticket
    // itself would take fewer from it.
    if (q.cages >= 2 && c <= game.setCount() && held < game.set(c).drawn)
      return true;
    if (held < q.quantity[c - 1])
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
  // Widened before multiplying, so a large request does not wrap around in unsigned arithmetic.
  size_t numbers = size_t(each) * total;
  for (size_t t = 0; t < std::min<size_t>(count, fits); ++t)
    numbers += ticketRecords(image)[t].count;
  if (numbers == 0)
    return 7 * size_t(game.setCount() > 0 ? game.set(1).drawn : 0) + 40;
  // 100 tickets of 6 numbers added to an empty file give 7 x 600 + 2 x 100 = 4400. At 44 for each
  // such ticket, 1447 tickets come to 63668 and stay below kTicketListLimit, while 1448 come to
  // 63712.
  return 7 * numbers + 2 * (size_t(count) + total);
}

Message tooManyTicketsMessage() {
  return Message{"Reduce the number of tickets and try again.", "Too many tickets for this game file.",
                 MessageIcon::Error, MessageButtons::Ok};
}

} // namespace zeblo

// What the PlayBox works out about a game's tickets before it makes any: the range of "Each
// Ticket", every cage's quantity, whether the tickets fit their record at all, whether the
// Bucket can serve a request, and whether the ticket list would stay below its limit.
#pragma once

#include "base/Message.h"
#include "engine/TicketRecords.h"
#include "gamefile/core/GameView.h"
#include "textio/core/TicketFile.h"

#include <array>
#include <optional>

namespace zeblo {

// eachMin and eachMax: the sums of playMin and playMax over the sets of the cages (set c drawn
// from cage c); sets that share cage 1 as alternates add nothing.
struct EachRange {
  unsigned min = 0, max = 0;
};
EachRange eachRange(const GameView &game);

// How many numbers cage c (1-based) holds on a ticket of `each` numbers: `each` when its
// governing set draws more than its playMax, else that set's drawn. 0 without a governing set.
unsigned cageQuantity(const GameView &game, unsigned cage, unsigned each);

// The quantities of every cage on a ticket of `each` numbers, worked out once for the Bucket
// check, the manual ticket's number array and the refusal below, and what they add up to.
struct CageQuantities {
  unsigned each = 0;
  unsigned cages = 0; // cageCount, at most six
  std::array<unsigned, ZEBLO_BUCKET_CAGES> quantity{};
  unsigned sum = 0;
  bool addUp() const { return sum == each; }
};
CageQuantities cageQuantities(const GameView &game, unsigned each);

// Refuses tickets of `each` numbers when the cages' quantities do not add up to `each`: the
// engine writes `each` as the ticket's count and the quantities as its numbers, so such a
// ticket would claim numbers it does not hold (or hide numbers it holds). The message names the
// cage whose quantity its set fixes and, where one exists, the count that can be made.
std::optional<Message> eachTicketRefusal(const GameView &game, unsigned each);

// Refuses a game whose tickets cannot be held by the 18-byte ticket record (the numbers of all
// cages with their separators need more than 17 bytes at the largest "Each Ticket", or a cage
// has no set of its own).
std::optional<Message> ticketRecordRefusal(const GameView &game);

// "Insufficient Numbers In Bucket": the Bucket cannot give tickets of `each` numbers.
bool bucketInsufficient(const GameView &game, const std::array<BucketCage, ZEBLO_BUCKET_CAGES> &cages,
                        unsigned each);
Message insufficientBucketMessage();

// The size of the ticket list text once `total` tickets of `each` numbers are added; refused
// ("Too many tickets for this game file.") above 63700 bytes.
inline constexpr size_t kTicketListLimit = 63700;
size_t ticketListSizeAfter(const TicketImage &image, const GameView &game, unsigned each, unsigned total);
Message tooManyTicketsMessage();

} // namespace zeblo

// CreateRandomNumberTickets: appends random tickets drawn from the Bucket, each different from
// every ticket in the file, and asks whether to go on after 100 duplicates in a row.
#include "engine/EngineServices.h"
#include "engine/KnownTickets.h"
#include "engine/Lcg.h"
#include "engine/TicketRules.h"

namespace zeblo::engine {
namespace {

constexpr unsigned kRetriesBeforeAsking = 100;
constexpr const char *kKeepTrying =
    "There may not be a sufficient quantity of numbers in the bucket to create the "
    "required number of tickets.\n\n Continue Trying?";

// Every cage's bucket must hold at most 100 numbers and at least as many different numbers as
// the cage's quantity, or the redraws of a position would never end.
bool bucketsCanFill(const BucketCage *bucket, const TicketLayout &layout) {
  for (unsigned c = 0; c < layout.cages; ++c) {
    const BucketCage &cage = bucket[c];
    if (cage.count > ZEBLO_BUCKET_NUMBERS)
      return false;
    bool seen[256] = {};
    unsigned distinct = 0;
    for (unsigned i = 0; i < cage.count; ++i)
      if (!seen[cage.numbers[i]]) {
        seen[cage.numbers[i]] = true;
        ++distinct;
      }
    // Repeats do not help: the numbers 1, 1, 2 serve a quantity of 2 but not of 3. An empty cage
    // passes only with quantity 0, and then fillAtRandom never divides by its count.
    if (distinct < layout.quantity[c])
      return false;
  }
  return true;
}

void fillAtRandom(TicketRecord &slot, const TicketLayout &layout, const BucketCage *bucket, int32_t each,
                  zeblo::Lcg &rng) {
  clearSlot(slot);
  slot.count = uint8_t(each);
  unsigned at = 0;
  for (unsigned c = 0; c < layout.cages; ++c) {
    uint8_t *cage = slot.picks + at;
    unsigned q = layout.quantity[c];
    for (unsigned k = 0; k < q;) {
      // A number listed twice in the bucket is about twice as likely to come up. A repeat within
      // the cage is drawn again without moving k.
      uint8_t v = bucket[c].numbers[unsigned(rng.next()) % bucket[c].count];
      if (!alreadyPlaced(cage, k, v))
        cage[k++] = v;
    }
    // Sorting gives the same numbers the same bytes whatever order they were drawn in, so the hash
    // in KnownTickets matches.
    sortAscending(cage, q);
    at += q;
    // Quantities 3 and 2 fill picks 0-2 and 4-5, with the separator at 3.
    if (c + 1 < layout.cages)
      slot.picks[at++] = ZEBLO_CAGE_SEPARATOR;
  }
}

} // namespace
} // namespace zeblo::engine

using namespace zeblo::engine;

// Returns 0 only when the arguments are refused; stopping early still returns 1 and keeps the
// tickets made so far.
extern "C" ZEBLO_EXPORT int32_t CreateRandomNumberTickets(ZebloWindow owner, TicketFileImage *image,
                                                          const GameHeader *gameImage,
                                                          const BucketCage *bucket, int32_t total,
                                                          int32_t each, int32_t cages) {
  TicketLayout layout;
  if (!gameImage || !bucket || !roomForTickets(image, total) ||
      !planTicketLayout(*gameImage, each, cages, layout) || !bucketsCanFill(bucket, layout))
    return 0;
  zeblo::Lcg rng;
  rng.seed(currentMilliseconds());
  TicketRecord *records = ticketRecords(image);
  KnownTickets known(records, image->ticketCount);
  unsigned retries = 0;
  for (int32_t made = 0; made < total;) {
    // The candidate is built in place behind the tickets in use and counts only once ticketCount
    // grows, so the next try simply overwrites a duplicate.
    TicketRecord &slot = records[image->ticketCount];
    fillAtRandom(slot, layout, bucket, each, rng);
    if (known.contains(slot, image->ticketCount)) {
      if (++retries < kRetriesBeforeAsking)
        continue;
      if (showMessageBox(owner, kKeepTrying, "Ticket Compare!", ZEBLO_BUTTONS_YES_NO,
                         ZEBLO_ICON_INFORMATION) == ZEBLO_ANSWER_YES) {
        retries = 0;
        continue;
      }
      clearSlot(slot);
      break;
    }
    retries = 0;
    // Must go along with the new count: a ticket missing from the filter could pass as certainly
    // new when drawn again.
    known.add(slot);
    ++image->ticketCount;
    ++made;
  }
  return 1;
}

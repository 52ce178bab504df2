/* Loads libzeblo.so by file name, looks the three ticket functions up by name and calls them
 * with no message-box service installed. */
#include "engine/ZebloEngine.h"

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

/* dlsym returns an untyped pointer, so the compiler cannot check these three types against the
   library. They must follow the prototypes in ZebloEngine.h by hand. */
typedef int32_t (*CreateFn)(ZebloWindow, TicketFileImage *, const GameHeader *, const BucketCage *, int32_t,
                            int32_t, int32_t);
typedef int32_t (*AppendFn)(ZebloWindow, TicketFileImage *, const GameHeader *, const uint8_t *, int32_t,
                            int32_t, int32_t);
typedef uint32_t (*CompareFn)(ZebloWindow, const TicketFileImage *, const GameHeader *, CompareResult *,
                              uint32_t, uint32_t, uint32_t, uint32_t);

/* The byte array reserves room for ten records behind the header, and the other member gives the
   typed view. Static storage starts it all at zero. */
static union {
  uint8_t bytes[ZEBLO_TICKETS_OFFSET + ZEBLO_TICKET_RECORD_SIZE * 10];
  TicketFileImage image;
} tickets;
static union {
  uint8_t bytes[ZEBLO_GAME_HEADER_SIZE + ZEBLO_DRAW_RECORD_SIZE];
  GameHeader header;
} game;

/* Returns 1 so that main can report and exit in one statement. */
static int fail(const char *what) {
  fprintf(stderr, "load_engine: %s\n", what);
  return 1;
}

int main(int argc, char **argv) {
  if (argc < 2)
    return fail("usage: load_engine path/to/libzeblo.so");
  /* RTLD_NOW makes an unresolved symbol fail here rather than at the first call. */
  void *library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!library)
    return fail(dlerror());
  CreateFn create = (CreateFn)dlsym(library, "CreateRandomNumberTickets");
  AppendFn append = (AppendFn)dlsym(library, "AppendManualTicket");
  CompareFn compare = (CompareFn)dlsym(library, "TicketCompare");
  if (!create || !append || !compare)
    return fail("a ticket function is not exported by name");

  SetRule lotto = {1, 6, 1, 49, 6, 6};
  game.header.headerSize = ZEBLO_GAME_HEADER_SIZE;
  game.header.setCount = 1;
  game.header.drawCount = 1;
  game.header.sets[0] = lotto;
  const uint8_t drawn[6] = {9, 17, 22, 35, 40, 48};
  /* Skips the four bytes that stand before the numbers in a draw record. */
  memcpy(game.bytes + ZEBLO_GAME_HEADER_SIZE + 4, drawn, sizeof drawn);
  tickets.image.ticketsOffset = ZEBLO_TICKETS_OFFSET;

  /* The first byte is the count, followed by six unsorted numbers. */
  const uint8_t numbers[7] = {6, 40, 3, 17, 22, 9, 31};
  if (append(NULL, &tickets.image, &game.header, numbers, 1, 6, 1) != 1 || tickets.image.ticketCount != 1)
    return fail("AppendManualTicket did not append");
  const uint8_t sorted[6] = {3, 9, 17, 22, 31, 40};
  /* The extra 1 steps over the count byte of the record. */
  if (memcmp(tickets.bytes + ZEBLO_TICKETS_OFFSET + 1, sorted, 6) != 0)
    return fail("AppendManualTicket did not sort");
  /* The duplicate goes to standard error and is refused without a service. */
  if (append(NULL, &tickets.image, &game.header, numbers, 1, 6, 1) != 0 || tickets.image.ticketCount != 1)
    return fail("AppendManualTicket took a duplicate");

  BucketCage bucket[ZEBLO_BUCKET_CAGES];
  memset(bucket, 0, sizeof bucket);
  for (uint8_t n = 1; n <= 49; ++n)
    bucket[0].numbers[bucket[0].count++] = n;
  /* Five new tickets join the appended one, hence 6. */
  if (create(NULL, &tickets.image, &game.header, bucket, 5, 6, 1) != 1 || tickets.image.ticketCount != 6)
    return fail("CreateRandomNumberTickets did not make five tickets");

  /* Six tickets against one draw give at most six results. */
  CompareResult results[6];
  /* Ticket 1 shares 9, 17, 22 and 40 with the draw. Random tickets may also reach four hits, so n
     is only checked from below, and ticket order keeps ticket 1 first. */
  uint32_t n = compare(NULL, &tickets.image, &game.header, results, 4, 1, 1, Plain);
  if (n < 1 || results[0].ticketNumber != 1 || results[0].drawNumber != 1 || results[0].hits != 4)
    return fail("TicketCompare did not find the four hits of ticket 1");
  /* Minimum 0 would accept any pair, so a result of 0 can only come from the start lying above the
     end. */
  if (compare(NULL, &tickets.image, &game.header, results, 0, 1, 2, Plain) != 0)
    return fail("TicketCompare compared an empty range");
  dlclose(library);
  puts("load_engine: ok");
  return 0;
}

/* The ticket records that cross the boundary of libzeblo.so and that the ticket files, imports
 * and reports of the program read and write: byte for byte as they lie in a ticket file. Plain C
 * so that any program can use them. */
#pragma once

#include <stdint.h>

#define ZEBLO_TICKETS_OFFSET 576
#define ZEBLO_TICKET_RECORD_SIZE 18
#define ZEBLO_TICKET_PICKS 17
#define ZEBLO_BUCKET_CAGES 6
#define ZEBLO_BUCKET_NUMBERS 100
#define ZEBLO_CAGE_SEPARATOR 0xFF

#pragma pack(push, 1)

/* The start of an open ticket file; ticket records follow at ticketsOffset. */
typedef struct TicketFileImage {
  uint16_t ticketsOffset;
  uint16_t ticketCount;
} TicketFileImage;

typedef struct TicketRecord {
  uint8_t count;
  uint8_t picks[ZEBLO_TICKET_PICKS];
} TicketRecord;

typedef struct BucketCage {
  uint8_t count;
  uint8_t numbers[ZEBLO_BUCKET_NUMBERS];
} BucketCage;

typedef struct CompareResult {
  uint32_t ticketNumber;
  uint32_t drawNumber;
  uint32_t hits;
} CompareResult;

#pragma pack(pop)

typedef enum CompareMode {
  Plain = 0,
  Alternate = 1,
  Straight = 2,
  AnyOrder = 4,
  FrontPair = 8,
  BackPair = 16
} CompareMode;

#ifdef __cplusplus
static_assert(sizeof(TicketRecord) == 18);
static_assert(sizeof(BucketCage) == 101);
static_assert(sizeof(BucketCage) * ZEBLO_BUCKET_CAGES == 606);
static_assert(sizeof(CompareResult) == 12);
#endif

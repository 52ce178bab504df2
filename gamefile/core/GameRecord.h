/* The byte layout of a game: a 160-byte header followed by one 24-byte record per draw.
 * Plain C so that the ticket engine library and C callers share it with the program.
 * All multi-byte fields are little-endian; the program only builds on little-endian hosts. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEBLO_GAME_HEADER_SIZE 160
#define ZEBLO_DRAW_RECORD_SIZE 24
#define ZEBLO_MAX_SETS 6
#define ZEBLO_MAX_PICKS 20
#define ZEBLO_GAME_SIGNATURE "qozvexruTNB"
#define ZEBLO_GAME_SIGNATURE_OFFSET 141

#pragma pack(push, 1)

/* One set of a game: which cage it is drawn from, how many numbers, their range and how many
 * numbers a player marks. */
typedef struct SetRule {
  uint8_t cage;
  uint8_t drawn;
  uint8_t low;
  uint8_t high;
  uint8_t playMin;
  uint8_t playMax;
} SetRule;

typedef struct GameHeader {
  uint16_t headerSize; /* always 160 */
  uint16_t setCount;   /* 1 to 6 */
  uint16_t daysPlayed; /* Sunday 0x80 ... Saturday 0x02 */
  uint16_t drawCount;
  char comment[64];
  char fileName[33];
  SetRule sets[ZEBLO_MAX_SETS];
  char signature[12];
  uint8_t reserved[7];
} GameHeader;

typedef struct DrawRecord {
  uint16_t year;
  uint8_t month;
  uint8_t day;
  uint8_t drawnNumbers[ZEBLO_MAX_PICKS];
} DrawRecord;

#pragma pack(pop)

#ifdef __cplusplus
}

#include <bit>
#include <cstddef>

static_assert(std::endian::native == std::endian::little, "game files are little-endian");
static_assert(sizeof(SetRule) == 6);
static_assert(sizeof(GameHeader) == ZEBLO_GAME_HEADER_SIZE);
static_assert(offsetof(GameHeader, comment) == 8);
static_assert(offsetof(GameHeader, fileName) == 72);
static_assert(offsetof(GameHeader, sets) == 105);
static_assert(offsetof(GameHeader, signature) == ZEBLO_GAME_SIGNATURE_OFFSET);
static_assert(sizeof(DrawRecord) == ZEBLO_DRAW_RECORD_SIZE);
#endif

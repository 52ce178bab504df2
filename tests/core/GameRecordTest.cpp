/*
 * Pins the byte layout of the draw record and the game header by copying raw bytes over the
 * structs and reading fields back.
 */
#include "gamefile/core/GameRecord.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(GameRecord, ThreeSetsLandInTheirDrawBytes) {
  // Sets drawing 5, 1 and 1 numbers occupy bytes 4-8, 9 and 10 of a draw record.
  unsigned char bytes[ZEBLO_DRAW_RECORD_SIZE] = {0xCA, 0x07, 12, 25, 1, 2, 3, 4, 5, 6, 7};
  DrawRecord draw;
  std::memcpy(&draw, bytes, sizeof draw);
  // 0xCA 0x07 reads as 0x07CA, low byte first.
  EXPECT_EQ(draw.year, 1994);
  EXPECT_EQ(draw.month, 12);
  EXPECT_EQ(draw.day, 25);
  EXPECT_EQ(draw.drawnNumbers[4], 5);
  EXPECT_EQ(draw.drawnNumbers[5], 6);
  EXPECT_EQ(draw.drawnNumbers[6], 7);
  EXPECT_EQ(draw.drawnNumbers[7], 0);
}

TEST(GameRecord, SetRulesStartAt105) {
  unsigned char bytes[ZEBLO_GAME_HEADER_SIZE] = {};
  // 105 + 6 * 2 + 1 = 118: two six-byte rules are skipped, and drawn is the second byte of the
  // third.
  bytes[105 + 6 * 2 + 1] = 4; // set 3's drawn
  GameHeader header;
  std::memcpy(&header, bytes, sizeof header);
  EXPECT_EQ(header.sets[2].drawn, 4);
}

/*
 * Tests how a game image, one block with a 160-byte header followed by 24-byte draw records,
 * changes as draws are appended and erased. A case starts from a fresh game, alters it through
 * appendDraw, eraseLastDraw or the header itself, and reads back header fields, records or raw
 * bytes. Both draw methods return an optional message, so ASSERT_FALSE means that the call
 * succeeded and a message means that it was refused.
 */
#include "gamefile/core/GameImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace zeblo;

namespace {

GameImage newGame() {
  Outcome<GameImage> created = GameImage::createNew();
  EXPECT_TRUE(created.ok());
  return std::move(*created.value);
}

// The parentheses of this call keep the commas of a braced list from splitting an assertion
// macro's arguments.
std::vector<uint8_t> numbers(std::initializer_list<uint8_t> list) { return list; }

} // namespace

TEST(GameImage, NewGameHasTheDefaults) {
  GameImage game = newGame();
  EXPECT_EQ(game.capacity(), 280u);
  const GameHeader &h = game.header();
  EXPECT_EQ(h.headerSize, 160);
  EXPECT_EQ(h.setCount, 1);
  EXPECT_EQ(h.daysPlayed, 0);
  EXPECT_EQ(h.drawCount, 0);
  for (const SetRule &rule : h.sets) {
    EXPECT_EQ(rule.cage, 1);
    EXPECT_EQ(rule.drawn, 1);
    EXPECT_EQ(rule.low, 0);
    EXPECT_EQ(rule.high, 9);
    EXPECT_EQ(rule.playMin, 1);
    EXPECT_EQ(rule.playMax, 1);
  }
  EXPECT_TRUE(game.view().hasSignature());
  EXPECT_EQ(game.data()[152], 0);
  for (size_t i = 153; i < 280; ++i)
    ASSERT_EQ(game.data()[i], 0) << i;
}

TEST(GameImage, GrowsFrom280To520AtTheSixthDrawAndKeepsTheDraws) {
  GameImage game = newGame();
  // Five records fill the new block exactly: 160 + 5 * 24 = 280. The sixth makes it grow to 520,
  // room for 15.
  for (unsigned k = 0; k < 5; ++k)
    ASSERT_FALSE(game.appendDraw(1994, 1, k + 1, numbers({uint8_t(k)})));
  EXPECT_EQ(game.capacity(), 280u);
  // A copy, because the next append changes the image and may replace its block.
  std::vector<uint8_t> before(game.data(), game.data() + game.usedLength());

  ASSERT_FALSE(game.appendDraw(1994, 1, 6, numbers({5})));
  EXPECT_EQ(game.capacity(), 520u);
  EXPECT_EQ(game.header().drawCount, 6);
  EXPECT_EQ(0, std::memcmp(before.data(), game.data(), 6)); // the header apart from drawCount
  EXPECT_EQ(0, std::memcmp(before.data() + 8, game.data() + 8, 160 - 8));
  EXPECT_EQ(0, std::memcmp(before.data() + 160, game.data() + 160, 5 * 24));
  EXPECT_EQ(game.draw(5).day, 6);
  EXPECT_EQ(game.draw(5).drawnNumbers[0], 5);
}

TEST(GameImage, AppendClearsNumberBytesLeftByAnErasedDraw) {
  GameImage game = newGame();
  ASSERT_FALSE(game.appendDraw(1994, 1, 1, numbers({1})));
  ASSERT_FALSE(game.appendDraw(1994, 1, 2, numbers({1, 2, 3, 4})));
  ASSERT_FALSE(game.eraseLastDraw());
  // Reuses the slot that held 1 2 3 4; without clearing, 2 3 4 would stay behind the 7.
  ASSERT_FALSE(game.appendDraw(1994, 1, 3, numbers({7})));
  const DrawRecord &draw = game.draw(1);
  EXPECT_EQ(draw.drawnNumbers[0], 7);
  EXPECT_EQ(draw.drawnNumbers[1], 0);
  EXPECT_EQ(draw.drawnNumbers[3], 0);
}

TEST(GameImage, ThreeSetsStoreTheirNumbersInPositionOrder) {
  GameImage game = newGame();
  game.header().setCount = 3;
  game.header().sets[0].drawn = 5;
  ASSERT_FALSE(game.appendDraw(1994, 12, 25, numbers({1, 2, 3, 4, 5, 6, 7})));
  const uint8_t *record = game.drawAddress(0);
  EXPECT_EQ(record, game.data() + 160);
  // The numbers start at byte 4, so the five of set 1 fill bytes 4 to 8 and the one-number sets 2
  // and 3 follow at 9 and 10.
  EXPECT_EQ(record[8], 5);
  EXPECT_EQ(record[9], 6);
  EXPECT_EQ(record[10], 7);
  for (int i = 11; i < 24; ++i)
    EXPECT_EQ(record[i], 0);
  EXPECT_EQ(game.view().setPositions(2).first, 5u);
}

TEST(GameImage, EraseIsRefusedAtOneDrawAndNeverShrinksTheBlock) {
  GameImage game = newGame();
  for (unsigned k = 0; k < 6; ++k)
    ASSERT_FALSE(game.appendDraw(1994, 2, k + 1, numbers({1})));
  for (unsigned k = 0; k < 5; ++k)
    ASSERT_FALSE(game.eraseLastDraw());
  EXPECT_EQ(game.header().drawCount, 1);
  EXPECT_EQ(game.capacity(), 520u);
  std::optional<Message> refused = game.eraseLastDraw();
  ASSERT_TRUE(refused);
  EXPECT_EQ(*refused, (Message{"Cannot have 0 draws in file", "Erase Error"}));
  EXPECT_EQ(game.header().drawCount, 1);
}

TEST(GameImage, DrawCountNeverWraps) {
  GameImage game = newGame();
  // The count is raised without records behind it, so the refusal must come before a record is
  // written.
  game.header().drawCount = maxDrawCount;
  EXPECT_TRUE(game.appendDraw(1994, 1, 1, numbers({1})));
  EXPECT_EQ(game.header().drawCount, maxDrawCount);
}

TEST(GameImage, CageCountIsTheLargestCageInUse) {
  GameImage game = newGame();
  game.header().setCount = 2;
  game.header().sets[1].cage = 2;
  game.header().sets[2].cage = 5; // not in use
  EXPECT_EQ(game.cageCount(), 2u);
}

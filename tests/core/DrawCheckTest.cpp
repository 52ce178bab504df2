/*
 * Tests the check that looks through a game's draws for bad values, and the text lines that list
 * those draws. A helper builds a sound game, and most check tests spoil chosen bytes of it to see
 * which problem is found first and what the user is told. checkDraws gets its answers from a
 * callback and keeps the consent in a flag owned by the caller, so the same flag has to be passed
 * again for the same game. The list tests fix column positions as well as text.
 */
#include "gamefile/core/DrawCheck.h"
#include "gamefile/core/DrawList.h"
#include "gamefile/core/GameImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace zeblo;

namespace {

// One set of six numbers 1..49 and a second set of one number 1..10 in cage 2.
GameImage lotto(unsigned draws) {
  GameImage game = std::move(*GameImage::createNew().value);
  game.header().setCount = 2;
  game.header().sets[0] = SetRule{1, 6, 1, 49, 6, 6};
  game.header().sets[1] = SetRule{2, 1, 1, 10, 1, 1};
  // The numbers lie set after set: the first six belong to set 1, and index 6 is the single number
  // of set 2.
  const uint8_t numbers[7] = {3, 12, 25, 33, 41, 45, 7};
  for (unsigned k = 0; k < draws; ++k)
    game.appendDraw(1994, 1, 5, numbers);
  return game;
}

std::string text(const DrawLine &line) { return std::string(line.data()); }

} // namespace

TEST(DrawCheck, InvalidValuesReportTheirDraw) {
  struct Case {
    const char *what;
    void (*spoil)(DrawRecord &);
  } cases[] = {
      {"day 0", [](DrawRecord &d) { d.day = 0; }},
      {"day 32", [](DrawRecord &d) { d.day = 32; }},
      {"month 0", [](DrawRecord &d) { d.month = 0; }},
      {"month 13", [](DrawRecord &d) { d.month = 13; }},
      {"year 0", [](DrawRecord &d) { d.year = 0; }},
      {"number 100", [](DrawRecord &d) { d.drawnNumbers[6] = 100; }},
  };
  for (const Case &c : cases) {
    GameImage game = lotto(4);
    // draw() counts from 0 and the failure from 1, so the spoiled draw(2) is reported as draw 3.
    c.spoil(game.draw(2));
    // Consent to numbers out of range must not hide an invalid value, so both states of the flag
    // give the same failure.
    for (bool accepted : {false, true}) {
      std::optional<DrawCheckFailure> failure = findDrawProblem(game.view(), accepted);
      ASSERT_TRUE(failure) << c.what;
      EXPECT_EQ(failure->problem, DrawProblem::InvalidValue) << c.what;
      EXPECT_EQ(failure->drawNumber, 3u) << c.what;
    }
  }
  EXPECT_EQ(drawProblemMessage({DrawProblem::InvalidValue, 3, 0}),
            (Message{"Draw 3 contains an invalid character.\n   Open Terminated.", "Invalid Game File"}));
}

TEST(DrawCheck, RangeQuestionThenOnlyValidity) {
  GameImage game = lotto(5);
  game.draw(1).drawnNumbers[0] = 0;  // below set 1's low
  game.draw(3).drawnNumbers[6] = 11; // above set 2's high
  game.draw(4).drawnNumbers[2] = 100;

  // Without consent the scan stops at the earliest problem, the 0 in draw 2, although draw 5 holds
  // a value that cannot be accepted.
  EXPECT_EQ(findDrawProblem(game.view(), false), (DrawCheckFailure{DrawProblem::NumberOutOfRange, 2, 0}));
  Message question = drawProblemMessage({DrawProblem::NumberOutOfRange, 2, 0});
  EXPECT_EQ(question.text,
            "Draw = 2, Number = 0\n\nSome operations will allow up to number 99 to be selected and "
            "displayed.\n\nIgnore error and continue?\n\n");
  EXPECT_EQ(question.title, "Number Out of Range");
  EXPECT_EQ(question.icon, MessageIcon::Warning);
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);

  std::vector<Message> shown;
  auto answerYes = [&](const Message &m) {
    shown.push_back(m);
    return MessageAnswer::Yes;
  };
  bool accepted = false;
  // The callback answers Yes to both messages, yet the result is false: an invalid value cannot be
  // waived.
  EXPECT_FALSE(checkDraws(game.view(), accepted, answerYes));
  EXPECT_TRUE(accepted);
  ASSERT_EQ(shown.size(), 2u); // one question, then the number 100 of draw 5; draw 4 is not asked about
  EXPECT_EQ(shown[0].title, "Number Out of Range");
  EXPECT_EQ(shown[1], drawProblemMessage({DrawProblem::InvalidValue, 5, 100}));

  // Draws 2 and 4 are still out of range here; the flag, left true by the first check, is what
  // keeps the question away.
  game.draw(4).drawnNumbers[2] = 25;
  shown.clear();
  EXPECT_TRUE(checkDraws(game.view(), accepted, answerYes));
  EXPECT_TRUE(shown.empty()); // accepted stays for the game
}

TEST(DrawCheck, RefusingTheRangeQuestionEndsTheCheck) {
  GameImage game = lotto(2);
  game.draw(0).drawnNumbers[6] = 11;
  bool accepted = false;
  EXPECT_FALSE(checkDraws(game.view(), accepted, [](const Message &) { return MessageAnswer::No; }));
  EXPECT_FALSE(accepted);
}

TEST(DrawCheck, SoundGamePasses) {
  GameImage game = lotto(3);
  bool accepted = false;
  EXPECT_TRUE(checkDraws(game.view(), accepted, [](const Message &) -> MessageAnswer {
    ADD_FAILURE() << "nothing to show";
    return MessageAnswer::No;
  }));
}

TEST(DrawList, LineOfTwelfthDraw) {
  GameImage game = lotto(12);
  DrawLine line = drawLine(game.view(), 11);
  std::string expected = "  12)Jan. 5,1994  3 12 25 33 41 45,  7 *";
  EXPECT_EQ(text(line), expected);
  for (size_t i = expected.size() + 1; i < drawLineSize; ++i)
    ASSERT_EQ(line[i], ' ') << i;
  EXPECT_EQ(lineWidth(game.view().totalPicks()), 43u);
}

TEST(DrawList, OddDatesKeepTheNumbersInPlaceAndTheLineInBounds) {
  GameImage game = lotto(1);
  game.header().sets[0].drawn = 19; // 20 picks
  DrawRecord &draw = game.draw(0);
  draw.year = 5;
  draw.month = 13;
  EXPECT_EQ(text(drawLine(game.view(), 0)).substr(0, 19), "   1)???. 5,5     3");

  draw.year = 65535;
  draw.day = 255;
  for (uint8_t &n : draw.drawnNumbers)
    n = 255;
  std::string line = text(drawLine(game.view(), 0));
  EXPECT_EQ(line.substr(0, 22), "   1)???.255,65535 255");
  // 19 characters before the numbers, 20 numbers of 3, one comma between the sets and the closing
  // blank and star make 82.
  EXPECT_EQ(line.size(), 19u + 20 * 3 + 1 + 2);
}

TEST(DrawList, DrawTenThousandKeepsItsNumbersApart) {
  GameImage game = std::move(*GameImage::allocate(160 + 24 * 10000));
  GameImage small = lotto(1);
  // The copy brings along the small game's header with its count of 1, so drawCount has to be set
  // afterwards.
  std::memcpy(game.data(), small.data(), small.usedLength());
  game.header().drawCount = 10000;
  game.draw(9999) = small.draw(0);
  // Five digits push the date one column to the right, past the place where the numbers normally
  // begin, so one extra blank separates them.
  EXPECT_EQ(text(drawLine(game.view(), 9999)), "10000)Jan. 5,1994   3 12 25 33 41 45,  7 *");
}

TEST(DrawList, OneSetOfSixHasNoCommaAndWidth40) {
  GameImage game = lotto(1);
  game.header().setCount = 1;
  EXPECT_EQ(text(drawLine(game.view(), 0)), "   1)Jan. 5,1994  3 12 25 33 41 45 *");
  EXPECT_EQ(lineWidth(game.view().totalPicks()), 40u);
}

TEST(DrawList, DisplayBlockHoldsEveryLine) {
  GameImage game = lotto(3);
  std::vector<char> lines = buildDisplayLines(game.view());
  EXPECT_EQ(lines.size(), 3u * 156 + 136);
  // Lines start 136 bytes apart and end in a null, so the third is read from byte 272.
  EXPECT_EQ(std::string(lines.data() + 2 * 136), text(drawLine(game.view(), 2)));
}

TEST(DrawList, TopLineShowsTheLastDraws) {
  EXPECT_EQ(topLineAfterRebuild(5, 20), 1u);
  // 100 - 20 + 1 = 81 puts draw 100 on the last of 20 rows; a list that fits starts at 1.
  EXPECT_EQ(topLineAfterRebuild(100, 20), 81u);
  EXPECT_EQ(topLineAfterRebuild(20, 20), 1u);
}

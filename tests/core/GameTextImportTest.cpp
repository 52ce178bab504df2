/*
 * Feeds text to importGameText and checks the game image it builds or the message it gives back. A
 * line holds a date and then the drawn numbers, with commas between sets; the first line fixes how
 * many sets there are and how many numbers they hold. From the draws the import derives the days
 * played, the range and cage of a set and its play totals. A refusal carries a title and a text,
 * which for a fault in a line names that line.
 */
#include "textio/core/GameTextImport.h"

#include "gamefile/core/GameView.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using GameTextImportResult = zeblo::Outcome<zeblo::GameImage>;
using zeblo::GameView;
using zeblo::importGameText;

namespace {

// 5 January 1994 was a Wednesday and 8 January a Saturday, which gives the day bits 0x10 | 0x02 =
// 0x12.
const std::string kTwoLines = "1/5/94 3 11 17 28 35 42, 7\r\n1/8/94 6 12 19 22 30 41, 2\r\n";

// The used bytes of an imported game, empty when the text was refused.
std::vector<uint8_t> usedBytes(const GameTextImportResult &result) {
  if (!result.ok())
    return {};
  return std::vector<uint8_t>(result.value->data(), result.value->data() + result.value->usedLength());
}

std::vector<uint8_t> numbersOf(const DrawRecord &draw, unsigned count) {
  return std::vector<uint8_t>(draw.drawnNumbers, draw.drawnNumbers + count);
}

// ASSERT macros return from the function they stand in, which has to be void. Here they stop
// before a missing message is read, but the calling test runs on.
void expectRefused(const GameTextImportResult &result, const std::string &text, const std::string &title) {
  ASSERT_FALSE(result.ok());
  ASSERT_TRUE(result.message.has_value());
  EXPECT_EQ(result.message->text, text);
  EXPECT_EQ(result.message->title, title);
}

} // namespace

TEST(GameTextImport, TwoLineExampleDerivesTheRules) {
  GameTextImportResult result = importGameText(kTwoLines, "/home/me/games/lotto.asc");
  ASSERT_TRUE(result.ok()) << result.message->text;
  // Room for five draws beyond the two imported: 160 + 7 * 24 = 328 bytes, of which 208 are in
  // use.
  EXPECT_EQ(result.value->capacity(), 160u + (2 + 5) * 24);
  EXPECT_EQ(result.value->usedLength(), 160u + 2 * 24);
  GameView game = result.value->view();
  EXPECT_TRUE(game.hasSignature());
  EXPECT_EQ(game.header().headerSize, 160);
  EXPECT_EQ(game.setCount(), 2u);
  EXPECT_EQ(game.drawCount(), 2u);
  EXPECT_EQ(game.header().daysPlayed, 0x12); // Wednesday | Saturday
  EXPECT_STREQ(game.header().comment, "your game description");
  EXPECT_STREQ(game.header().fileName, "lotto.ZEB");

  const SetRule &first = game.set(1), &second = game.set(2);
  EXPECT_EQ(first.cage, 1);
  EXPECT_EQ(first.drawn, 6);
  EXPECT_EQ(first.low, 3);
  EXPECT_EQ(first.high, 42);
  EXPECT_EQ(second.cage, 1);
  EXPECT_EQ(second.drawn, 1);
  // The range spans both draws: set 2 has 7 in the first and 2 in the second, giving 2 to 7.
  EXPECT_EQ(second.low, 2);
  EXPECT_EQ(second.high, 7);
  // Both sets share cage 1, so both take the larger play totals.
  EXPECT_EQ(first.playMin, 6);
  EXPECT_EQ(first.playMax, 6);
  EXPECT_EQ(second.playMin, 6);
  EXPECT_EQ(second.playMax, 6);
  // Unused set slots keep their starting values.
  EXPECT_EQ(game.set(3).cage, 1);
  EXPECT_EQ(game.set(3).low, 99);
  EXPECT_EQ(game.set(3).high, 1);

  const DrawRecord &draw = game.draw(0);
  EXPECT_EQ(draw.year, 1994);
  EXPECT_EQ(draw.month, 1);
  EXPECT_EQ(draw.day, 5);
  EXPECT_EQ(numbersOf(draw, 8), (std::vector<uint8_t>{3, 11, 17, 28, 35, 42, 7, 0}));
}

TEST(GameTextImport, RepeatedNumberPutsTheSetIntoItsOwnCage) {
  // 30 appears in both sets of the second line, so they cannot come from one cage. One such draw
  // is enough to part the sets, and they then keep their own play totals, 6 and 1.
  std::string text = "1/5/94 3 11 17 28 35 42, 7\r\n1/8/94 6 12 19 22 30 41, 30\r\n";
  GameTextImportResult result = importGameText(text, "lotto.asc");
  ASSERT_TRUE(result.ok());
  GameView game = result.value->view();
  EXPECT_EQ(game.set(1).cage, 1);
  EXPECT_EQ(game.set(2).cage, 2);
  EXPECT_EQ(game.set(1).playMin, 6);
  EXPECT_EQ(game.set(1).playMax, 6);
  EXPECT_EQ(game.set(2).playMin, 1);
  EXPECT_EQ(game.set(2).playMax, 1);
  EXPECT_EQ(game.set(2).high, 30);
}

TEST(GameTextImport, NumbersAreSortedWithinTheirOwnSet) {
  // Sorting the whole line would give 2 5 9 12 30 and mix the sets; the comma keeps 5 12 30 apart
  // from 2 9.
  GameTextImportResult result = importGameText("1/5/94 30 5 12, 9 2\n", "x.asc");
  ASSERT_TRUE(result.ok());
  GameView game = result.value->view();
  EXPECT_EQ(numbersOf(game.draw(0), 5), (std::vector<uint8_t>{5, 12, 30, 2, 9}));
}

TEST(GameTextImport, RefusedCharactersNameLineAndCharacter) {
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"1/5/94 3 11\r\n1/8/94 6 x\r\n", "  Line = 2,  Character = 'x'"},
      {"1/5/94 3 11\n\n\r\n1/8/94 6 12\n1/11/94 4\t9\n", "  Line = 3,  Character = '\t'"},
      {"1/5/94 3      11\n", "  Line = 1,  Character = '1'"},
      {"1/5/94 3     11\n", ""}, // five spaces are allowed
  };
  for (const Case &c : cases) {
    GameTextImportResult result = importGameText(c.text, "x.asc");
    // An empty message marks text that must be accepted.
    if (c.message.empty())
      EXPECT_TRUE(result.ok()) << c.text;
    else
      expectRefused(result, c.message, "Invalid Character or Extra Spaces in Import File");
  }
}

TEST(GameTextImport, DateFormsAndTwoDigitYears) {
  for (const char *text : {"1/5/94 3\n", "1-5-94 3\n", "1/5/1994 3\n", "01/05/1994 3\n"}) {
    GameTextImportResult result = importGameText(text, "x.asc");
    ASSERT_TRUE(result.ok()) << text;
    const DrawRecord &draw = result.value->view().draw(0);
    EXPECT_EQ(draw.year, 1994) << text;
    EXPECT_EQ(draw.month, 1) << text;
    EXPECT_EQ(draw.day, 5) << text;
  }
  // 49 and 50 become 1949 and 1950, while 48 becomes 2048. The lines stand in that order because a
  // year may not go back.
  GameTextImportResult result = importGameText("1/5/49 3\n1/5/50 3\n1/4/48 3\n", "x.asc");
  ASSERT_TRUE(result.ok());
  GameView game = result.value->view();
  EXPECT_EQ(game.draw(0).year, 1949);
  EXPECT_EQ(game.draw(2).year, 2048);
}

TEST(GameTextImport, YearsMayNotGoBackButMonthsMay) {
  // December 1993 after 1994 steps back a year; May to March within 1994 passes.
  expectRefused(importGameText("1/5/94 3\n1/8/94 4\n12/1/93 5\n", "x.asc"), "  Line = 3",
                "Data Error in Import File");
  EXPECT_TRUE(importGameText("5/4/94 3\n3/2/94 4\n", "x.asc").ok());
}

TEST(GameTextImport, PlayTotalsOfKenoAndSpecialCounts) {
  // Play totals follow from the count of numbers drawn: 20 gives 3 to 10, 10 gives 7, 8 gives 6,
  // and 5 simply gives 5.
  struct Case {
    unsigned drawn;
    uint8_t playMin, playMax;
  } cases[] = {{20, 3, 10}, {10, 7, 7}, {8, 6, 6}, {5, 5, 5}};
  for (const Case &c : cases) {
    std::string text = "1/5/94";
    for (unsigned n = 1; n <= c.drawn; ++n)
      text += " " + std::to_string(n * 3);
    GameTextImportResult result = importGameText(text + "\n", "x.asc");
    ASSERT_TRUE(result.ok()) << c.drawn;
    const SetRule &rule = result.value->view().set(1);
    EXPECT_EQ(rule.drawn, c.drawn);
    EXPECT_EQ(rule.playMin, c.playMin) << c.drawn;
    EXPECT_EQ(rule.playMax, c.playMax) << c.drawn;
  }
}

TEST(GameTextImport, TwentyNumbersFitTwentyOneAreRefused) {
  // The comma before number 18 splits the line into sets of 17 and 3 or 4, so the limit of 20 is
  // tested on the whole draw and not on one set.
  auto line = [](const char *date, unsigned count) {
    std::string text = date;
    for (unsigned n = 1; n <= count; ++n)
      text += (n == 18 ? ", " : " ") + std::to_string(n);
    return text + "\n";
  };
  ASSERT_TRUE(importGameText(line("1/5/94", 20), "x.asc").ok());
  std::pair<std::string, std::string> cases[] = {{line("1/5/94", 21), "  Line = 1"},
                                                 {line("1/5/94", 20) + line("1/8/94", 21), "  Line = 2"}};
  for (const auto &[text, lineText] : cases) {
    GameTextImportResult refused = importGameText(text, "x.asc");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message->title, "Import File Error");
    // Ten characters reach just to the line number; the rest of the message is left open.
    EXPECT_EQ(refused.message->text.substr(0, 10), lineText);
  }
}

TEST(GameTextImport, CtrlZAndBlankLinesChangeNothing) {
  std::vector<uint8_t> plain = usedBytes(importGameText(kTwoLines, "x.asc"));
  // A refused text gives no bytes, and two refusals would compare equal, so the reference must
  // hold some.
  ASSERT_FALSE(plain.empty());
  // Adds blank lines before and between the draws, one of them holding spaces, and leaves out the
  // last line end.
  std::string withExtras = "\r\n\r\n1/5/94 3 11 17 28 35 42, 7\r\n\r\n\n  \r\n1/8/94 6 12 19 22 30 41, 2";
  EXPECT_EQ(usedBytes(importGameText(withExtras, "x.asc")), plain);
  // The tab behind 0x1A would be refused inside a line, so this holds only if reading stops at
  // that character. The same file name is passed each time, as it is stored in the header bytes
  // being compared.
  EXPECT_EQ(usedBytes(importGameText(kTwoLines + "\x1A" + "garbage\tafter the end", "x.asc")), plain);
  EXPECT_EQ(usedBytes(importGameText(kTwoLines + " \r\n\x1A", "x.asc")), plain);
}

TEST(GameTextImport, RefusesWhatTheGameCannotHold) {
  // The first line sets the pattern, so a later one with fewer or more sets, another count in a
  // set or an empty set is refused. The hyphen gets past the character test, as dates may use it,
  // and -3 then fails the range of 0 to 255. Month 13, day 32 and incomplete dates are reported by
  // line number alone.
  struct Case {
    std::string text;
    std::string message;
    std::string title;
  } cases[] = {
      {"1/5/94 1, 2, 3, 4, 5, 6, 7\n", "The first line holds 7 sets; a game has at most 6.",
       "Import File Error"},
      {"1/5/94 1 2, 3\n1/8/94 4 5\n", "  Line = 2\n\nThe line does not hold the 2 sets of the first line.",
       "Data Error in Import File"},
      {"1/5/94 1 2, 3\n1/8/94 4 5, 6, 7\n",
       "  Line = 2\n\nThe line does not hold the 2 sets of the first line.", "Data Error in Import File"},
      {"1/5/94 1 2, 3\n1/8/94 4 5 6, 7\n",
       "  Line = 2\n\nSet 1 holds 3 numbers; on the first line it holds 2.", "Data Error in Import File"},
      {"1/5/94 1 2 , 3\n1/8/94 4 5, \n", "  Line = 2\n\nSet 2 holds no numbers.",
       "Data Error in Import File"},
      {"1/5/94 1 256\n", "  Line = 1\n\nThe number 256 is not between 0 and 255.",
       "Data Error in Import File"},
      {"1/5/94 1 -3\n", "  Line = 1\n\nThe number -3 is not between 0 and 255.", "Data Error in Import File"},
      {"1/5/94 1 2 - 3\n", "  Line = 1\n\nThe numbers of the line cannot be read.",
       "Data Error in Import File"},
      {"1/5/94 1\n13/5/94 2\n", "  Line = 2", "Data Error in Import File"},
      {"1/32/94 1\n", "  Line = 1", "Data Error in Import File"},
      {"1/5\n", "  Line = 1", "Data Error in Import File"},
      {"1/5/94 1\n1//94 2\n", "  Line = 2", "Data Error in Import File"},
      {"\r\n\r\n", "The file holds no draws.", "Import File Error"},
      {"", "The file holds no draws.", "Import File Error"},
  };
  for (const Case &c : cases)
    expectRefused(importGameText(c.text, "x.asc"), c.message, c.title);
}

TEST(GameTextImport, FileNameOfTheImportedGame) {
  EXPECT_EQ(zeblo::importedGameFileName("/data/draws/lotto.asc"), "lotto.ZEB");
  EXPECT_EQ(zeblo::importedGameFileName("draws"), "draws.ZEB");
  // The name is cut at its first dot, and the dot in the folder plays no part.
  EXPECT_EQ(zeblo::importedGameFileName("/a.b/draws.x.y"), "draws.ZEB");
  // The limit of 32 characters includes the extension, so forty letters leave no room for .ZEB.
  EXPECT_EQ(zeblo::importedGameFileName("/a/" + std::string(40, 'n') + ".asc"), std::string(32, 'n'));
}

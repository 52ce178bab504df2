/*
 * Pins the wording of describeCycles and checks that cycleHeading returns the start of that same
 * text. The helper fills the lengths by hand, so the wording is tested apart from any game data or
 * counting. Whole strings are compared, so a changed comma, plural or word order fails.
 */
#include "statistics/core/CycleDescription.h"

#include <gtest/gtest.h>

using namespace zeblo;

namespace {

CycleLengths cycles(std::initializer_list<uint32_t> lengths, bool startsWithAppearance) {
  CycleLengths c;
  unsigned i = 0;
  for (uint32_t length : lengths)
    c.length[i++] = length;
  // lastIndex is the position of the last length, not a count: {7, 12, 11} gives 2. An empty list
  // would make i - 1 wrap, so the cases without draws pass CycleLengths{} instead.
  c.lastIndex = i - 1;
  c.startsWithAppearance = startsWithAppearance;
  return c;
}

} // namespace

TEST(CycleDescription, SaysTheGraphTheValueTheDrawsAndEveryLength) {
  EXPECT_EQ(describeCycles("Draw Number Cycle", "number", 9, 1, 30, cycles({7, 12, 11}, true)),
            "Draw Number Cycle of number 9, draws 1 to 30: 3 cycles of 7, 12 and 11 draws; "
            "it came out in the first draw");
  EXPECT_EQ(describeCycles("Hot Ranking Cycle", "hot rank", 3, 2, 30, cycles({6, 12, 11}, false)),
            "Hot Ranking Cycle of hot rank 3, draws 2 to 30: 3 cycles of 6, 12 and 11 draws");
  // A count of one takes the singular for both nouns, while the range still reads 1 to 1.
  EXPECT_EQ(describeCycles("Draw Number Cycle", "number", 9, 1, 1, cycles({1}, true)),
            "Draw Number Cycle of number 9, draws 1 to 1: 1 cycle of 1 draw; it came out in the first draw");
  EXPECT_EQ(describeCycles("Draw Number Cycle", "number", 9, 1, 60, cycles({60}, false)),
            "Draw Number Cycle of number 9, draws 1 to 60: 1 cycle of 60 draws");
}

TEST(CycleDescription, NothingToShowWithoutDraws) {
  // A last draw below the first, or a first draw of 0, leaves the range out of the text.
  EXPECT_EQ(describeCycles("Cold Ranking Cycle", "cold rank", 4, 1, 0, CycleLengths{}),
            "Cold Ranking Cycle of cold rank 4: no draws to show");
  EXPECT_EQ(describeCycles("Draw Number Cycle", "number", 4, 0, 10, CycleLengths{}),
            "Draw Number Cycle of number 4: no draws to show");
}

// The caption of a saved graph is the description's beginning: the graph, the value and the
// draws, without the lengths.
TEST(CycleDescription, TheHeadingSaysTheGraphTheValueAndTheDraws) {
  struct Case {
    const char *title, *kind;
    unsigned value, first, last;
    CycleLengths lengths;
    const char *heading;
  };
  const Case cases[] = {
      {"Draw Number Cycle", "number", 17, 61, 100, cycles({7, 12, 21}, true),
       "Draw Number Cycle of number 17, draws 61 to 100"},
      {"Cold Ranking Cycle", "cold rank", 2, 11, 159, cycles({60, 89}, false),
       "Cold Ranking Cycle of cold rank 2, draws 11 to 159"},
      {"Hot Ranking Cycle", "hot rank", 4, 1, 0, CycleLengths{}, "Hot Ranking Cycle of hot rank 4"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(cycleHeading(c.title, c.kind, c.value, c.first, c.last, c.lengths), c.heading);
    // rfind from position 0 can match only at the start, so a result of 0 means the heading is a
    // prefix.
    EXPECT_EQ(describeCycles(c.title, c.kind, c.value, c.first, c.last, c.lengths).rfind(c.heading, 0), 0u);
  }
}

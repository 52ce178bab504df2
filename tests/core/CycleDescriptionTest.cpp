#include "statistics/core/CycleDescription.h"

#include <gtest/gtest.h>

using namespace zeblo;

namespace {

CycleLengths cycles(std::initializer_list<uint32_t> lengths, bool startsWithAppearance) {
  CycleLengths c;
  unsigned i = 0;
  for (uint32_t length : lengths)
    c.length[i++] = length;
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
  EXPECT_EQ(describeCycles("Draw Number Cycle", "number", 9, 1, 1, cycles({1}, true)),
            "Draw Number Cycle of number 9, draws 1 to 1: 1 cycle of 1 draw; it came out in the first draw");
  EXPECT_EQ(describeCycles("Draw Number Cycle", "number", 9, 1, 60, cycles({60}, false)),
            "Draw Number Cycle of number 9, draws 1 to 60: 1 cycle of 60 draws");
}

TEST(CycleDescription, NothingToShowWithoutDraws) {
  EXPECT_EQ(describeCycles("Cold Ranking Cycle", "cold rank", 4, 1, 0, CycleLengths{}),
            "Cold Ranking Cycle of cold rank 4: no draws to show");
  EXPECT_EQ(describeCycles("Draw Number Cycle", "number", 4, 0, 10, CycleLengths{}),
            "Draw Number Cycle of number 4: no draws to show");
}

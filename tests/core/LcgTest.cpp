#include "engine/Lcg.h"

#include <gtest/gtest.h>

TEST(Lcg, FollowsTheClassicSequence) {
  // The first values from seed 1 of the classic rand() formula.
  zeblo::Lcg lcg;
  lcg.seed(1);
  EXPECT_EQ(lcg.next(), 16838);
  EXPECT_EQ(lcg.next(), 5758);
  EXPECT_EQ(lcg.next(), 10113);
}

TEST(Lcg, SameSeedSameRun) {
  zeblo::Lcg a, b;
  a.seed(123456789u);
  b.seed(123456789u);
  for (int i = 0; i < 1000; ++i) {
    int v = a.next();
    ASSERT_EQ(v, b.next());
    ASSERT_LE(v, zeblo::Lcg::kMax);
  }
}

/*
 * After two locks, the first unlock returns true and the second false, as without any.
 */
#include "shell/core/GameEditingLock.h"

#include <gtest/gtest.h>

using namespace zeblo;

TEST(GameEditingLock, CountsAndNeverGoesBelowZero) {
  GameEditingLock lock;
  EXPECT_FALSE(lock.unlock());
  EXPECT_TRUE(lock.lock());
  EXPECT_TRUE(lock.lock());
  EXPECT_TRUE(lock.unlock());
  EXPECT_FALSE(lock.unlock());
}

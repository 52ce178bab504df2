/*
 * Checks formatting into new and existing strings, with text of 600 characters.
 */
#include "base/FormattedText.h"

#include <gtest/gtest.h>

using namespace zeblo;

TEST(FormattedText, GrowsToTheWholeTextWithoutCuttingIt) {
  const std::string name(600, 'N');
  EXPECT_EQ(formatText("  Line = %u, %s.", 7u, name.c_str()), "  Line = 7, " + name + ".");
  std::string text = "head ";
  appendFormatted(text, "%s|%d", name.c_str(), -3);
  EXPECT_EQ(text, "head " + name + "|-3");
  appendFormatted(text, "%s", "");
  // 5 for "head ", 600 for the name, 3 for "|-3"; the empty string adds nothing.
  EXPECT_EQ(text.size(), 5u + 600u + 3u);
  EXPECT_EQ(formatText("%s", ""), "");
}

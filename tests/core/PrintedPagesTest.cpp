#include "textio/core/PrintedPages.h"

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;
using Pages = std::vector<Lines>;

namespace {

Pages rowsOf(const std::vector<zeblo::PrintedPage> &pages) {
  Pages rows;
  for (const zeblo::PrintedPage &page : pages)
    rows.push_back(page.rows);
  return rows;
}

} // namespace

TEST(PrintedPages, ReportTextBecomesLines) {
  struct Case {
    std::string text;
    Lines lines;
  };
  const Case cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\n\rb\n\r", {"a", "b"}}, // the statistics reports end lines with LF CR
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\nb\x1A"
       "after",
       {"a", "b"}},
      {"1\t2\tx\n", {"1       2       x"}},
      {"\xE9\tx", {"\xE9       x"}}, // an accented Latin-1 letter takes one column
      {"a\x07"
       "b",
       {"ab"}},
      {"", {}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(zeblo::reportLines(c.text), c.lines) << c.text;
}

TEST(PrintedPages, LinesBreakAcrossPagesWhole) {
  struct Case {
    const char *what;
    Lines lines;
    zeblo::PageFormat format;
    Pages pages;
  };
  const Case cases[] = {
      {"fits on one page", {"1", "2"}, {10, 3}, {{"1", "2"}}},
      {"full pages", {"1", "2", "3", "4", "5"}, {10, 2}, {{"1", "2"}, {"3", "4"}, {"5"}}},
      {"a long line is wrapped", {"abcdefg"}, {3, 5}, {{"abc", "def", "g"}}},
      {"a wrapped line moves to the next page whole",
       {"1", "2", "abcdef", "3"},
       {3, 3},
       {{"1", "2"}, {"abc", "def", "3"}}},
      {"a line longer than a page fills pages", {"abcdefg"}, {2, 2}, {{"ab", "cd"}, {"ef", "g"}}},
      {"no wrapping at 0 columns", {"abcdefg"}, {0, 2}, {{"abcdefg"}}},
      {"an empty report has one page", {}, {10, 3}, {{}}},
      {"no room counts as one line", {"1", "2"}, {10, 0}, {{"1"}, {"2"}}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(rowsOf(zeblo::layOutPages(c.lines, c.format)), c.pages) << c.what;
}

TEST(PrintedPages, FooterAndWidth) {
  EXPECT_EQ(zeblo::pageNumberText(2, 5), "Page 2 of 5");
  EXPECT_EQ(zeblo::widestLine({"ab", "abc", ""}), 3u);
  EXPECT_EQ(zeblo::widestLine({}), 0u);
}

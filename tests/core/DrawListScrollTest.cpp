/*
 * Checks the scroll position of a list of draws without any window. afterRebuild sets the line
 * count and line width and shows the last page; scroll then moves the first line or column by one
 * step and returns whether it moved, and clampForPaint pulls the top line back when it lies past
 * the last full page. Lines and columns count from 1, and both axes go through the rule in
 * scrolledFirst.
 */
#include "shell/core/DrawListScroll.h"

#include <gtest/gtest.h>

using namespace zeblo;

TEST(DrawListScroll, RebuildShowsTheLastDraws) {
  DrawListScroll scroll;
  scroll.afterRebuild(100, 20, 6);
  // The last full page starts at 100 - 20 + 1 = 81. With 7 lines the same sum gives -12, which is
  // raised to 1.
  EXPECT_EQ(scroll.topLine, 81);
  EXPECT_EQ(scroll.lineWidth, 40);
  scroll.afterRebuild(7, 20, 7);
  EXPECT_EQ(scroll.topLine, 1);
}

TEST(DrawListScroll, PageDownLandsOnTheLastFullPage) {
  DrawListScroll scroll;
  scroll.afterRebuild(100, 20, 6);
  scroll.topLine = 1;
  EXPECT_TRUE(scroll.scroll(ScrollAxis::Lines, ScrollStep::PageForward, 20));
  EXPECT_EQ(scroll.topLine, 21);
  scroll.topLine = 70;
  EXPECT_TRUE(scroll.scroll(ScrollAxis::Lines, ScrollStep::PageForward, 20));
  // 70 + 20 would be 90, but the page stops at 81 so that no blank lines show below draw 100.
  EXPECT_EQ(scroll.topLine, 81);
  // At the last page nothing moves, and false tells the caller so.
  EXPECT_FALSE(scroll.scroll(ScrollAxis::Lines, ScrollStep::PageForward, 20));
  EXPECT_FALSE(scroll.scroll(ScrollAxis::Lines, ScrollStep::Forward, 20));
  EXPECT_TRUE(scroll.scroll(ScrollAxis::Lines, ScrollStep::PageBack, 20));
  EXPECT_EQ(scroll.topLine, 61);
  scroll.topLine = 5;
  EXPECT_TRUE(scroll.scroll(ScrollAxis::Lines, ScrollStep::PageBack, 20));
  EXPECT_EQ(scroll.topLine, 1);
  EXPECT_FALSE(scroll.scroll(ScrollAxis::Lines, ScrollStep::Back, 20));
}

TEST(DrawListScroll, PaintPullsBackButNeverBelowOne) {
  DrawListScroll scroll;
  scroll.afterRebuild(100, 20, 6);
  scroll.topLine = 95;
  scroll.clampForPaint(20);
  EXPECT_EQ(scroll.topLine, 81);
  scroll.afterRebuild(5, 20, 6);
  scroll.topLine = 3;
  scroll.clampForPaint(20);
  EXPECT_EQ(scroll.topLine, 1);
}

TEST(DrawListScroll, ColumnsStopAtTheLineEnd) {
  DrawListScroll scroll;
  scroll.afterRebuild(10, 20, 6); // lineWidth 40
  EXPECT_TRUE(scroll.scroll(ScrollAxis::Columns, ScrollStep::Forward, 30));
  EXPECT_EQ(scroll.firstColumn, 2);
  EXPECT_TRUE(scroll.scroll(ScrollAxis::Columns, ScrollStep::PageForward, 30));
  // 2 + 30 is past the limit: with 40 columns and 30 visible the last first column is 40 - 30 + 1
  // = 11.
  EXPECT_EQ(scroll.firstColumn, 11);
  EXPECT_FALSE(scroll.scroll(ScrollAxis::Columns, ScrollStep::Forward, 30));
  EXPECT_TRUE(scroll.scroll(ScrollAxis::Columns, ScrollStep::PageBack, 30));
  EXPECT_EQ(scroll.firstColumn, 1);
  EXPECT_TRUE(scroll.scroll(ScrollAxis::Columns, ScrollStep::Track, 30, 5));
  EXPECT_EQ(scroll.firstColumn, 5);
}

TEST(DrawListScroll, OneStepRuleForLinesAndColumns) {
  struct Case {
    ScrollStep step;
    int first, total, visible, position, expected;
  };
  // The same rule serves both axes: first, total and visible are lines or columns alike.
  const Case cases[] = {
      {ScrollStep::Back, 1, 100, 20, 0, 1},          {ScrollStep::Back, 2, 100, 20, 0, 1},
      {ScrollStep::Forward, 80, 100, 20, 0, 81},     {ScrollStep::Forward, 81, 100, 20, 0, 81},
      {ScrollStep::Forward, 1, 5, 20, 0, 1},         {ScrollStep::PageBack, 1, 100, 20, 0, 1},
      {ScrollStep::PageBack, 15, 100, 20, 0, 1},     {ScrollStep::PageBack, 61, 100, 20, 0, 41},
      {ScrollStep::PageForward, 1, 100, 20, 0, 21},  {ScrollStep::PageForward, 70, 100, 20, 0, 81},
      {ScrollStep::PageForward, 81, 100, 20, 0, 81}, {ScrollStep::PageForward, 1, 5, 20, 0, 1},
      {ScrollStep::PageForward, 1, 40, 30, 0, 11},   {ScrollStep::Track, 50, 100, 20, 0, 1},
      {ScrollStep::Track, 50, 100, 20, 7, 7},        {ScrollStep::Track, 50, 100, 20, 300, 100},
      {ScrollStep::Track, 1, 0, 20, 9, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.step) << " from " << c.first << " of " << c.total);
    EXPECT_EQ(scrolledFirst(c.first, c.total, c.visible, c.step, c.position), c.expected);
    // The fields are top line, first column, line count and line width, so the case goes into the
    // line fields here and into the column fields below.
    DrawListScroll lines{c.first, 1, c.total, 82};
    EXPECT_EQ(lines.scroll(ScrollAxis::Lines, c.step, c.visible, c.position), c.expected != c.first);
    EXPECT_EQ(lines.topLine, c.expected);
    DrawListScroll columns{1, c.first, 100, c.total};
    EXPECT_EQ(columns.scroll(ScrollAxis::Columns, c.step, c.visible, c.position), c.expected != c.first);
    EXPECT_EQ(columns.firstColumn, c.expected);
  }
  DrawListScroll none; // no game shown: nothing scrolls
  EXPECT_FALSE(none.scroll(ScrollAxis::Lines, ScrollStep::Track, 20, 5));
  EXPECT_EQ(none.topLine, 0);
}

TEST(DrawListScroll, CellWidthsAndCharWidth) {
  auto widths = drawListCellWidths(9);
  EXPECT_EQ(widths[14], 9);
  EXPECT_EQ(widths[15], 18);
  EXPECT_EQ(widths[16], 9);
  // The second argument widens the character: 16 adds 4 to a width of 7, while 8 adds nothing to a
  // width of 8; both get 2 more.
  EXPECT_EQ(drawListCharWidth(7, 16), 7 + 4 + 2);
  EXPECT_EQ(drawListCharWidth(8, 8), 10);
}

TEST(DrawListScroll, FitShowsWholeLines) {
  FitInput in;
  in.frame = {20, 100, 553, 300};
  in.previous = in.frame;
  in.frameExtraHeight = 60;
  in.clientHeight = 240;
  in.lineCount = 100;
  in.lineHeight = 15;
  // 178 / 15 leaves 13 pixels over, which the fitted frame gives up; the strip and the 60 extra
  // pixels are added back to the 165 of the lines.
  FrameRect fitted = fitFrameToWholeLines(in);
  // 178 pixels of list area hold 11 whole lines.
  EXPECT_EQ(fitted.height, 11 * 15 + kTopStripHeight + 60);
  EXPECT_EQ(fitted.y, 100);
  in.lineCount = 3;
  // Three lines need less than the 11 that fit, so the frame shrinks to the lines there are.
  EXPECT_EQ(fitFrameToWholeLines(in).height, 3 * 15 + kTopStripHeight + 60);
}

// The scroll state of the GameBox's draw list and its rules, in lines and columns. The window
// turns the results into scrolling and painting.
#pragma once

#include <array>

namespace zeblo {

constexpr int kTopStripHeight = 62;
constexpr int kDrawListCells = 97;

enum class ScrollAxis { Lines, Columns };
enum class ScrollStep { Back, Forward, PageBack, PageForward, Track };

// One step on one axis: first is the 1-based first visible line (column), total the lines
// (columns) there are, visible how many fit. A line step stops at either end; a page moves by
// visible but never past the first or the last full page; Track goes to the 1-based position,
// kept within 1 .. total. Returns the new first.
int scrolledFirst(int first, int total, int visible, ScrollStep step, int position = 0);

struct DrawListScroll {
  int topLine = 0;     // 1-based number of the first visible line; 0 when no game is shown
  int firstColumn = 0; // 1-based first visible column
  int lineCount = 0;
  int lineWidth = 82; // in columns

  // Scrolls the lines or the columns (nothing while that axis is not shown); true when it moved.
  bool scroll(ScrollAxis axis, ScrollStep step, int visible, int position = 0);

  // Before painting: pull topLine back so that the last page is full, never below 1.
  void clampForPaint(int visible);
  // After a rebuild of the list: the last draws are visible.
  void afterRebuild(int drawCount, int visible, int totalPicks);
  // The last line on the last visible line (the first line when all fit).
  void showLastLines(int visible);
};

// Cell widths of the 97 columns of a line: all charWidth, except the 16th (between the date
// and the numbers), which is twice as wide.
std::array<int, kDrawListCells> drawListCellWidths(int charWidth);

// The character cell width of the draw list from the font's metrics.
int drawListCharWidth(int averageCharWidth, int emIncrement);

// The frame geometry that shows whole lines, in desktop coordinates (origin bottom left).
struct FrameRect {
  int x = 0, y = 0, width = 0, height = 0;
};
struct FitInput {
  FrameRect frame;          // the frame now
  FrameRect previous;       // the frame's last recorded position
  int clientHeight = 0;     // the client height now
  int frameExtraHeight = 0; // frame height minus client height (title, menu, borders, scroll bar)
  int lineCount = 0;
  int lineHeight = 15;
};
FrameRect fitFrameToWholeLines(const FitInput &input);

} // namespace zeblo

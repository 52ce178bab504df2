/*
 * Turns scroll steps and size changes into a new first line, first column or frame. scrolledFirst
 * holds the arithmetic for both axes, and DrawListScroll applies it to its own fields. A rebuild
 * sets the counts and jumps to the end; clampForPaint corrects topLine when the count or the
 * window no longer fits it. fitFrameToWholeLines keeps no state and works from its input.
 */
#include "shell/core/DrawListScroll.h"

#include <algorithm>
#include <cstdlib>

namespace zeblo {

int scrolledFirst(int first, int total, int visible, ScrollStep step, int position) {
  switch (step) {
  case ScrollStep::Back:
    return first < 2 ? first : first - 1;
  case ScrollStep::Forward:
    return total < first + visible ? first : first + 1;
  case ScrollStep::PageBack:
    return first <= 1 ? first : std::max(1, first - visible);
  case ScrollStep::PageForward:
    if (total < first + visible)
      return first;
    // Near the end the last full page is shown: with 100 lines and 20 visible, 70 goes to 81,
    // while 50 goes to 70.
    return total < first + 2 * visible ? total - visible + 1 : first + visible;
  case ScrollStep::Track:
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs when total is 0.
    return std::clamp(position, 1, std::max(1, total));
  }
  return first;
}

bool DrawListScroll::scroll(ScrollAxis axis, ScrollStep step, int visible, int position) {
  int &first = axis == ScrollAxis::Lines ? topLine : firstColumn;
  if (first <= 0)
    return false;
  const int before = first;
  first = scrolledFirst(first, axis == ScrollAxis::Lines ? lineCount : lineWidth, visible, step, position);
  return first != before;
}

void DrawListScroll::clampForPaint(int visible) {
  if (topLine <= 0)
    return;
  if (lineCount < topLine + visible - 1)
    topLine = lineCount - visible + 1;
  // Fewer lines than fit make the subtraction give 0 or less.
  topLine = std::max(1, topLine);
}

void DrawListScroll::afterRebuild(int drawCount, int visible, int totalPicks) {
  firstColumn = 1;
  lineCount = drawCount;
  // Reads lineCount, so it must follow the assignment.
  showLastLines(visible);
  lineWidth = 3 * totalPicks + 22;
}

void DrawListScroll::showLastLines(int visible) {
  topLine = lineCount < visible ? 1 : lineCount - visible + 1;
}

std::array<int, kDrawListCells> drawListCellWidths(int charWidth) {
  std::array<int, kDrawListCells> widths;
  widths.fill(charWidth);
  widths[15] = 2 * charWidth;
  return widths;
}

int drawListCharWidth(int averageCharWidth, int emIncrement) {
  int width = averageCharWidth;
  if (emIncrement > averageCharWidth)
    width += emIncrement / 4;
  return width + 2;
}

FrameRect fitFrameToWholeLines(const FitInput &in) {
  const int lineHeight = std::max(1, in.lineHeight);
  int area = std::max(0, in.clientHeight - kTopStripHeight);
  int shown = std::min(in.lineCount * lineHeight, area);
  // Height beyond the last whole line; 0 when every line fits.
  int rest = shown % lineHeight;

  FrameRect fitted = in.frame;
  int clientHeight = (shown - rest) + kTopStripHeight;
  // The client keeps its bottom edge: the frame's bottom stays, its height follows the client.
  fitted.height = clientHeight + in.frameExtraHeight;

  const FrameRect &p = in.previous;
  int bottom = in.frame.y;
  if (p.height == in.frame.height) {
    if (bottom > p.y && bottom - p.y < lineHeight)
      fitted.height += lineHeight;
  } else if (std::abs(p.height - in.frame.height) > lineHeight) {
    if (in.frame.height > p.height) {
      // Growth rounds up: when the lines fill the area, the bottom drops so that the top stays
      // while a line is added.
      fitted.height += lineHeight;
      fitted.y = bottom + rest - lineHeight;
    } else {
      fitted.y = bottom + rest;
    }
  } else if (p.height > in.frame.height) {
    fitted.y = bottom + rest;
  } else {
    fitted.height += lineHeight;
    fitted.y = bottom + rest - lineHeight;
  }
  return fitted;
}

} // namespace zeblo

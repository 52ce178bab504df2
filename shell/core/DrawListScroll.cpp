#include "shell/core/DrawListScroll.h"

#include <algorithm>
#include <cstdlib>

namespace zeblo {

int DrawListScroll::lineUp() {
  if (topLine < 2)
    return 0;
  --topLine;
  return -1;
}

int DrawListScroll::lineDown(int visible) {
  if (topLine + visible - 1 >= lineCount)
    return 0;
  ++topLine;
  return 1;
}

bool DrawListScroll::pageUp(int visible) {
  // The scroll bar's range starts at 1, so "position not 0" means any line is shown.
  if (topLine <= 1)
    return false;
  topLine = std::max(1, topLine - visible);
  return true;
}

bool DrawListScroll::pageDown(int visible) {
  if (topLine + visible - 1 >= lineCount)
    return false;
  if (lineCount < topLine + 2 * visible)
    topLine = lineCount - visible + 1;
  else
    topLine += visible;
  return true;
}

int DrawListScroll::trackVertical(int position) {
  int moved = position - topLine;
  topLine = position;
  return moved;
}

int DrawListScroll::columnLeft() {
  if (firstColumn < 2)
    return 0;
  --firstColumn;
  return -1;
}

int DrawListScroll::columnRight(int visible) {
  if (lineWidth < visible + firstColumn)
    return 0;
  ++firstColumn;
  return 1;
}

bool DrawListScroll::pageLeft(int visible) {
  if (firstColumn <= 1)
    return false;
  firstColumn = std::max(1, firstColumn - visible);
  return true;
}

bool DrawListScroll::pageRight(int visible) {
  if (lineWidth < visible + firstColumn - 1)
    return false;
  if (lineWidth < firstColumn + 2 * visible)
    firstColumn = lineWidth - visible + 1;
  else
    firstColumn += visible;
  return true;
}

int DrawListScroll::trackHorizontal(int position) {
  int moved = position + 1 - firstColumn;
  firstColumn = position + 1;
  return moved;
}

void DrawListScroll::clampForPaint(int visible) {
  if (topLine <= 0)
    return;
  if (lineCount < topLine + visible - 1)
    topLine = lineCount - visible + 1;
  topLine = std::max(1, topLine);
}

void DrawListScroll::afterRebuild(int drawCount, int visible, int totalPicks) {
  firstColumn = 1;
  lineCount = drawCount;
  topLine = drawCount < visible ? 1 : drawCount - visible + 1;
  lineWidth = 3 * totalPicks + 22;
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

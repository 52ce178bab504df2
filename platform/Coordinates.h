// The application's coordinates: origin at the bottom left, y growing upwards, for the desktop,
// windows and controls alike. Qt's origin is the top left; these convert at the boundary.
#pragma once

#include <QRect>

namespace zeblo::platform {

// A rectangle in bottom-left coordinates: (x, y) is its lower-left corner.
struct BottomLeftRect {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  bool operator==(const BottomLeftRect &) const = default;
};

// containerHeight is the height of what the coordinates are relative to (the screen for
// windows, the parent's client area for controls).
inline QRect toQtRect(const BottomLeftRect &r, int containerHeight) {
  return QRect(r.x, containerHeight - r.y - r.cy, r.cx, r.cy);
}
inline BottomLeftRect fromQtRect(const QRect &r, int containerHeight) {
  return BottomLeftRect{r.x(), containerHeight - r.y() - r.height(), r.width(), r.height()};
}

} // namespace zeblo::platform

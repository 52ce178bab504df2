// The decoration (title bar and borders) the window manager puts around a top-level window, and
// the frame rectangle it makes with the client. Under X11 the decoration is known only once the
// window is on the screen; until then the one last seen on any window stands in for it.
#pragma once

#include <QMargins>
#include <QRect>
#include <optional>

class QWidget;

namespace zeblo::platform {

// The window's decoration when the window system reports one or the window is on the screen
// (exposed), else nullopt.
std::optional<QMargins> knownDecoration(const QWidget *window);
// The known decoration, else the one last seen on any window (none before the first).
QMargins decorationOf(const QWidget *window);
// The frame in Qt's desktop coordinates: the client's rectangle grown by decorationOf.
QRect frameRectOf(const QWidget *window);
// The narrowest frame whose title bar shows the window's whole title: the title in a bold face
// of the window's font, plus six title-bar heights for the window icon, the minimize, maximize
// and close buttons, and the gaps and margins between them (as a window manager's theme draws
// them: about two more).
int frameWidthForTitle(const QWidget *window);

// Test hook: while an instance lives, every window has this decoration instead of the one the
// window system reports, known (as under X11) only once the window is on the screen.
class DecorationOverride {
public:
  explicit DecorationOverride(QMargins margins);
  ~DecorationOverride();
  DecorationOverride(const DecorationOverride &) = delete;
  DecorationOverride &operator=(const DecorationOverride &) = delete;

  QMargins margins;

private:
  DecorationOverride *previous_;
};

} // namespace zeblo::platform

#include "platform/WindowPosition.h"

#include "platform/Profile.h"

#include <QWidget>
#include <QWindow>
#include <bit>
#include <cstring>

namespace zeblo::platform {

// The record is stored little-endian, which is the layout in memory on the machines we build for.
static_assert(std::endian::native == std::endian::little);

QByteArray toBytes(const WindowPositionRecord &record) {
  return QByteArray(reinterpret_cast<const char *>(&record), sizeof record);
}

std::optional<WindowPositionRecord> windowPositionFromBytes(const QByteArray &bytes) {
  if (bytes.size() != qsizetype(sizeof(WindowPositionRecord)))
    return std::nullopt;
  WindowPositionRecord record;
  std::memcpy(&record, bytes.constData(), sizeof record);
  return record;
}

WindowPositionRecord queryWindowPosition(const QWidget *window, int screenHeight) {
  BottomLeftRect frame = fromQtRect(window->frameGeometry(), screenHeight);
  WindowPositionRecord record;
  record.flags = kSwpSize | kSwpMove | (window->isVisible() ? kSwpShow : kSwpHide);
  if (window->isMinimized())
    record.flags |= kSwpMinimize;
  if (window->isMaximized())
    record.flags |= kSwpMaximize;
  record.x = frame.x;
  record.y = frame.y;
  record.cx = frame.cx;
  record.cy = frame.cy;
  return record;
}

void placeWindow(QWidget *window, const WindowPositionRecord &record, int screenHeight) {
  QRect frame = toQtRect(BottomLeftRect{record.x, record.y, record.cx, record.cy}, screenHeight);
  // Qt sizes the client and moves the frame: take the decoration off the requested size.
  window->winId(); // the native window knows its frame margins
  QMargins margins = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
  QSize decoration(margins.left() + margins.right(), margins.top() + margins.bottom());
  window->resize(frame.size() - decoration);
  window->move(frame.topLeft());
  window->show();
  window->raise();
  window->activateWindow();
}

bool restoreWindowPosition(const Profile *profile, QWidget *window, const QString &key, int screenHeight) {
  if (!profile)
    return false;
  std::optional<QByteArray> bytes = profile->query(kWindowPositionApplication, key);
  std::optional<WindowPositionRecord> record = bytes ? windowPositionFromBytes(*bytes) : std::nullopt;
  if (!record)
    return false;
  placeWindow(window, *record, screenHeight);
  return true;
}

bool saveWindowPosition(Profile *profile, const QWidget *window, const QString &key, int screenHeight) {
  if (!profile)
    return false;
  WindowPositionRecord record = queryWindowPosition(window, screenHeight);
  if (record.flags & (kSwpMinimize | kSwpMaximize))
    return false;
  return profile->write(kWindowPositionApplication, key, toBytes(record));
}

} // namespace zeblo::platform

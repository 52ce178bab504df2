// The 36-byte window-position record stored in the profile for each window, and the rule by
// which windows restore and save their positions.
#pragma once

#include "platform/Coordinates.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace zeblo::platform {

class Profile;

// Flag bits of the record.
constexpr uint32_t kSwpSize = 0x0001;
constexpr uint32_t kSwpMove = 0x0002;
constexpr uint32_t kSwpZOrder = 0x0004;
constexpr uint32_t kSwpShow = 0x0008;
constexpr uint32_t kSwpHide = 0x0010;
constexpr uint32_t kSwpActivate = 0x0080;
constexpr uint32_t kSwpMinimize = 0x0400;
constexpr uint32_t kSwpMaximize = 0x0800;

// The frame's position in desktop coordinates (origin bottom left). Byte layout, little-endian:
// flags, cy, cx, y, x, insert-behind, window, two reserved words.
#pragma pack(push, 1)
struct WindowPositionRecord {
  uint32_t flags = 0;
  int32_t cy = 0;
  int32_t cx = 0;
  int32_t y = 0;
  int32_t x = 0;
  uint32_t insertBehind = 0;
  uint32_t window = 0;
  uint32_t reserved1 = 0;
  uint32_t reserved2 = 0;
  bool operator==(const WindowPositionRecord &) const = default;
};
#pragma pack(pop)
static_assert(sizeof(WindowPositionRecord) == 36);

QByteArray toBytes(const WindowPositionRecord &record);
// Anything but exactly 36 bytes is no record.
std::optional<WindowPositionRecord> windowPositionFromBytes(const QByteArray &bytes);

// The window's current frame position (its client grown by the decoration, frameRectOf), with
// the minimized and maximized flags (a full-screen window counts as maximized).
WindowPositionRecord queryWindowPosition(const QWidget *window, int screenHeight);
// Moves and sizes the frame to the record's x, y, cx, cy, then shows, raises and activates it.
// When the decoration is not known yet (X11 learns it once the window is mapped) the frame is
// set again, exactly, as soon as the window is on the screen.
void placeWindow(QWidget *window, const WindowPositionRecord &record, int screenHeight);
// While such a placement waits for the window to reach the screen, step is kept to run after it
// (true); otherwise nothing is kept (false). For work that measures the frame.
bool afterPlacement(QWidget *window, std::function<void()> step);

// Restores the position stored under key of application "PMZEBLOSWP": false (and nothing
// done) when there is none, so the window takes its own default.
bool restoreWindowPosition(const Profile *profile, QWidget *window, const QString &key, int screenHeight);
// Stores the window's position under key unless it is minimized or maximized (or there is no
// profile). True when stored.
bool saveWindowPosition(Profile *profile, const QWidget *window, const QString &key, int screenHeight);

inline const QString kWindowPositionApplication = QStringLiteral("PMZEBLOSWP");

} // namespace zeblo::platform

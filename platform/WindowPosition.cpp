#include "platform/WindowPosition.h"

#include "platform/FrameDecoration.h"
#include "platform/Profile.h"

#include <QWidget>
#include <QWindow>
#include <bit>
#include <cstring>
#include <functional>
#include <vector>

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
  BottomLeftRect frame = fromQtRect(frameRectOf(window), screenHeight);
  WindowPositionRecord record;
  record.flags = kSwpSize | kSwpMove | (window->isVisible() ? kSwpShow : kSwpHide);
  if (window->isMinimized())
    record.flags |= kSwpMinimize;
  if (window->isMaximized() || window->isFullScreen())
    record.flags |= kSwpMaximize;
  record.x = frame.x;
  record.y = frame.y;
  record.cx = frame.cx;
  record.cy = frame.cy;
  return record;
}

namespace {

// Sets the client so that the frame is exactly frame. Without a known decoration the frame's
// position goes through move (which places the frame where the window system can) and the
// size takes the decoration last seen. True when the decoration was known.
bool applyFrame(QWidget *window, const QRect &frame) {
  if (std::optional<QMargins> decoration = knownDecoration(window)) {
    window->setGeometry(frame.marginsRemoved(*decoration));
    return true;
  }
  QMargins guess = decorationOf(window);
  window->resize(frame.size().shrunkBy(guess));
  window->move(frame.topLeft());
  return false;
}

// Finishes a placement made while the decoration was not known: once the window is on the
// screen (and so its decoration known), the frame is set again, now exactly. A later placement
// takes the place of the one waiting.
class FrameSettler : public QObject {
public:
  static void watch(QWidget *window, const QRect &frame) {
    FrameSettler *settler = waiting(window);
    if (!settler)
      settler = new FrameSettler(window);
    settler->frame_ = frame;
  }
  // A placement that was exact at once: what waited runs after the present event.
  static void forget(QWidget *window) {
    if (FrameSettler *settler = waiting(window)) {
      settler->finish();
      QMetaObject::invokeMethod(
          window, [steps = std::move(settler->then_)] { runAll(steps); }, Qt::QueuedConnection);
    }
  }
  static bool then(QWidget *window, std::function<void()> step) {
    FrameSettler *settler = waiting(window);
    if (settler)
      settler->then_.push_back(std::move(step));
    return settler;
  }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Expose && !done_ && onScreen())
      QMetaObject::invokeMethod(this, &FrameSettler::settle, Qt::QueuedConnection);
    return false;
  }

private:
  explicit FrameSettler(QWidget *window) : QObject(window), window_(window) {
    setObjectName(QLatin1String(kName));
    window->windowHandle()->installEventFilter(this); // the window is shown: it has its handle
  }

  static FrameSettler *waiting(QWidget *window) {
    for (auto *settler :
         window->findChildren<FrameSettler *>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
      if (!settler->done_)
        return settler;
    return nullptr;
  }

  bool onScreen() const { return window_->windowHandle() && window_->windowHandle()->isExposed(); }

  void finish() {
    done_ = true;
    deleteLater();
  }

  // Placing the window may make its owner place it again (and so call watch or forget): this
  // settler is finished before.
  void settle() {
    if (done_ || !onScreen())
      return;
    finish();
    if (!(window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        frameRectOf(window_) != frame_)
      applyFrame(window_, frame_);
    runAll(then_);
  }

  static void runAll(const std::vector<std::function<void()>> &steps) {
    for (const auto &step : steps)
      step();
  }

  static constexpr const char *kName = "zebloFrameSettler";
  QWidget *window_;
  QRect frame_;
  bool done_ = false;
  std::vector<std::function<void()>> then_;
};

} // namespace

void placeWindow(QWidget *window, const WindowPositionRecord &record, int screenHeight) {
  QRect frame = toQtRect(BottomLeftRect{record.x, record.y, record.cx, record.cy}, screenHeight);
  bool exact = applyFrame(window, frame);
  window->show();
  window->raise();
  window->activateWindow();
  if (exact)
    FrameSettler::forget(window);
  else
    FrameSettler::watch(window, frame);
}

bool afterPlacement(QWidget *window, std::function<void()> step) {
  return FrameSettler::then(window, std::move(step));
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

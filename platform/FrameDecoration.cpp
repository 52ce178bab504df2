/*
 * Works out what the window manager adds around a window, from the active test override or else
 * from Qt. Each successful knownDecoration call stores its margins in lastSeen, which decorationOf
 * falls back on; frame rectangle and title width build on that.
 */
#include "platform/FrameDecoration.h"

#include <QFontMetrics>
#include <QWidget>
#include <QWindow>

namespace zeblo::platform {

namespace {
DecorationOverride *activeOverride = nullptr;
QMargins lastSeen;
} // namespace

std::optional<QMargins> knownDecoration(const QWidget *window) {
  const QWindow *handle = window->windowHandle();
  if (!handle)
    return std::nullopt;
  QMargins margins = activeOverride ? activeOverride->margins : handle->frameMargins();
  // Margins the window system reports are known; none reported is known only on the screen.
  if (!handle->isExposed() && (activeOverride || margins.isNull()))
    return std::nullopt;
  lastSeen = margins;
  return margins;
}

QMargins decorationOf(const QWidget *window) { return knownDecoration(window).value_or(lastSeen); }

QRect frameRectOf(const QWidget *window) { return window->geometry().marginsAdded(decorationOf(window)); }

int frameWidthForTitle(const QWidget *window) {
  QFont bold = window->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int top = decorationOf(window).top();
  // Without a top margin, a font 16 high gives 24, and a title 200 wide then needs 200 + 6 * 24 =
  // 344.
  const int titleBar = top > 0 ? top : metrics.height() + 8; // before any decoration was seen
  return metrics.horizontalAdvance(window->windowTitle()) + 6 * titleBar;
}

DecorationOverride::DecorationOverride(QMargins m) : margins(m), previous_(activeOverride) {
  activeOverride = this;
  // Margins seen before the override must not serve as its fallback.
  lastSeen = QMargins();
}

DecorationOverride::~DecorationOverride() {
  activeOverride = previous_;
  lastSeen = QMargins();
}

} // namespace zeblo::platform

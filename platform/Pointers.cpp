/*
 * Wraps Qt's cursors and screen size; WaitPointer pushes an override cursor and pops it when
 * destroyed, so nested ones keep the wait pointer until the outermost ends.
 */
#include "platform/Pointers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zeblo::platform {

QCursor arrowPointer() { return QCursor(Qt::ArrowCursor); }
QCursor waitPointer() { return QCursor(Qt::WaitCursor); }

void setPointer(QWidget *widget, const QCursor &pointer) { widget->setCursor(pointer); }

WaitPointer::WaitPointer() { QGuiApplication::setOverrideCursor(waitPointer()); }
WaitPointer::~WaitPointer() { QGuiApplication::restoreOverrideCursor(); }

QSize screenSize() {
  QScreen *screen = QGuiApplication::primaryScreen();
  // There may be no primary screen.
  return screen ? screen->size() : QSize(800, 600);
}

} // namespace zeblo::platform

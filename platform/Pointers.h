// The system arrow and wait pointers (pointers from libzeblo.so: ResourceModule::pointer), and
// the screen size.
#pragma once

#include <QCursor>
#include <QSize>

class QWidget;

namespace zeblo::platform {

QCursor arrowPointer();
QCursor waitPointer();
void setPointer(QWidget *widget, const QCursor &pointer);

// Shows the wait pointer over the whole program while it lives.
class WaitPointer {
public:
  WaitPointer();
  ~WaitPointer();
  WaitPointer(const WaitPointer &) = delete;
  WaitPointer &operator=(const WaitPointer &) = delete;
};

// The primary screen's size in pixels (800 x 600 when there is no screen).
QSize screenSize();

} // namespace zeblo::platform

/*
 * Joins a Qt main window to the Window entries: close, resize and move events, and the client's
 * paint events, become calls to acceptCloseEvent, onSize, onMove and onPaint. Menu items and
 * button descriptions are looked up in the window's own menu bar by command id. The frame id is
 * also kept as a dynamic property, through which frameIdOf finds it from a widget inside the
 * frame.
 */
#include "platform/FrameWindow.h"

#include "platform/Accessibility.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>

namespace zeblo::platform {

namespace {

class ClientArea : public QWidget {
public:
  // Mouse tracking delivers moves even while no button is pressed.
  ClientArea(Window *window, QWidget *parent) : QWidget(parent), window_(window) { setMouseTracking(true); }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    window_->onPaint(painter);
  }

private:
  Window *window_;
};

} // namespace

FrameWindow::FrameWindow(int frameId, QWidget *parent)
    : QMainWindow(parent), frameId_(frameId), client_(new ClientArea(this, this)) {
  setCentralWidget(client_);
  setProperty("zebloFrameId", frameId);
}

void FrameWindow::setMenu(const std::vector<MenuItem> &items) {
  menuBar()->clear();
  buildMenu(menuBar(), items, this);
}

void FrameWindow::setAccelerators(std::vector<Accelerator> entries) {
  // The first call deletes a null pointer, which does nothing.
  delete accelerators_;
  accelerators_ = new AcceleratorTable(this, std::move(entries), menuBar());
}

bool FrameWindow::enableMenuItem(int id, bool enabled) {
  return platform::enableMenuItem(menuBar(), id, enabled);
}

bool FrameWindow::isMenuItemEnabled(int id) const { return platform::isMenuItemEnabled(menuBar(), id); }

void FrameWindow::describeButton(QWidget *button, int command, const QString &description,
                                 const QString &fallbackName) const {
  platform::describeButton(button, menuBar(), command, description, fallbackName);
}

void FrameWindow::closeEvent(QCloseEvent *event) {
  if (acceptCloseEvent())
    event->accept();
  else
    event->ignore();
}

void FrameWindow::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  onSize(size());
}

void FrameWindow::moveEvent(QMoveEvent *event) {
  QMainWindow::moveEvent(event);
  onMove();
}

int frameIdOf(const QWidget *widget) {
  // An id of 0 reads the same as a missing property, so the walk goes on to the parent.
  for (const QWidget *w = widget; w; w = w->parentWidget())
    if (int id = w->property("zebloFrameId").toInt())
      return id;
  return 0;
}

} // namespace zeblo::platform

// A frame window: title bar, menu bar and accelerators from resource tables, and a client area
// whose painting goes to onPaint. Close requests, sizes and moves go to the Window entries.
#pragma once

#include "platform/Accelerators.h"
#include "platform/Menu.h"
#include "platform/Window.h"

#include <QMainWindow>

namespace zeblo::platform {

class FrameWindow : public QMainWindow, public Window {
  Q_OBJECT
public:
  // frameId: the id of the frame's resources and of its help-table entry.
  explicit FrameWindow(int frameId, QWidget *parent = nullptr);

  QWidget *widget() override { return this; }
  QWidget *client() const { return client_; }
  int frameId() const { return frameId_; }

  void setMenu(const std::vector<MenuItem> &items);
  void setAccelerators(std::vector<Accelerator> entries);
  // Menu items by id, in submenus too.
  bool enableMenuItem(int id, bool enabled);
  bool isMenuItemEnabled(int id) const;
  // Names an image button after its command's item in the menu bar and describes it with its
  // status-field or flyover text, for assistive technology (platform/Accessibility.h).
  void describeButton(QWidget *button, int command, const QString &description,
                      const QString &fallbackName = QString()) const;

protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void moveEvent(QMoveEvent *event) override;

private:
  int frameId_;
  QWidget *client_;
  AcceleratorTable *accelerators_ = nullptr;
};

// The frame id of the window that holds widget (0 when it is not in a FrameWindow).
int frameIdOf(const QWidget *widget);

} // namespace zeblo::platform

// What the four tool windows of the PlayBox share: a frame with its menu, accelerators, title
// and help, image buttons and controls placed from the bottom-left of a dark blue client, the
// flyover texts of their controls shown in the PlayBox, and their positions in the profile.
#pragma once

#include "platform/FrameWindow.h"
#include "playbox/core/Flyover.h"
#include "shell/ui/HelpSupport.h"

#include <QPoint>
#include <QString>
#include <vector>

class QToolButton;
class QLabel;

namespace zeblo::platform {
class SpinButton;
}

namespace zeblo::ui {

class PlayBox;

// Control ids of labels that show a flyover text of a different id (the spin buttons beside
// them share those ids and show none).
inline constexpr int kLabelIdBase = 10000;

class ToolWindow : public platform::FrameWindow {
  Q_OBJECT
public:
  // frameId: the help-table entry and the menu and accelerator tables (4 to 7).
  ToolWindow(PlayBox &playBox, int frameId, const QString &title, const char *profileKey);
  ~ToolWindow() override;

  PlayBox &playBox() { return playBox_; }
  QToolButton *imageButton(int id) const;
  // Places the window at its stored position or at the default (x, y from the bottom left of
  // the screen) with the given size; moves it down when its top would leave the screen.
  void place(int x, int y, int width, int height, bool keepOnScreen);
  static int spinHeight();
  // The height of a tool window's menu bar.
  static int menuHeight();
  // White text on the dark blue client (labels, check boxes, radio buttons).
  static void whiteText(QWidget *control);

  void onPaint(QPainter &painter) override;
  void onPointer(int id) override;
  void onMove() override;
  void onSize(const QSize &size) override;
  // F1 on a control without a help panel of its own shows what the window's Help button shows.
  bool onHelpSubitemNotFound(int id) override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // A control placed at x, y (its bottom-left corner, from the client's bottom left).
  template <class T> T *addControl(T *control, int id, int x, int y, int width, int height) {
    addPlaced(control, id, x, y, width, height);
    return control;
  }
  // An image button named after the menu item command and described by its flyover text.
  QToolButton *addImageButton(int id, int command, int x, int y, bool helpButton);
  // Describes the image buttons again with their flyover texts in this context.
  void describeImageButtons(const FlyoverContext &context);
  QLabel *addLabel(int flyoverId, const QString &text, int x, int y, int width, int height);
  platform::SpinButton *addSpin(int id, int x, int y, int width);
  void layoutControls();
  HelpSupport help_;

private:
  struct Placed {
    QWidget *control;
    QRect rect; // bottom-left origin
  };
  void addPlaced(QWidget *control, int id, int x, int y, int width, int height);

  PlayBox &playBox_;
  const char *profileKey_;
  bool placing_ = true;
  std::vector<Placed> placed_;
  std::vector<std::pair<QToolButton *, int>> imageButtons_; // with their commands
};

} // namespace zeblo::ui

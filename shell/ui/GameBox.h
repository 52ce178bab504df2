// "The GameBox", the main window: quick push buttons, banner and status field over the draw
// list of the current game (DrawListView), the menu bar and accelerators of every command,
// scrolling by keys and scroll bars, and fitting the frame to whole lines. The command bodies
// are in GameFileCommands.
#pragma once

#include "platform/FontDescription.h"
#include "platform/FrameWindow.h"
#include "platform/HeldNotice.h"
#include "platform/WindowPosition.h"
#include "shell/core/DrawListScroll.h"
#include "shell/core/GameBoxCommands.h"
#include "shell/ui/DrawListView.h"

#include <QFont>
#include <optional>

class QLabel;
class QLineEdit;
namespace zeblo::platform {
class ScrollBar;
}
class QToolButton;

class QWheelEvent;

namespace zeblo::ui {

class Program;

class GameBox : public platform::FrameWindow {
  Q_OBJECT
public:
  explicit GameBox(Program &program);
  ~GameBox() override;

  // Builds the buttons, banner, status field and scroll bars (after the frame is shown).
  void build();

  // Operations for the rest of the program.
  void rebuildDrawList();
  void fitFrameToWholeLines();
  // The status text of a command or button id ("Game File Saved" for the commands that wrote
  // the game file; it then stays for a second).
  void showStatusFor(int id);
  void setSavedNoticePending() { savedNoticePending_ = true; }
  // After Change: the list gives way to the background while the status says so.
  void showChangedGame();
  // The GameBox part of Close game: first line 0, background mode, game commands disabled.
  void enterNoGameState();
  void applyEditingLock(bool held);
  void updateTitle(const QString &base);
  // A font was dropped on the window (or chosen through the font dialog of the context menu).
  void fontDropped(const QFont &font);
  // Takes the stored font description (or the client's default font) as the list's font.
  void setListFont(const std::optional<platform::FontDescription> &description);
  void recordFramePosition();
  // Places the frame at its stored position or the default one, shows and activates it.
  void placeAtStartPosition();

  // What the window shows, for the program and its tests.
  const DrawListScroll &scrollState() const { return scroll_; }
  int lineHeight() const { return list_->lineHeight(); }
  int charWidth() const { return list_->charWidth(); }
  int visibleLines() const;
  int visibleColumns() const;
  QRect listArea() const; // in client coordinates
  bool backgroundMode() const { return list_->backgroundMode(); }
  QString statusText() const;
  int buttonPointerId() const { return status_.buttonPointerId(); }
  bool isButtonEnabled(int id) const;
  QToolButton *button(int id) const;
  platform::ScrollBar *verticalScrollBar() const { return vertical_; }
  platform::ScrollBar *horizontalScrollBar() const { return horizontal_; }
  QFont listFont() const { return list_->listFont(); }
  DrawListView *listView() const { return list_; }

  // Message entries.
  void onCommand(int id) override;
  void onPaint(QPainter &painter) override;
  void onSize(const QSize &size) override;
  void onMove() override;
  bool onClose() override;
  void onPointer(int id) override;
  void onScroll(int id, platform::ScrollCode code, int position) override;
  int keysHelpPanel() override { return 2940; }
  void onExtendedHelpUndefined() override;
  bool onHelpSubitemNotFound(int) override { return false; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void applyStates(const EnabledStates &states);
  void setStatusText(const QString &text);
  void clientMouseMoved();
  // Scrolls the draw list for the six scroll keys; false for any other key.
  bool keyPressed(int key);
  void wheelTurned(const QWheelEvent &wheel);
  void scrollAxis(ScrollAxis axis, platform::ScrollCode code, int position);
  void updateScrollBars();
  void placeVerticalScrollBar();
  // The list takes the list area left beside the vertical scroll bar; until the frame that a
  // rebuild fits has settled, the last draw stays on the last visible line.
  void placeList();
  // The frame's width when it has no stored position: its client holds the row of buttons.
  void fitDefaultWidth();
  void layoutChildren();
  void checkFrameAgainstScreen();
  void showFontDialog(const QPoint &globalPosition);
  int clientHeight() const;

  Program &program_;
  QList<QToolButton *> buttons_;
  QLabel *banner_ = nullptr;
  QLineEdit *status_field_ = nullptr;
  platform::ScrollBar *vertical_ = nullptr;
  platform::ScrollBar *horizontal_ = nullptr;
  DrawListView *list_;
  DrawListScroll &scroll_;
  StatusField status_;
  bool savedNoticePending_ = false;
  platform::HeldNotice savedNotice_; // "Game File Saved" stays a second
  bool layoutInProgress_ = false;
  bool firstRebuild_ = true;
  bool lastDrawsPending_ = false; // a rebuild's fit is settling: the last draws stay visible
  bool built_ = false;
  QPoint wheelRest_;             // angle turned towards the next whole step, per axis
  std::optional<QSize> fitSize_; // the size the last fit asked for, until it arrives
  platform::WindowPositionRecord recorded_;
};

} // namespace zeblo::ui

// The help manager: a help instance over the help library, associated with a frame. It shows
// panels by number in its help window (with index, general help, keys help and help for help),
// and answers F1 with context help through the help table: the frame's id picks a subtable,
// which maps the focused control or the highlighted menu item to a panel.
#pragma once

#include "platform/HelpLibrary.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

class QTextBrowser;

namespace zeblo::platform {

class Window;

struct HelpTable {
  struct Frame {
    int subtable = 0;
    int extendedPanel = 0;
  };
  std::map<int, Frame> frames;                 // frame id -> subtable, extended-help panel
  std::map<int, std::map<int, int>> subtables; // subtable id -> item id -> panel

  // The panel of item id in the frame's subtable, 0 when there is none.
  int panelFor(int frameId, int itemId) const;
  int extendedPanel(int frameId) const;
};

struct HelpParameters {
  QString libraryPath; // the help library file
  QString title;       // the help window's title
  HelpTable table;
  int usingHelpPanel = 0; // the panel that explains the help window itself
};

class HelpWindow;

class HelpInstance : public QObject {
  Q_OBJECT
public:
  // nullptr when the help library cannot be loaded (the caller reports "Cannot create help
  // instance.").
  static std::unique_ptr<HelpInstance> create(const HelpParameters &parameters);
  ~HelpInstance() override;

  // F1 in frame (and in its menus and its modeless dialogs) gives context help from now on.
  bool associate(Window *frame);

  // Each returns false when the request cannot be met (no such panel, no frame).
  bool displayPanel(int panel);
  bool showIndex();
  bool showGeneralHelp(); // the frame's extended-help panel, else the frame is told it is undefined
  bool showKeysHelp();    // the panel the active window names for its keys
  bool showUsingHelp();
  // Context help for an item of the associated frame, as F1 gives it.
  bool contextHelp(int itemId);

  int shownPanel() const { return shownPanel_; } // 0: the index or nothing
  HelpWindow *helpWindow() const { return window_; }
  const HelpLibrary &library() const { return library_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  explicit HelpInstance(HelpParameters parameters);
  HelpWindow *ensureWindow();
  QWidget *frameWidget() const;

  HelpParameters parameters_;
  HelpLibrary library_;
  Window *frame_ = nullptr;
  QPointer<QWidget> frameWidget_;
  QPointer<HelpWindow> window_;
  int shownPanel_ = 0;
};

// The help window: panel text, and buttons for the index, general help, keys help, help for
// help and going back.
class HelpWindow : public QWidget {
  Q_OBJECT
public:
  HelpWindow(HelpInstance *instance, const QString &title);
  // A modal dialog blocks every window but its own: help asked for while one is open becomes a
  // window of that dialog (its transient child), so that it stays usable beside it. Null: a
  // window of its own again.
  void keepBeside(QWidget *modal);
  void showHtml(const QString &html, bool remember = true);
  QString currentText() const;
  void back();

private:
  QTextBrowser *browser_;
  std::vector<QString> history_;
};

} // namespace zeblo::platform

// The number cycle window (class "Frequency", frame id 2): the cycles of the number of the study
// selection, or of its hot or cold rank, as a bar graph, drawn again whenever General Statistics
// settles the selection. Nine buttons and menu 2 step the studied number or rank, switch
// graphs, open the Range Selector, drop the number into the Bucket and save the graph as a
// picture.
#pragma once

#include "platform/FrameWindow.h"
#include "shell/ui/HelpSupport.h"
#include "statistics/core/NumberFigures.h"
#include "statistics/ui/CycleGraph.h"

#include <QPointer>
#include <map>

class QPushButton;

namespace zeblo::platform {
class EntryField;
}

namespace zeblo::ui {

class StatisticsCommands;

namespace cycle {
constexpr int FrameId = 2;
constexpr int NumberButton = 450, HigherButton = 452, LowerButton = 454, DrawButton = 456, HotButton = 458,
              ColdButton = 460, RangeButton = 474, QuitButton = 464, HelpButton = 462;
constexpr int Bucket = 4004, Higher = 4006, Lower = 4008, DrawCycle = 4010, HotCycle = 4012, ColdCycle = 4014,
              RangeSelector = 4007, Quit = 4016, Help = 4018, SaveGraph = 4020;
constexpr int StatusLine = 388;
constexpr int HelpPanel = 2424;
} // namespace cycle

class NumberCycleWindow : public platform::FrameWindow {
  Q_OBJECT
public:
  explicit NumberCycleWindow(StatisticsCommands &statistics);
  ~NumberCycleWindow() override;

  // OpenCycleWindow's steps after the window exists: place, buttons, status line, first graph.
  void open();
  // Closing: the lock, help and the window go; General Statistics keeps working.
  void closeWindow();

  CycleType cycleType() const { return cycleType_; }
  bool closed() const { return closed_; }
  unsigned cycleNumber() const { return cycleNumber_; }
  const CycleGraph &graph() const { return graph_; }
  QPushButton *button(int id) const;
  QString statusText() const;

  // "Save Graph...": Save As of the graph at the window's scale under its caption, SVG when the
  // name chosen ends in ".svg", else PNG. The bytes of either for a path:
  bool saveGraph();
  std::string graphBytes(const QString &path) const;
  // The saved graph's caption: the game file and what the graph shows ("GAME.ZEB - Draw Number
  // Cycle of number 17, draws 61 to 100").
  QString graphCaption() const;

  void onCommand(int id) override;
  void onPaint(QPainter &painter) override;
  void onSize(const QSize &size) override;
  void onMove() override;
  bool onClose() override;
  void onHelp(int id) override;
  // F1 on a control without a help panel of its own shows what the Help button shows.
  bool onHelpSubitemNotFound(int id) override;
  void onPointer(int id) override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void createButtons();
  // DrawCycleGraph without the painting: reads the study selection, sets the title, buttons and
  // menu, and counts the cycles.
  void prepareGraph();
  void redraw();
  void showGraph(CycleType type);
  void step(bool up);
  void addNumberToBucket();
  void showRangeSelector();
  void savePosition();

  StatisticsCommands &statistics_;
  HelpSupport help_;
  std::map<int, QPushButton *> buttons_;
  platform::EntryField *status_ = nullptr;
  CycleType cycleType_ = CycleType::DrawNumber;
  unsigned cycleNumber_ = 0;
  bool cycleBusy_ = false;
  bool focusBack_ = false;
  bool opening_ = true;
  bool closed_ = false;
  unsigned flyoverCounter_ = 0;
  CycleGraph graph_;
  QString heading_;
};

} // namespace zeblo::ui

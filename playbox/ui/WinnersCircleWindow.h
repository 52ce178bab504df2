// The Winners Circle: minimum hits, start and end draw and, for some games, how numbers are
// compared; Check Tickets runs the comparison and shows the hits in the "Winners Box"; Save Wins
// writes the winners report.
#pragma once

#include "playbox/core/WinnersCircleState.h"
#include "playbox/ui/ToolWindow.h"

#include <map>

class QAbstractButton;

namespace zeblo::ui {

class WinnersCircleWindow : public ToolWindow {
  Q_OBJECT
public:
  explicit WinnersCircleWindow(PlayBox &playBox);
  ~WinnersCircleWindow() override;

  void enableCheck(bool enabled);
  platform::SpinButton *minHitsSpin() const { return minHits_; }
  platform::SpinButton *startSpin() const { return start_; }
  platform::SpinButton *endSpin() const { return end_; }
  QAbstractButton *modeButton(int id) const; // 1 "Alternate"; 2, 4, 8, 16 the radio buttons
  WinnersGameKind kind() const { return kind_; }

  // Quit: the window closes (and with it the Winners Box of its last check).
  void quit();

  void onCommand(int id) override;
  void onControl(int id, int code) override;
  void onHelp(int id) override;
  bool onClose() override;

private:
  void checkTickets();
  void modeChosen(int id);
  void setSpin(platform::SpinButton *spin, int low, int high, int value);

  WinnersGameKind kind_;
  platform::SpinButton *minHits_;
  platform::SpinButton *start_;
  platform::SpinButton *end_;
  std::map<int, QAbstractButton *> modes_;
  bool settingUp_ = true;
  bool quitting_ = false;
};

// Writes the winners report of the last check (Save Wins and the Winners Box's "File").
void saveWinnersReport(PlayBox &playBox, QWidget *owner);

} // namespace zeblo::ui

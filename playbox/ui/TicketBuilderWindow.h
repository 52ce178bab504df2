// The Ticket Builder: how many tickets to make, how many numbers each holds, and whether they
// are drawn at random from the Bucket or typed into the manual ticket selector.
#pragma once

#include "playbox/ui/ToolWindow.h"

class QRadioButton;

namespace zeblo::ui {

class TicketBuilderWindow : public ToolWindow {
  Q_OBJECT
public:
  explicit TicketBuilderWindow(PlayBox &playBox);

  // Opening from the PlayBox: the Each Ticket range of the game, shown with "Random" selected
  // when it was hidden, behind the Bucket.
  void showBuilder();
  bool randomSelected() const;
  void enableExecute(bool enabled);
  platform::SpinButton *totalSpin() const { return total_; }
  platform::SpinButton *eachSpin() const { return each_; }
  QRadioButton *randomButton() const { return random_; }
  QRadioButton *manualButton() const { return manual_; }

  void onCommand(int id) override;
  void onControl(int id, int code) override;
  void onHelp(int id) override;
  bool onClose() override;

private:
  void execute(int command);
  void hideBuilder();

  platform::SpinButton *total_;
  platform::SpinButton *each_;
  QRadioButton *random_;
  QRadioButton *manual_;
  bool shown_ = false;
};

} // namespace zeblo::ui

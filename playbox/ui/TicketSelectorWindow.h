// The manual ticket selector: one ticket in spin fields ("Ticket", "Count", "Zeb1"...), in one
// of three modes: typing a new ticket ("Manual Ticket Entry"), changing one ("Alter a Ticket")
// or deleting one ("Remove a Ticket").
#pragma once

#include "playbox/core/TicketSelector.h"
#include "playbox/ui/ToolWindow.h"

namespace zeblo::ui {

class TicketSelectorWindow : public ToolWindow {
  Q_OBJECT
public:
  TicketSelectorWindow(PlayBox &playBox, unsigned mode);

  unsigned mode() const;
  unsigned fieldCount() const { return unsigned(numberFields_.size()); } // F
  // Field index 0 is "Ticket", 1 "Count", 2... the number fields.
  platform::SpinButton *field(unsigned index) const { return spins_.at(index); }
  std::vector<unsigned> numberValues() const;
  void enableExecute(bool enabled);
  void focusFirst();
  int focusIndex() const;
  // Quit: the window closes; the PlayBox's builder may execute again.
  void quit();

  void onCommand(int id) override;
  void onControl(int id, int code) override;
  void onHelp(int id) override;
  bool onClose() override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void setUpFields();
  void execute();
  void alter(unsigned number);
  void remove(unsigned number);
  void moveFocus(int step);
  int indexOf(int id) const;

  unsigned mode_;
  std::vector<NumberField> numberFields_;
  std::vector<platform::SpinButton *> spins_;
  bool settingUp_ = false;
  bool modified_ = false;
  bool quitting_ = false;
};

} // namespace zeblo::ui

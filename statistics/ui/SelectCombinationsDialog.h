// "Select Number Combinations" (template 320): how often one pair or triple chosen by the user
// came out within the draw range, and how many draws ago it last did.
#pragma once

#include "platform/TemplateDialog.h"

namespace zeblo::ui {

class StatisticsCommands;

namespace selectdlg {
constexpr int Cages = 331;
constexpr int Pair = 137, Triple = 138;
constexpr int First = 174, Second = 132, Third = 133;
constexpr int Total = 195, Last = 217;
constexpr int Quit = 135, Help = 136;
constexpr int HelpPanel = 2432;
} // namespace selectdlg

class SelectCombinationsDialog : public platform::TemplateDialog {
  Q_OBJECT
public:
  SelectCombinationsDialog(const platform::DialogTemplate &dialogTemplate, StatisticsCommands &statistics);

  void onInit() override;
  void onControl(int id, int code) override;
  void onCommand(int id) override;
  void onHelp(int id) override;
  bool onClose() override;
  void onMove() override;

  // CountSelected after control changed (0: the size or the range): reads, corrects and
  // counts the three numbers.
  void count(int control);

private:
  void chooseSize(unsigned size);

  StatisticsCommands &statistics_;
  // Counting sets the spins, which report it again: those reports are not counted.
  bool counting_ = false;
};

} // namespace zeblo::ui

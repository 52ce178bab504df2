// "Total/Odd/Even Statistics" (template 100): one draw chosen by the user with its total,
// average, odd and even figures, and the same figures averaged over the draw range. The number
// grid and the date are those of the draw dialog, every spin locked to the draw shown.
#pragma once

#include "editing/core/DrawEditor.h"
#include "platform/TemplateDialog.h"

#include <QLabel>
#include <QPointer>
#include <array>
#include <memory>

namespace zeblo::ui {

class StatisticsCommands;

namespace toe {
constexpr int Quit = 131;
constexpr int Help = 128;
constexpr int HelpPanel = 2350;
// For the draw: total, average, odd total, even total, odd count, even count.
constexpr std::array<int, 6> DrawFields = {126, 130, 142, 152, 145, 144};
// Averages for the range, in the same order.
constexpr std::array<int, 6> RangeFields = {153, 154, 160, 173, 146, 147};
} // namespace toe

class TotalOddEvenDialog : public platform::TemplateDialog {
  Q_OBJECT
public:
  TotalOddEvenDialog(const platform::DialogTemplate &dialogTemplate, StatisticsCommands &statistics);

  void onInit() override;
  void onControl(int id, int code) override;
  void onCommand(int id) override;
  void onHelp(int id) override;
  bool onClose() override;
  void onMove() override;

  // The draw figures of the draw in "Draw#" and the range figures.
  void showDrawFigures();
  void showRangeFigures();

private:
  StatisticsCommands &statistics_;
  std::unique_ptr<DrawEditor> browser_;
  std::array<QPointer<QLabel>, ZEBLO_MAX_PICKS> fillers_{};
};

} // namespace zeblo::ui

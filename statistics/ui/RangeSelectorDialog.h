// The "Draw Range Selector" (template 300): "Total Draws to Use", "Tracking" and "End" of the
// draw range document, with the first and last draw of the range and their dates. Its spins are
// filled from the document when it is created; afterwards each change of one of them gives all
// three values, corrected, back to the document. It is hidden, never closed, by its Quit button;
// the frame's Close and Escape do nothing.
#pragma once

#include "platform/TemplateDialog.h"
#include "statistics/core/DrawRange.h"

namespace zeblo::ui {

class DialogHost;
class DrawRangeDocument;

namespace rangesel {
constexpr int DrawsToUse = 311;
constexpr int Tracking = 312;
constexpr int StartDraw = 313;
constexpr int EndDraw = 314;
constexpr int StartMonth = 161, StartDay = 162, StartYear = 163;
constexpr int EndMonth = 164, EndDay = 165, EndYear = 166;
constexpr int Quit = 319;
constexpr int Help = 322;
constexpr int HelpPanel = 2423;
} // namespace rangesel

class RangeSelectorDialog : public platform::TemplateDialog {
  Q_OBJECT
public:
  RangeSelectorDialog(const platform::DialogTemplate &dialogTemplate, DialogHost &host,
                      DrawRangeDocument &range);

  void onInit() override;
  void onControl(int id, int code) override;
  void onCommand(int id) override;
  void onHelp(int id) override;
  bool onClose() override { return false; }
  void onMove() override;

  // Reads the three spins back, corrects them after a change of control (another id: none of
  // them) and gives the range to the document.
  void validate(int control);

private:
  void showDrawDate(unsigned draw, int monthId, int dayId, int yearId);
  unsigned drawCount() const;

  DialogHost &host_;
  DrawRangeDocument &range_;
};

// Gives the host the Range Selector's window for the Range Selector command, editing range.
void installRangeSelector(DialogHost &host, DrawRangeDocument &range);
// The value of the range a control of the Range Selector holds; Other for any other control.
RangeControl rangeControlOf(int control);
// The host's Range Selector while it exists.
RangeSelectorDialog *rangeSelectorOf(const DialogHost &host);

} // namespace zeblo::ui

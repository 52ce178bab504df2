// The "Winners Box": the results of the last ticket check, one at a time, chosen with the
// "Select" spin; "File" writes the winners report. Hosted by the dialog host under "RESULTSDLGSWP".
#pragma once

#include "engine/ZebloEngine.h"
#include "platform/TemplateDialog.h"

#include <functional>
#include <vector>

namespace zeblo::ui {

class DialogHost;

class WinnersBoxDialog : public platform::TemplateDialog {
  Q_OBJECT
public:
  struct Actions {
    std::function<void(QWidget *owner)> saveReport;
    std::function<void(QWidget *owner)> help;
  };
  WinnersBoxDialog(const platform::DialogTemplate &dialogTemplate, DialogHost &host,
                   const platform::ResourceModule *resources, Actions actions);

  // Fills the dialog: Select 1..count at 1, the first result, the total.
  void showResults(const std::vector<CompareResult> &results);

  void onControl(int id, int code) override;
  void onCommand(int id) override;
  void onHelp(int id) override;
  bool onClose() override { return false; } // only Quit closes it

private:
  void showResult(unsigned k);

  DialogHost &host_;
  Actions actions_;
  std::vector<CompareResult> results_;
  bool filling_ = false;
};

} // namespace zeblo::ui

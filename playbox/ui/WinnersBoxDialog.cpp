/*
 * Shows stored comparison results one at a time. A new list is copied in and resets the spin, and
 * later spin changes redraw the fields from that copy. Saving and help go to callbacks, and
 * closing goes through the host.
 */
#include "playbox/ui/WinnersBoxDialog.h"

#include "platform/EntryField.h"
#include "platform/Notifications.h"
#include "platform/SpinButton.h"
#include "shell/ui/DialogHost.h"

namespace zeblo::ui {

namespace {
constexpr int kSelect = 286, kTotal = 287, kTicket = 295, kDraw = 296, kHits = 297, kFile = 294, kQuit = 283;
} // namespace

WinnersBoxDialog::WinnersBoxDialog(const platform::DialogTemplate &dialogTemplate, DialogHost &host,
                                   const platform::ResourceModule *resources, Actions actions)
    : platform::TemplateDialog(dialogTemplate, nullptr, resources), host_(host),
      actions_(std::move(actions)) {}

// filling_ is set while the spin is changed here, so onControl ignores the notifications this
// raises. An empty list still gives limits 1 to 1.
void WinnersBoxDialog::showResults(const std::vector<CompareResult> &results) {
  results_ = results;
  filling_ = true;
  const int count = int(results_.size());
  spin(kSelect)->setLimits(1, std::max(count, 1));
  spin(kSelect)->setCurrentValue(1);
  setControlText(kTotal, QString::number(count));
  showResult(1);
  filling_ = false;
}

// k counts from 1. A number outside the list, or an empty list, leaves the fields as they are.
void WinnersBoxDialog::showResult(unsigned k) {
  if (k < 1 || k > results_.size())
    return;
  const CompareResult &r = results_[k - 1];
  setControlText(kTicket, QString::number(r.ticketNumber));
  setControlText(kDraw, QString::number(r.drawNumber));
  setControlText(kHits, QString::number(r.hits));
}

void WinnersBoxDialog::onControl(int id, int code) {
  if (id != kSelect || filling_ || code != platform::notify::ValueChanged)
    return;
  const unsigned total = controlText(kTotal).toUInt();
  // With a total of 5, a spin value of 7 becomes 5 and is written back to the spin.
  unsigned k = std::clamp(unsigned(spin(kSelect)->currentValue()), 1u, std::max(total, 1u));
  if (int(k) != spin(kSelect)->currentValue()) {
    filling_ = true;
    spin(kSelect)->setCurrentValue(int(k));
    filling_ = false;
  }
  showResult(k);
}

void WinnersBoxDialog::onCommand(int id) {
  if (id == kFile && actions_.saveReport)
    actions_.saveReport(this);
  else if (id == kQuit)
    host_.closeStatsDialog(this);
}

void WinnersBoxDialog::onHelp(int) {
  if (actions_.help)
    actions_.help(this);
}

} // namespace zeblo::ui

// The Bucket window: the numbers of one cage at a time, and the commands that empty, fill and
// add to it (one chosen number or random numbers). Closing only hides it; the contents are
// program state.
#pragma once

#include "playbox/ui/ToolWindow.h"

class QCheckBox;

namespace zeblo::platform {
class EntryField;
class MultiLineEdit;
class SpinButton;
} // namespace zeblo::platform

namespace zeblo::ui {

class BucketWindow : public ToolWindow {
  Q_OBJECT
public:
  explicit BucketWindow(PlayBox &playBox);
  ~BucketWindow() override;

  // Opening from the PlayBox: shown with the selected cage, in front.
  void showBucket();
  unsigned selectedCage() const; // 1-based
  QString numbersText() const;
  QString totalText() const;
  platform::SpinButton *cageSpin() const { return cageSpin_; }
  platform::SpinButton *singleSpin() const { return singleSpin_; }
  platform::SpinButton *randomSpin() const { return randomSpin_; }
  QCheckBox *inclusiveBox() const { return inclusive_; }

  void onCommand(int id) override;
  void onControl(int id, int code) override;
  void onHelp(int id) override;
  bool onClose() override;

private:
  void showCage();
  void applyCageLimits();
  void emptyCage();
  void fillCage();
  void singleAdd();
  void randomAdd();
  void hideBucket();
  bool confirm(const char *text);
  // Shows why the selected cage's range cannot be held by the Bucket; false when it can.
  bool refusedRange();

  platform::SpinButton *cageSpin_;
  platform::SpinButton *singleSpin_;
  platform::SpinButton *randomSpin_;
  QCheckBox *inclusive_;
  platform::MultiLineEdit *numbers_;
  platform::EntryField *total_;
  bool settingUp_ = true;
};

} // namespace zeblo::ui

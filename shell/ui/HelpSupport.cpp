#include "shell/ui/HelpSupport.h"

#include "platform/MessageBox.h"

namespace zeblo::ui {

namespace {

void showError(QWidget *owner, const char *text, const char *title) {
  platform::showMessage(owner, text, title, MessageIcon::Error, MessageButtons::Ok);
}

} // namespace

HelpInstance *HelpSupport::create(QWidget *frame, QWidget *owner) {
  active_ = false;
  std::optional<QString> title = loadProgramString(12);
  std::optional<QString> library = title ? loadProgramString(9) : std::nullopt;
  if (!title || !library) {
    showError(owner, "Cannot load string.", "Init Help");
    if (errorAlarm)
      errorAlarm();
    return nullptr;
  }
  QString path = libraryFolder.isEmpty() ? *library : libraryFolder + u'/' + *library;
  std::unique_ptr<HelpInstance> created =
      factory ? factory(path, title->left(20), loadHelpTables()) : nullptr;
  if (!created) {
    showError(owner, "Cannot create help instance.", "Init Help");
    return nullptr;
  }
  instance_ = std::move(created);
  if (!instance_->associate(frame)) {
    showError(owner, "Cannot associate help instance.", "Init Help");
    if (errorAlarm)
      errorAlarm();
    return instance_.get();
  }
  active_ = true;
  return instance_.get();
}

void HelpSupport::end() {
  instance_.reset();
  active_ = false;
}

void HelpSupport::displayPanel(int panel, QWidget *owner) {
  if (!active_ || !instance_)
    return;
  if (!instance_->displayPanel(panel))
    showError(owner, "Cannot display help panel.", "DisplayHelpPanel");
}

void HelpSupport::request(bool (HelpInstance::*call)(), const char *title, QWidget *owner) {
  if (!active_ || !instance_)
    return;
  if (!(instance_.get()->*call)()) {
    showError(owner, "Cannot create help instance.", title);
    if (errorAlarm)
      errorAlarm();
  }
}

void HelpSupport::helpIndex(QWidget *owner) { request(&HelpInstance::showIndex, "HelpIndex", owner); }
void HelpSupport::keysHelp(QWidget *owner) { request(&HelpInstance::showKeysHelp, "HelpKeys", owner); }
void HelpSupport::generalHelp(QWidget *owner) {
  request(&HelpInstance::showGeneralHelp, "HelpGeneral", owner);
}
void HelpSupport::usingHelp(QWidget *owner) {
  request(&HelpInstance::showHelpForHelp, "HelpUsingHelp", owner);
}

} // namespace zeblo::ui

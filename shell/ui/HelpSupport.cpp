/*
 * Sets up the help instance of a frame window and passes help requests on to it. create must
 * succeed before anything can be shown: it loads the strings and tables, makes the instance and
 * associates it with the frame. The other calls check active_ and the instance first and do
 * nothing without them, so callers need not know whether help is available.
 */
#include "shell/ui/HelpSupport.h"

#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "shell/ui/ProgramResources.h"

namespace zeblo::ui {

namespace {

constexpr int kUsingHelpPanel = 2920;

void showError(QWidget *owner, const char *text, const char *title) {
  platform::showMessage(owner, text, title, MessageIcon::Error, MessageButtons::Ok);
}

} // namespace

// Frames are keyed by frameId, so a later entry with the same id replaces an earlier one.
platform::HelpTable programHelpTable() {
  HelpTables tables = loadHelpTables();
  platform::HelpTable table;
  for (const HelpTableEntry &entry : tables.table)
    table.frames[entry.frameId] = {entry.subtable, entry.extendedPanel};
  table.subtables = tables.items;
  return table;
}

// The returned pointer is borrowed: HelpSupport owns the instance, and end() destroys it. active_
// becomes true only at the very end, so an instance that could not be associated is returned but
// ignores requests.
platform::HelpInstance *HelpSupport::create(platform::Window *frame, QWidget *owner) {
  active_ = false;
  std::optional<QString> title = loadProgramString(programstring::HelpTitle);
  std::optional<QString> library = title ? loadProgramString(programstring::HelpLibrary) : std::nullopt;
  if (!title || !library) {
    showError(owner, "Cannot load string.", "Init Help");
    if (errorAlarm)
      errorAlarm();
    return nullptr;
  }
  platform::HelpParameters parameters;
  // A folder of "/data" and a library name of 25 characters give "/data/" plus the first 20;
  // without a folder the name is used uncut.
  parameters.libraryPath = libraryFolder.isEmpty() ? *library : libraryFolder + u'/' + library->left(20);
  parameters.title = title->left(20);
  parameters.table = programHelpTable();
  parameters.usingHelpPanel = kUsingHelpPanel;
  instance_ = platform::HelpInstance::create(parameters);
  if (!instance_) {
    showError(owner, "Cannot create help instance.", "Init Help");
    return nullptr;
  }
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

void HelpSupport::request(bool (platform::HelpInstance::*call)(), const char *title, QWidget *owner) {
  if (!active_ || !instance_)
    return;
  // get() is needed because unique_ptr has no ->* operator for calling through a member pointer.
  if (!(instance_.get()->*call)()) {
    showError(owner, "Cannot create help instance.", title);
    if (errorAlarm)
      errorAlarm();
  }
}

void HelpSupport::helpIndex(QWidget *owner) {
  request(&platform::HelpInstance::showIndex, "HelpIndex", owner);
}
void HelpSupport::keysHelp(QWidget *owner) {
  request(&platform::HelpInstance::showKeysHelp, "HelpKeys", owner);
}
void HelpSupport::generalHelp(QWidget *owner) {
  request(&platform::HelpInstance::showGeneralHelp, "HelpGeneral", owner);
}
void HelpSupport::usingHelp(QWidget *owner) {
  request(&platform::HelpInstance::showUsingHelp, "HelpUsingHelp", owner);
}

} // namespace zeblo::ui

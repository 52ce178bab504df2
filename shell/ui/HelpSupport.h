// Help for the program's frame windows: creating and ending help instances over the help
// library PMZEBLO.HLP, showing a panel by number, and the four commands of the "~Help" menus,
// with their failure messages.
#pragma once

#include "platform/HelpManager.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace zeblo::platform {
class Window;
}

namespace zeblo::ui {

// The help table 1000 with its subtables, from the program's resources.
platform::HelpTable programHelpTable();

class HelpSupport {
public:
  // helpActive: the last created instance was created and associated.
  bool active() const { return active_; }

  // Creates an instance for the frame and associates it (owner gets the messages). Returns it,
  // or nullptr when it could not be created.
  platform::HelpInstance *create(platform::Window *frame, QWidget *owner);
  void end();
  platform::HelpInstance *instance() const { return instance_.get(); }

  void displayPanel(int panel, QWidget *owner);
  void helpIndex(QWidget *owner);
  void keysHelp(QWidget *owner);
  void generalHelp(QWidget *owner);
  void usingHelp(QWidget *owner);

  // The folder of the help library; the error alarm sounded with some failures.
  QString libraryFolder;
  std::function<void()> errorAlarm;

private:
  void request(bool (platform::HelpInstance::*call)(), const char *title, QWidget *owner);

  std::unique_ptr<platform::HelpInstance> instance_;
  bool active_ = false;
};

} // namespace zeblo::ui

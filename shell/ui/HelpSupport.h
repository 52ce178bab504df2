// Help for the program's frame windows: creating and ending help instances, showing a panel by
// number, and the four commands of the "~Help" menus, with their failure messages.
#pragma once

#include "shell/ui/ProgramResources.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace zeblo::ui {

// What a help instance can be asked. The help window itself comes from the platform layer.
class HelpInstance {
public:
  virtual ~HelpInstance() = default;
  virtual bool associate(QWidget *frame) = 0;
  // Each returns false when the help window answers with an error.
  virtual bool displayPanel(int panel) = 0;
  virtual bool showIndex() = 0;
  virtual bool showKeysHelp() = 0;
  virtual bool showGeneralHelp() = 0;
  virtual bool showHelpForHelp() = 0;
};

// Creates a help instance for the library and title, nullptr when that fails.
using HelpInstanceFactory = std::function<std::unique_ptr<HelpInstance>(
    const QString &library, const QString &title, const HelpTables &)>;

class HelpSupport {
public:
  // helpActive: the last created instance was created and associated.
  bool active() const { return active_; }

  // Creates and associates an instance for the frame (owner gets the messages). Returns it, or
  // nullptr; the caller keeps it and ends it with end().
  HelpInstance *create(QWidget *frame, QWidget *owner);
  void end();
  HelpInstance *instance() const { return instance_.get(); }

  void displayPanel(int panel, QWidget *owner);
  void helpIndex(QWidget *owner);
  void keysHelp(QWidget *owner);
  void generalHelp(QWidget *owner);
  void usingHelp(QWidget *owner);

  // Where the help library is looked for, and how instances are made (tests replace it).
  QString libraryFolder;
  HelpInstanceFactory factory;
  std::function<void()> errorAlarm;

private:
  void request(bool (HelpInstance::*call)(), const char *title, QWidget *owner);

  std::unique_ptr<HelpInstance> instance_;
  bool active_ = false;
};

} // namespace zeblo::ui

// zeblo-install's windows: the hidden frame "ZEBLO Install" (resources 200), dialog 100 to choose
// the directory and dialog 110 to confirm the paths and run the copy loop. One Installer is one
// run of the program.
#pragma once

#include "install/core/Installation.h"
#include "install/ui/DesktopInstaller.h"
#include "platform/FrameWindow.h"
#include "platform/TemplateDialog.h"

#include <memory>
#include <optional>

namespace zeblo::install {

class Installer;

// Dialogs 100 and 110 share one procedure.
class InstallDialog : public platform::TemplateDialog {
  Q_OBJECT
public:
  InstallDialog(int id, Installer &installer, QWidget *owner);
  int id() const { return id_; }

  void onInit() override;
  void onCommand(int id) override;
  void onHelp(int id) override;
  bool onClose() override;

private:
  int id_;
  Installer &installer_;
};

class InstallFrame : public platform::FrameWindow {
  Q_OBJECT
public:
  explicit InstallFrame(Installer &installer);
  void onCommand(int id) override;
  bool onClose() override;

private:
  Installer &installer_;
};

class Installer {
public:
  // programPath: the installer's own path; home: the folder "~" stands for.
  Installer(const std::string &programPath, std::string home);
  ~Installer();

  // Creates the hidden frame and shows dialog 100; an exit code when the window system fails.
  std::optional<int> start();

  // Dialog 100.
  void install(InstallDialog &dialog);
  void cancelInstall(InstallDialog &dialog);
  void showHelp();
  // Dialog 110.
  void startCopy();
  void cancelCopy();
  // The hidden frame's "~Path".
  void runPathDialog();

  // The program has ended (or is ending): the loop stops.
  void end();
  bool ended() const { return ended_; }

  InstallFrame *frame() const { return frame_.get(); }
  InstallDialog *chooseDialog() const { return chooseDialog_; }
  InstallDialog *copyDialog() const { return copyDialog_; }
  const Installation &installation() const { return installation_; }

private:
  void showPaths();

  std::string home_;
  DesktopInstaller desktop_;
  Installation installation_;
  std::unique_ptr<InstallFrame> frame_;
  InstallDialog *chooseDialog_ = nullptr;
  InstallDialog *copyDialog_ = nullptr;
  bool ended_ = false;
};

} // namespace zeblo::install

/*
 * Takes one install run from a hidden frame through two dialogs. The frame and dialogs turn
 * button, menu and close events into calls on the shared Installer, which keeps the dialogs and
 * the core installation. install() fixes the target and swaps the first dialog for the second,
 * startCopy() copies on a worker thread, and cancelCopy() leads back to the first. Closing the
 * frame, cancelling the first dialog and a successful copy meet in end(), which acts once. start()
 * must come first, since the other steps use the frame and dialog it creates.
 */
#include "install/ui/Installer.h"

#include "install/ui/InstallTemplates.h"
#include "platform/BackgroundWork.h"
#include "platform/Beep.h"
#include "platform/EntryField.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <climits>

// The installer's icon lives in a resource file of a static library: it must be registered once.
static void registerInstallerResources() { Q_INIT_RESOURCE(install); }

namespace zeblo::install {

namespace {

constexpr int kPathCommand = 304;
constexpr int kCloseCommand = 306;

const char *const kHelpText = "Install needs to know where to install the program.\n"
                              "The program will be installed using the directory shown in the entry field.\n"
                              "This field may be modified.\n"
                              "Simply change the field to the desired FULL PATH.\n"
                              "For Example: /new/path\n\n"
                              "Select Install to install the program, or select Cancel to terminate the "
                              "install and return to the desktop.";

// Paths are file-system bytes; message boxes show single-byte text.
MessageAnswer show(QWidget *owner, Message message) {
  message.text = platform::toLatin1(QFile::decodeName(QByteArray::fromStdString(message.text)));
  return platform::showMessage(owner, message);
}

QString shownPath(const std::string &path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

} // namespace

InstallDialog::InstallDialog(int id, Installer &installer, QWidget *owner)
    : TemplateDialog(installDialogTemplate(id), owner), id_(id), installer_(installer) {}

void InstallDialog::onInit() {
  if (id_ != kChooseDialog)
    return;
  // PATH_MAX counts the terminating null byte, so the text may be one shorter: with a PATH_MAX of
  // 4096 the field takes 4095 characters.
  entry(101)->setTextLimit(PATH_MAX - 1);
  entry(101)->setText(QString::fromStdString(defaultTargetText()));
}

void InstallDialog::onCommand(int id) {
  switch (id) {
  case 105:
    installer_.install(*this);
    break;
  case 107:
    installer_.cancelInstall(*this);
    break;
  case 119:
    installer_.startCopy();
    break;
  case 121:
    installer_.cancelCopy();
    break;
  default:
    break;
  }
}

void InstallDialog::onHelp(int) {
  if (id_ == kChooseDialog)
    installer_.showHelp();
}

bool InstallDialog::onClose() {
  if (id_ == kChooseDialog) {
    installer_.end();
    return true;
  }
  // Closing the copy dialog is its Cancel, while Cancel may be pressed.
  if (button(121)->isEnabled())
    installer_.cancelCopy();
  // The result is false either way: cancelCopy() has already hidden the dialog and cleared its
  // pointer, and during a copy button 121 is disabled, so a close request changes nothing.
  return false;
}

InstallFrame::InstallFrame(Installer &installer) : FrameWindow(200), installer_(installer) {}

void InstallFrame::onCommand(int id) {
  if (id == kPathCommand)
    installer_.runPathDialog();
  else if (id == kCloseCommand)
    installer_.end();
}

bool InstallFrame::onClose() {
  installer_.end();
  return true;
}

// installation_ is handed desktop_, so desktop_ must stay declared before it in the class; members
// are built in declaration order.
Installer::Installer(const std::string &programPath, std::string home)
    : home_(std::move(home)), installation_(SourceLayout::find(sourceDirectoryOf(programPath)), desktop_) {}

Installer::~Installer() = default;

// Returns 1 when there is no screen, before any window is created, and an empty optional once
// dialog 100 is up and the event loop can take over.
std::optional<int> Installer::start() {
  if (!QGuiApplication::primaryScreen()) {
    platform::beep(1000, 200);
    return 1;
  }
  // Comes before the icon is loaded below, as the ":/install" path cannot be resolved until the
  // resources are registered.
  registerInstallerResources();
  frame_ = std::make_unique<InstallFrame>(*this);
  frame_->setWindowTitle(QStringLiteral("ZEBLO Install"));
  frame_->setWindowIcon(QIcon(QStringLiteral(":/install/zeblo-install.svg")));
  frame_->setMenu({{300, "~Files", {{kPathCommand, "~Path"}, {kCloseCommand, "~Close\tF3"}}}});
  frame_->setAccelerators({{QKeySequence(Qt::Key_F3), kCloseCommand}});
  chooseDialog_ = new InstallDialog(kChooseDialog, *this, frame_.get());
  chooseDialog_->setWindowIcon(frame_->windowIcon());
  chooseDialog_->showModeless();
  return std::nullopt;
}

// On failure the message is shown and the dialog stays open with the typed text, so the user can
// correct it. The dialog may be the stored one or the modal one of runPathDialog().
void Installer::install(InstallDialog &dialog) {
  std::string typed = QFile::encodeName(dialog.entry(101)->text()).toStdString();
  if (std::optional<Message> failure = installation_.chooseTarget(typed, home_)) {
    show(&dialog, *failure);
    return;
  }
  dialog.hide();
  // Built on first use and again after cancelCopy() or a finished copy has cleared the pointer.
  if (!copyDialog_) {
    copyDialog_ = new InstallDialog(kCopyDialog, *this, frame_.get());
    copyDialog_->setWindowIcon(frame_->windowIcon());
  }
  copyDialog_->showModeless();
  showPaths();
}

// Needs a live copy dialog and a chosen target, as neither is checked here. Both hold after
// chooseTarget() has reported no failure in install().
void Installer::showPaths() {
  copyDialog_->setControlText(111, shownPath(installation_.source().shownDirectory()));
  copyDialog_->setControlText(113, shownPath(installation_.target()->targetDirectory));
}

void Installer::cancelInstall(InstallDialog &dialog) {
  if (show(&dialog, Message{"Do you really want to terminate Install?", "Cancel Selected",
                            MessageIcon::Information, MessageButtons::YesNo}) != MessageAnswer::Yes)
    return;
  // Undoes what the installation created before the program ends; any answer but Yes has left
  // everything in place.
  installation_.removeCreated();
  // end() hides the stored dialogs alone, so a dialog from runPathDialog() has to be hidden here.
  dialog.hide();
  end();
}

void Installer::showHelp() {
  show(frame_.get(), Message{kHelpText, "Help", MessageIcon::Information, MessageButtons::Ok});
}

void Installer::startCopy() {
  copyDialog_->enableControl(119, false);
  copyDialog_->enableControl(121, false);
  // The copy runs on a worker while dialog 110 names the file being copied; user input waits
  // until it is over, as Cancel cannot stop a copy half done.
  CopyResult result;
  // Declared after result, so that on leaving the function the worker is joined before the result
  // it writes to is gone.
  platform::BackgroundWork work;
  work.start([&](const std::stop_token &) {
    result = installation_.copyAll([&](const std::string &name) {
      // The name is captured by value because the call runs later on the window thread, when the
      // worker may be at the next file.
      work.post([this, name] { copyDialog_->setControlText(115, shownPath(name)); });
    });
  });
  // With no time limit this returns after the worker has ended and its posted names were shown, so
  // result can be read without a lock.
  work.wait(platform::InputWhileWaiting::Held);
  show(copyDialog_, result.message);
  if (result.ok) {
    copyDialog_->hide();
    // deleteLater() is needed because this runs inside the dialog's own onCommand(); deleting it
    // at once would destroy an object still in use.
    copyDialog_->deleteLater();
    copyDialog_ = nullptr;
    end();
    return;
  }
  showPaths();
  // After a failed copy just Cancel comes back. It discards this dialog, and the next install()
  // builds a new one with button 119 untouched.
  copyDialog_->enableControl(121, true);
}

void Installer::cancelCopy() {
  copyDialog_->hide();
  copyDialog_->deleteLater();
  copyDialog_ = nullptr;
  chooseDialog_->show();
  chooseDialog_->activateWindow();
  chooseDialog_->entry(101)->setFocus();
}

// This dialog lives on the stack for its modal run and is not stored in chooseDialog_, which is
// why install() and cancelInstall() take the dialog as an argument.
void Installer::runPathDialog() {
  InstallDialog dialog(kChooseDialog, *this, frame_.get());
  dialog.runModal();
}

void Installer::end() {
  if (ended_)
    return;
  // Set before quit(), which may close windows whose onClose() calls end() again; the second call
  // then returns at once.
  ended_ = true;
  if (chooseDialog_)
    chooseDialog_->hide();
  if (copyDialog_)
    copyDialog_->hide();
  QCoreApplication::quit();
}

} // namespace zeblo::install

/*
 * Connects the PlayBox to the rest of the program and keeps the one PlayBox window. The
 * constructor installs the ticket engine's message box and clock, then the command, the quit
 * check, the file opener and the Winners Box factory; the destructor deletes the window before it
 * withdraws the services the window relies on. The command and a ticket file from the command line
 * both reach the window through openPlayBox, and the quit check ends in closePlayBox. The Bucket's
 * document lives here, so its cages outlast the window and start afresh when a game is loaded.
 */
#include "playbox/ui/PlayBoxCommands.h"

#include "engine/ZebloEngine.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "playbox/core/TicketPlan.h"
#include "playbox/ui/PlayBox.h"
#include "playbox/ui/WinnersBoxDialog.h"
#include "playbox/ui/WinnersCircleWindow.h"
#include "shell/core/GameBoxCommands.h"
#include "shell/core/HostedDialogs.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/Program.h"
#include "textio/core/TicketGame.h"

namespace zeblo::ui {

namespace {

constexpr int kWinnersBoxHelpPanel = 3078;

// The ticket engine's message boxes, shown through the platform's.
int32_t engineMessageBox(ZebloWindow owner, const char *text, const char *title, int32_t buttons,
                         int32_t icon, void *) {
  // An icon other than Information becomes Error, and a button set other than Yes/No becomes
  // Cancel.
  Message message{text, title, icon == ZEBLO_ICON_INFORMATION ? MessageIcon::Information : MessageIcon::Error,
                  buttons == ZEBLO_BUTTONS_YES_NO ? MessageButtons::YesNo : MessageButtons::Cancel};
  switch (platform::showMessage(static_cast<QWidget *>(owner), message)) {
  case MessageAnswer::Yes:
    return ZEBLO_ANSWER_YES;
  case MessageAnswer::No:
    return ZEBLO_ANSWER_NO;
  // Whatever is neither Yes nor No goes back as Cancel, so the engine sees one of three values.
  default:
    return ZEBLO_ANSWER_CANCEL;
  }
}

// The milliseconds that seed the random tickets: the program's clock.
uint32_t engineClock(void *) { return platform::milliseconds(); }

} // namespace

PlayBoxCommands::PlayBoxCommands(Program &program, DialogHost &host) : program_(program), host_(host) {
  ZebloSetMessageBoxService(engineMessageBox, nullptr);
  ZebloSetClock(engineClock, nullptr);
  program_.commands.add(command::PlayBox, [this] { openPlayBox(); });
  // The Bucket starts afresh with every game that becomes current (its cages follow the rules).
  QObject::connect(&program_.document, &GameDocument::loaded, &bucket_,
                   [this] { resetBucket(bucket_.state(), program_.game.gameImage.view()); });
  // The numbers returned here and for the file opener are kept because the destructor needs them
  // to unregister.
  quitCheck_ = program_.quitChecks.add([this] { return closePlayBox(); });
  fileOpener_ =
      program_.fileOpeners.add([this](const std::string &path) { return openCommandLineTickets(path); });
  host_.setFactory(hosted::WinnersBox, [this](const platform::DialogTemplate &t) {
    WinnersBoxDialog::Actions actions;
    actions.saveReport = [this](QWidget *owner) {
      // The PlayBox may be gone when the button is pressed; the QPointer is then null and no
      // report is written.
      if (playBox_)
        saveWinnersReport(*playBox_, owner);
    };
    actions.help = [this](QWidget *owner) { program_.help().displayPanel(kWinnersBoxHelpPanel, owner); };
    return new WinnersBoxDialog(t, host_, &program_.resourceModule(), std::move(actions));
  });
}

PlayBoxCommands::~PlayBoxCommands() {
  // The window must go while bucket_ still exists, since it holds a reference to it. Deleting a
  // null pointer does nothing.
  delete playBox_.data();
  program_.commands.remove(command::PlayBox);
  program_.quitChecks.remove(quitCheck_);
  program_.fileOpeners.remove(fileOpener_);
  ZebloSetMessageBoxService(nullptr, nullptr);
  ZebloSetClock(nullptr, nullptr);
}

PlayBox *PlayBoxCommands::playBox() const { return playBox_; }

void PlayBoxCommands::openPlayBox() {
  if (!program_.game.loaded())
    return;
  // The pointer turns null by itself when the window is destroyed, so a later command makes a new
  // one.
  if (playBox_) {
    playBox_->show();
    playBox_->raise();
    playBox_->activateWindow();
    return;
  }
  if (std::optional<Message> refused = ticketRecordRefusal(program_.game.gameImage.view())) {
    platform::showMessage(program_.gameBox(), *refused);
    return;
  }
  playBox_ = new PlayBox(program_, host_, bucket_);
  playBox_->show();
  playBox_->activateWindow();
}

// A ticket file on the command line opens its game, found beside it, and the PlayBox with it.
bool PlayBoxCommands::openCommandLineTickets(const std::string &path) {
  // From here on the answer is true even when opening fails: the path was recognised as a ticket
  // file, and the result only says whose path it is.
  if (!looksLikeTicketFile(path))
    return false;
  Outcome<std::string> gamePath = gameFileOfTicketFile(path);
  if (!gamePath.ok()) {
    if (gamePath.message)
      platform::showMessage(program_.gameBox(), *gamePath.message);
    return true;
  }
  program_.openCommandLineGame(*gamePath.value);
  // The game can fail to load; without it there is nothing to check the tickets against.
  if (!program_.game.loaded())
    return true;
  openPlayBox();
  // openPlayBox may have refused the game, which leaves no window to open the file in.
  if (playBox_)
    playBox_->openNamedTicketFile(path);
  return true;
}

bool PlayBoxCommands::closePlayBox() {
  if (!playBox_)
    return true;
  // The window's own close handling decides, and an answer of 1 means it agreed to close.
  return playBox_->send(platform::WindowMessage::close()) == 1;
}

} // namespace zeblo::ui

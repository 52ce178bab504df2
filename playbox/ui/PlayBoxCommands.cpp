#include "playbox/ui/PlayBoxCommands.h"

#include "engine/ZebloEngine.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "playbox/core/TicketPlan.h"
#include "playbox/ui/PlayBox.h"
#include "playbox/ui/WinnersBoxDialog.h"
#include "playbox/ui/WinnersCircleWindow.h"
#include "shell/core/GameBoxCommands.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/Program.h"
#include "statistics/core/HostedDialogs.h"

namespace zeblo::ui {

namespace {

constexpr int kWinnersBoxHelpPanel = 3078;

// The ticket engine's message boxes, shown through the platform's.
int32_t engineMessageBox(ZebloWindow owner, const char *text, const char *title, int32_t buttons,
                         int32_t icon, void *) {
  Message message{text, title, icon == ZEBLO_ICON_INFORMATION ? MessageIcon::Information : MessageIcon::Error,
                  buttons == ZEBLO_BUTTONS_YES_NO ? MessageButtons::YesNo : MessageButtons::Cancel};
  switch (platform::showMessage(static_cast<QWidget *>(owner), message)) {
  case MessageAnswer::Yes:
    return ZEBLO_ANSWER_YES;
  case MessageAnswer::No:
    return ZEBLO_ANSWER_NO;
  default:
    return ZEBLO_ANSWER_CANCEL;
  }
}

// The milliseconds that seed the random tickets: the program's clock.
uint32_t engineClock(void *) { return platform::milliseconds(); }

} // namespace

PlayBoxCommands::PlayBoxCommands(Program &program, DialogHost &host)
    : program_(program), host_(host), bucket_(program.bucket) {
  ZebloSetMessageBoxService(engineMessageBox, nullptr);
  ZebloSetClock(engineClock, nullptr);
  program_.commandHandlers[command::PlayBox] = [this] { openPlayBox(); };
  program_.hooks.closePlayBox = [this] { return closePlayBox(); };
  program_.hooks.openTicketFile = [this](const std::string &path) {
    openPlayBox();
    if (playBox_)
      playBox_->openNamedTicketFile(path);
  };
  host_.setFactory(hosted::WinnersBox, [this](const platform::DialogTemplate &t) {
    WinnersBoxDialog::Actions actions;
    actions.saveReport = [this](QWidget *owner) {
      if (playBox_)
        saveWinnersReport(*playBox_, owner);
    };
    actions.help = [this](QWidget *owner) { program_.help().displayPanel(kWinnersBoxHelpPanel, owner); };
    return new WinnersBoxDialog(t, host_, &program_.resourceModule(), std::move(actions));
  });
}

PlayBoxCommands::~PlayBoxCommands() {
  delete playBox_.data();
  program_.commandHandlers.erase(command::PlayBox);
  program_.hooks.closePlayBox = nullptr;
  program_.hooks.openTicketFile = nullptr;
  ZebloSetMessageBoxService(nullptr, nullptr);
  ZebloSetClock(nullptr, nullptr);
}

PlayBox *PlayBoxCommands::playBox() const { return playBox_; }

void PlayBoxCommands::openPlayBox() {
  if (!program_.game.loaded())
    return;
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

bool PlayBoxCommands::closePlayBox() {
  if (!playBox_)
    return true;
  return playBox_->send(platform::WindowMessage::close()) == 1;
}

} // namespace zeblo::ui

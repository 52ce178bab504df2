/*
 * Lets the user set minimum hits, a draw range and, in some games, a compare mode, then runs the
 * ticket comparison and hands the hits to the Winners Box. The settings and results live in the
 * PlayBox's WinnersCircleState, which the constructor reads and a check writes back. The report
 * function reads the same state, so it can be called from here or from another owner window.
 * Changing a setting closes the Winners Box, whose results would no longer match the controls.
 */
#include "playbox/ui/WinnersCircleWindow.h"

#include "base/FileNames.h"
#include "platform/MessageBox.h"
#include "platform/Notifications.h"
#include "platform/SpinButton.h"
#include "platform/Text.h"
#include "playbox/ui/PlayBox.h"
#include "playbox/ui/TicketCheck.h"
#include "playbox/ui/WinnersBoxDialog.h"
#include "shell/core/HostedDialogs.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/GameFileCommands.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"
#include "textio/core/WinnersReport.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <cstring>
#include <new>

namespace zeblo::ui {

namespace {
constexpr int kHelpPanel = 3076;
constexpr int kMinHits = 380, kStart = 381, kEnd = 383;
} // namespace

// Builds the controls for the kind of game and fills them from the shared state. The state keeps
// the draw range from one window to the next, while the hits range is computed again from the
// current game.
WinnersCircleWindow::WinnersCircleWindow(PlayBox &playBox)
    : ToolWindow(playBox, 6, programString(71), "WINNERSWP"),
      kind_(winnersGameKind(playBox.program().game.gameImage.view())) {
  setAttribute(Qt::WA_DeleteOnClose);
  const GameView game = playBox.program().game.gameImage.view();
  WinnersCircleState &state = playBox.winners();
  const int h = spinHeight();
  // Digit games need four more rows for the radio buttons and games with alternates need one for
  // the check box; other games need none.
  const int extra = isDigitGame(kind_) ? 4 * h + 10 : kind_ == WinnersGameKind::Alternates ? h + 4 : 0;
  const int clientHeight = 3 * h + 54 + extra; // the frame adds the title and menu bars
  if (kind_ == WinnersGameKind::DigitsOfThree)
    state.minHits = 3;
  else if (kind_ == WinnersGameKind::DigitsOfFour)
    state.minHits = 4;
  state.hits = hitsRange(game);

  addImageButton(281, 5032, 4, 2, false);
  addImageButton(282, 402, 46, 2, false);
  addImageButton(283, 404, 88, 2, false);
  addImageButton(284, 416, 130, 2, true);
  // Rows count down from the top, but y is measured from the bottom. With h = 20 and no extra rows
  // the client is 114 high, so rows 0, 1 and 2 lie at 92, 70 and 48, above the image buttons at 2.
  auto rowY = [&](int row) { return clientHeight - (row + 1) * (h + 2); };
  minHits_ = addSpin(kMinHits, 4, rowY(0), 84);
  start_ = addSpin(kStart, 4, rowY(1), 84);
  end_ = addSpin(kEnd, 4, rowY(2), 84);
  addLabel(381, QStringLiteral("Minimum Hits"), 90, rowY(0), 126, h)->setBuddy(minHits_);
  addLabel(383, QStringLiteral("Start Draw"), 90, rowY(1), 126, h)->setBuddy(start_);
  addLabel(382, QStringLiteral("End Draw"), 90, rowY(2), 126, h)->setBuddy(end_);
  if (kind_ == WinnersGameKind::Alternates) {
    auto *box =
        addControl(new QCheckBox(QStringLiteral("Alternate"), client()), Alternate, 21, rowY(3), 126, h);
    modes_[Alternate] = box;
  } else if (isDigitGame(kind_)) {
    // These ids are also the values that modeChosen stores as the compare mode, so they cannot be
    // renumbered on their own.
    const std::pair<int, const char *> radios[] = {
        {Straight, "Straight"}, {AnyOrder, "Any Order"}, {FrontPair, "Front Pair"}, {BackPair, "Back Pair"}};
    int row = 3;
    for (const auto &[id, text] : radios)
      modes_[id] =
          addControl(new QRadioButton(QString::fromLatin1(text), client()), id, 21, rowY(row++), 126, h);
    modes_[Straight]->setChecked(true);
  }
  // The id is captured by an initializer because a structured binding cannot be captured by plain
  // name before C++20.
  for (auto &[id, button] : modes_) {
    whiteText(button);
    connect(button, &QAbstractButton::clicked, this,
            [this, id = id] { onControl(id, platform::notify::Clicked); });
  }
  const unsigned drawCount = game.drawCount();
  setSpin(minHits_, int(state.hits.min), int(state.hits.max), int(state.minHits));
  // Each draw spin is limited by the other one's value, which keeps start at or below end. The
  // lower bound of 1 keeps the ranges valid when the game has no draws.
  setSpin(start_, 1, int(std::max(state.endDraw, 1u)), int(state.startDraw));
  setSpin(end_, int(std::max(state.startDraw, 1u)), int(std::max(drawCount, 1u)), int(state.endDraw));
  // The mode starts afresh with each window, matching the buttons as they were just created.
  state.mode = isDigitGame(kind_) ? Straight : Plain;
  place(436, 21, 222, clientHeight + 2 * menuHeight(), true);
  settingUp_ = false;
}

WinnersCircleWindow::~WinnersCircleWindow() = default;

// Returns null for a mode the current kind of game does not offer, which is every mode in games
// without alternates or digits.
QAbstractButton *WinnersCircleWindow::modeButton(int id) const {
  auto found = modes_.find(id);
  return found == modes_.end() ? nullptr : found->second;
}

// Changes a spin without onControl acting on the notifications. The earlier flag is restored
// rather than cleared, so that calls from the constructor do not end its setup phase early.
void WinnersCircleWindow::setSpin(platform::SpinButton *spin, int low, int high, int value) {
  bool was = settingUp_;
  settingUp_ = true;
  if (spin->minimum() != low || spin->maximum() != high)
    spin->setLimits(low, high);
  spin->setCurrentValue(value);
  settingUp_ = was;
}

void WinnersCircleWindow::enableCheck(bool enabled) {
  if (QToolButton *b = imageButton(281))
    b->setEnabled(enabled);
  enableMenuItem(5032, enabled);
}

// Handles user changes only, since settingUp_ masks those made by code. A new start draw becomes
// the lower limit of the end spin, and a new end draw the upper limit of the start spin: with 100
// draws, choosing start 40 limits end to 40 through 100.
void WinnersCircleWindow::onControl(int id, int code) {
  if (settingUp_)
    return;
  PlayBox &box = playBox();
  const unsigned drawCount = box.program().game.drawCount();
  if (id == kMinHits || id == kStart || id == kEnd) {
    if (code != platform::notify::ValueChanged)
      return;
    box.closeWinnersBox();
    if (id == kStart)
      setSpin(end_, start_->currentValue(), int(std::max(drawCount, 1u)), end_->currentValue());
    else if (id == kEnd)
      setSpin(start_, 1, end_->currentValue(), start_->currentValue());
    return;
  }
  if (modes_.count(id) && code == platform::notify::Clicked) {
    box.closeWinnersBox();
    modeChosen(id);
  }
}

// A pair has exactly two digits, so the pair modes lock minimum hits at 2. The other radio modes
// bring back the game's range and the value held in the state.
void WinnersCircleWindow::modeChosen(int id) {
  WinnersCircleState &state = playBox().winners();
  if (id == Alternate) {
    state.mode = modes_[Alternate]->isChecked() ? Alternate : Plain;
    playBox().showFlyover(0);
    playBox().showFlyover(Alternate);
    return;
  }
  state.mode = uint32_t(id);
  if (id == FrontPair || id == BackPair)
    setSpin(minHits_, 2, 2, 2);
  else
    setSpin(minHits_, int(state.hits.min), int(state.hits.max), int(state.minHits));
}

// Menu items and image buttons arrive here under different ids and share their cases. For a check,
// the image button's enabled state decides for both.
void WinnersCircleWindow::onCommand(int id) {
  switch (id) {
  case 408:
    minHits_->setFocus();
    break;
  case 410:
    start_->setFocus();
    break;
  case 412:
    end_->setFocus();
    break;
  case 5032:
  case 281:
    if (QToolButton *b = imageButton(281); b && b->isEnabled())
      checkTickets();
    break;
  case 402:
  case 282:
    saveWinnersReport(playBox(), this);
    break;
  case 404:
  case 283:
    quit();
    break;
  case 416:
    onHelp(416);
    break;
  default:
    break;
  }
}

// Copies the settings into the state before comparing, so they stay there even if the check then
// fails, is cancelled or finds nothing. Results are stored only when there is at least one hit.
void WinnersCircleWindow::checkTickets() {
  PlayBox &box = playBox();
  Program &program = box.program();
  WinnersCircleState &state = box.winners();
  state.minHits = unsigned(minHits_->currentValue());
  DrawSpan span = clampDrawSpan(unsigned(start_->currentValue()), unsigned(end_->currentValue()),
                                program.game.drawCount());
  // The spins are set to the clamped span, so that they show the range that is really checked.
  setSpin(start_, 1, int(span.end), int(span.start));
  setSpin(end_, int(span.start), int(std::max(program.game.drawCount(), 1u)), int(span.end));
  state.startDraw = span.start;
  state.endDraw = span.end;
  box.closeWinnersBox();
  // Only compared with zero here. The 64-bit arithmetic matters for large files: 70,000 tickets
  // over 70,000 draws already give 4.9 billion pairs, more than 32 bits can hold.
  const uint64_t size =
      uint64_t(box.tickets().ticketCount()) * (span.end - span.start + 1) * sizeof(CompareResult);
  if (size == 0) {
    platform::showMessage(this, "The ticket file is empty.", "No Tickets to Check", MessageIcon::Warning,
                          MessageButtons::Ok);
    return;
  }
  // The old results go before the new comparison allocates its own, so both lists need not be in
  // memory together.
  state.releaseResults();
  std::optional<std::vector<CompareResult>> results;
  try {
    TicketCheckRequest request{&box.tickets().image(),
                               &program.game.gameImage.header(),
                               state.minHits,
                               span.start,
                               span.end,
                               state.mode};
    // The qualified name is needed because this member function hides the free function of the
    // same name.
    results = zeblo::ui::checkTickets(this, program.gameBox(), request);
  } catch (const std::bad_alloc &) {
    platform::showMessage(this, "Cannot allocate memory", "Check Tickets", MessageIcon::Error,
                          MessageButtons::Ok);
    return;
  }
  if (!results)
    return; // cancelled: nothing is kept
  if (results->empty()) {
    platform::showMessage(this, "There are no winning numbers with these tickets.", "Ticket Compare",
                          MessageIcon::Information, MessageButtons::Ok);
    return;
  }
  // The results are stored before the dialog opens, so the report can be written even when the
  // cast below gives null. The dialog keeps its own copy.
  state.results = std::move(*results);
  state.resultTicketCount = box.tickets().ticketCount();
  auto *dialog = qobject_cast<WinnersBoxDialog *>(box.host().openStatsDialog(
      program.gameBox() ? program.gameBox()->client() : nullptr, hosted::WinnersBox));
  if (dialog) {
    box.setWinnersBox(dialog);
    dialog->showResults(state.results);
  }
}

void WinnersCircleWindow::onHelp(int) { help_.displayPanel(kHelpPanel, this); }

// quitting_ is set before the PlayBox is told, so a second close request does not notify it again.
// Returning true lets the close proceed, after which Qt deletes the window.
bool WinnersCircleWindow::onClose() {
  if (!quitting_) {
    quitting_ = true;
    playBox().closeWinnersBox();
    playBox().toolWindowClosed(this);
  }
  return true;
}

void WinnersCircleWindow::quit() {
  if (quitting_)
    return;
  close();
}

// Builds the report from the stored state and not from the spins, so settings changed since the
// last check do not affect it. If building fails, the message is shown when there is one and
// nothing is saved.
void saveWinnersReport(PlayBox &box, QWidget *owner) {
  Program &program = box.program();
  const WinnersCircleState &state = box.winners();
  WinnersReportInput input;
  const char *name = program.game.gameImage.header().fileName;
  // The length is capped at 33 characters, so a name field without a terminator is not read past
  // that point.
  input.gameFileName = std::string(name, strnlen(name, 33));
  input.ticketFilePath = box.tickets().path();
  input.startDraw = state.startDraw;
  input.endDraw = state.endDraw;
  input.ticketCount = box.tickets().ticketCount();
  input.minimumHits = state.minHits;
  input.results = state.results;
  Outcome<std::string> report = buildWinnersReport(input);
  if (!report.ok()) {
    if (report.message)
      platform::showMessage(owner, *report.message);
    return;
  }
  saveAs(program, owner, report.value->data(), report.value->size(),
         reportPath(box.tickets().path(), platform::toLatin1(programString(42))), 13);
}

} // namespace zeblo::ui

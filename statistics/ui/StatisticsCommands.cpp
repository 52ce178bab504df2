/*
 * Connects the statistics windows to the program and keeps them in step with the game. The
 * constructor registers dialog factories and command handlers, then subscribes to the draw range,
 * the study selection and the game document. A change in the range or in the studied set or number
 * ends in recount, which refreshes the open windows in a fixed order; a rank change goes to
 * General Statistics alone. The host's statsBusy flag is raised around these refreshes so that
 * values set by the code are not handled as user input. Hosted dialogs are found through the
 * host's handles, while the Calculate and number cycle windows are tracked by pointers kept here.
 */
#include "statistics/ui/StatisticsCommands.h"

#include "shell/core/GameBoxCommands.h"
#include "shell/core/HostedDialogs.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/Program.h"
#include "statistics/ui/CalculateCombinationsDialog.h"
#include "statistics/ui/GeneralStatisticsDialog.h"
#include "statistics/ui/NumberCycleWindow.h"
#include "statistics/ui/RangeSelectorDialog.h"
#include "statistics/ui/SelectCombinationsDialog.h"
#include "statistics/ui/TotalOddEvenDialog.h"

namespace zeblo::ui {

namespace {

// Null when the host has no window under this handle or one of another class, so callers test the
// result before use.
template <class Dialog> Dialog *hostedHandle(const DialogHost &host, DialogHandle which) {
  return qobject_cast<Dialog *>(host.handle(which));
}

} // namespace

StatisticsCommands::StatisticsCommands(Program &program, DialogHost &host, BucketDocument &bucket)
    : program_(program), host_(host), bucket_(bucket) {
  host_.setFactory(hosted::TotalOddEven,
                   [this](const platform::DialogTemplate &t) { return new TotalOddEvenDialog(t, *this); });
  host_.setFactory(hosted::GeneralStatistics, [this](const platform::DialogTemplate &t) {
    return new GeneralStatisticsDialog(t, *this);
  });
  host_.setFactory(hosted::SelectCombinations, [this](const platform::DialogTemplate &t) {
    return new SelectCombinationsDialog(t, *this);
  });
  // The handler captures command by value, because the loop variable is gone when it runs.
  for (uint16_t command : {hosted::TotalOddEven, hosted::GeneralStatistics, hosted::SelectCombinations})
    program_.commands.add(command, [this, command] {
      // Loading is tested when the command is given, since the handlers stay registered while no
      // game is open.
      if (program_.game.loaded())
        host_.openStatsDialog(gameBoxClient(), command);
    });
  program_.commands.add(command::CalculateCombinations, [this] {
    if (program_.game.loaded())
      openCalculateDialog();
  });
  installRangeSelector(host_, drawRange_);
  QObject::connect(&drawRange_, &DrawRangeDocument::changed, &drawRange_,
                   [this](const DrawRangeChange &change) { rangeChanged(change); });
  QObject::connect(&study_, &StudySelection::chosen, &study_,
                   [this](StudyValue which) { studyChosen(which); });
  followGame();
}

StatisticsCommands::~StatisticsCommands() {
  closeAll();
  // The Range Selector edits the range owned here: it goes first.
  if (QWidget *selector = host_.handle(DialogHandle::RangeSelector))
    host_.closeStatsDialog(selector);
  // The quit check and the command handlers capture this object, so they are taken out before it
  // goes.
  program_.quitChecks.remove(quitCheck_);
  for (int command : {int(hosted::TotalOddEven), int(hosted::GeneralStatistics),
                      int(hosted::SelectCombinations), command::CalculateCombinations})
    program_.commands.remove(command);
}

// The statistics windows close with the game and the GameBox, and their selections take their
// defaults with every new draw list.
void StatisticsCommands::followGame() {
  GameDocument &document = program_.document;
  QObject::connect(&document, &GameDocument::closed, &followsGame_, [this] { closeAll(); });
  QObject::connect(&document, &GameDocument::drawsChanged, &followsGame_, [this] { resetSelections(); });
  // The check closes its two windows and then answers true whether or not either was open.
  quitCheck_ = program_.quitChecks.add([this] {
    closeCycleWindow();
    closeCalculateDialog();
    return true;
  });
}

GameView StatisticsCommands::game() const { return program_.game.gameImage.view(); }

// Without a loaded game the range is clamped to 0 draws. The clamping applies to the copy
// returned; the document keeps its own values.
DrawRange StatisticsCommands::range() const {
  return clampedToDraws(drawRange_.range(), program_.game.loaded() ? program_.game.drawCount() : 0);
}

QWidget *StatisticsCommands::gameBoxClient() const {
  return program_.gameBox() ? program_.gameBox()->client() : nullptr;
}

TotalOddEvenDialog *StatisticsCommands::totalOddEven() const {
  return hostedHandle<TotalOddEvenDialog>(host_, DialogHandle::TotalOddEven);
}

GeneralStatisticsDialog *StatisticsCommands::generalStatistics() const {
  return hostedHandle<GeneralStatisticsDialog>(host_, DialogHandle::GeneralStatistics);
}

SelectCombinationsDialog *StatisticsCommands::selectCombinations() const {
  return hostedHandle<SelectCombinationsDialog>(host_, DialogHandle::SelectCombinations);
}

// A window that was closed is gone for the program even before it is deleted.
CalculateCombinationsDialog *StatisticsCommands::calculateDialog() const {
  CalculateCombinationsDialog *dialog = calculate_.data();
  return dialog && !dialog->closed() ? dialog : nullptr;
}

NumberCycleWindow *StatisticsCommands::cycleWindow() const {
  NumberCycleWindow *window = cycle_.data();
  return window && !window->closed() ? window : nullptr;
}

CycleType StatisticsCommands::cycleType() const {
  const NumberCycleWindow *window = cycleWindow();
  return window ? window->cycleType() : CycleType::None;
}

CalculateCombinationsDialog *StatisticsCommands::openCalculateDialog() {
  // A window that is closed but not yet deleted does not count as open, so a new one is made and
  // calculate_ moves on to it.
  if (CalculateCombinationsDialog *open = calculateDialog()) {
    open->raise();
    open->activateWindow();
    return open;
  }
  std::optional<platform::DialogTemplate> dialogTemplate = program_.resourceModule().dialog(321);
  // Callers must expect null: without template 321 there is nothing to open.
  if (!dialogTemplate)
    return nullptr;
  auto *dialog = new CalculateCombinationsDialog(*dialogTemplate, *this);
  // The pointer is set before opening, so that code run by openDialog can already find the dialog
  // through calculateDialog.
  calculate_ = dialog;
  dialog->openDialog();
  return dialog;
}

NumberCycleWindow *StatisticsCommands::openCycleWindow() {
  if (NumberCycleWindow *open = cycleWindow()) {
    open->raise();
    open->activateWindow();
    return open;
  }
  auto *window = new NumberCycleWindow(*this);
  cycle_ = window;
  window->open();
  return window;
}

void StatisticsCommands::closeCycleWindow() {
  if (NumberCycleWindow *window = cycleWindow())
    window->closeWindow();
}

void StatisticsCommands::closeCalculateDialog() {
  if (CalculateCombinationsDialog *dialog = calculateDialog())
    dialog->closeDialog();
}

// The Range Selector is not among these windows; the destructor closes it separately. The rank
// positions are released last, after General Statistics has been told to close.
void StatisticsCommands::closeAll() {
  closeCycleWindow();
  closeCalculateDialog();
  if (GeneralStatisticsDialog *dialog = generalStatistics())
    dialog->closeDialog();
  // The casts give both pointers one type, which a braced list in a range-based for needs.
  for (QWidget *dialog :
       {static_cast<QWidget *>(totalOddEven()), static_cast<QWidget *>(selectCombinations())})
    if (dialog)
      host_.closeStatsDialog(dialog);
  general.positions.release();
}

// All three selections are replaced before the windows count, so none of them mixes new draws with
// an old choice. settle sends no signal, so the study values are reset without passing through
// studyChosen.
void StatisticsCommands::resetSelections() {
  drawRange_.reset(program_.game.drawCount());
  study_.settle(StudyValues{});
  selected = defaultSelectedNumbers(game());
  // The windows hold the game-editing lock, so the draws cannot change under them; should they
  // change all the same, the open windows follow at once.
  if (totalOddEven() || generalStatistics() || selectCombinations() || calculateDialog())
    recount(Recount::Range); // everything is counted afresh
}

void StatisticsCommands::rangeChanged(const DrawRangeChange &change) {
  if (change.recounts())
    recount(Recount::Range);
}

// The previous flag is saved and put back instead of being cleared, because this may run inside a
// handler that already holds it.
void StatisticsCommands::studyChosen(StudyValue which) {
  const bool wasBusy = host_.statsBusy;
  host_.statsBusy = true;
  if (which == StudyValue::Set || which == StudyValue::Number) {
    // The range is taken as the Range Selector shows it, then every window counts afresh.
    drawRange_.takeShownValues();
    recount(which == StudyValue::Set ? Recount::Set : Recount::Number);
  } else if (GeneralStatisticsDialog *dialog = generalStatistics()) {
    // A new rank changes neither the range nor the other windows' figures, so only General
    // Statistics follows it.
    dialog->followRank(which);
  }
  host_.statsBusy = wasBusy;
}

// Called from studyChosen, this finds statsBusy already true and leaves it true for the caller to
// lower. The cause matters only to General Statistics; the other windows do the same work for each
// cause.
void StatisticsCommands::recount(Recount cause) {
  const bool wasBusy = host_.statsBusy;
  host_.statsBusy = true;
  if (TotalOddEvenDialog *dialog = totalOddEven())
    dialog->showRangeFigures();
  // Control 0 means no spin is being edited, so the dialog may rewrite all three.
  if (SelectCombinationsDialog *dialog = selectCombinations())
    dialog->count(0);
  if (CalculateCombinationsDialog *dialog = calculateDialog())
    dialog->invalidateResults();
  if (GeneralStatisticsDialog *dialog = generalStatistics())
    dialog->refresh(cause);
  host_.statsBusy = wasBusy;
}

} // namespace zeblo::ui

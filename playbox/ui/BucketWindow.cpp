/*
 * Shows one cage of the Bucket at a time and turns buttons, spins and menu items into changes of
 * the BucketState in the PlayBox's BucketDocument. The window keeps no numbers of its own: adding,
 * filling and emptying go to the core functions, and the document's cageChanged signal then
 * redraws the cage if it is the one on show. settingUp_ keeps onControl quiet while the controls
 * receive limits and values. The cage spin counts from 1 and the cages array from 0, hence the
 * subtraction wherever selectedCage() serves as an index.
 */
#include "playbox/ui/BucketWindow.h"

#include "engine/Lcg.h"
#include "platform/Clock.h"
#include "platform/EntryField.h"
#include "platform/MessageBox.h"
#include "platform/Notifications.h"
#include "platform/SpinButton.h"
#include "platform/Text.h"
#include "playbox/core/Bucket.h"
#include "playbox/ui/BucketDocument.h"
#include "playbox/ui/PlayBox.h"
#include "playbox/ui/TicketBuilderWindow.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"

#include <QCheckBox>
#include <QLabel>

namespace zeblo::ui {

namespace {

constexpr int kHelpPanel = 3072;
constexpr int kCageSpin = 354, kSingleSpin = 345, kRandomSpin = 352, kInclusive = 231, kNumbers = 355,
              kTotal = 378;

const Message kFull{"The bucket for the selected cage is full.", "Full Bucket", MessageIcon::Information,
                    MessageButtons::Ok};

} // namespace

BucketWindow::BucketWindow(PlayBox &playBox) : ToolWindow(playBox, 4, programString(70), "BUCKETSWP") {
  const int h = spinHeight();
  addImageButton(363, 5050, 4, 2, false);
  addImageButton(364, 5040, 46, 2, false);
  addImageButton(376, 5046, 88, 2, false);
  addImageButton(367, 5052, 130, 2, false);
  addImageButton(368, 368, 172, 2, true);
  addImageButton(365, 5054, 4, 48, false);
  addImageButton(366, 5056, 69, 48, false);
  singleSpin_ = addSpin(kSingleSpin, 4, 91, 63);
  randomSpin_ = addSpin(kRandomSpin, 69, 91, 63);
  // The numbers that Single Add and Random Add take; the buttons above them say so.
  singleSpin_->setAccessibleName(QStringLiteral("Single Add"));
  randomSpin_->setAccessibleName(QStringLiteral("Random Add"));
  inclusive_ = addControl(new QCheckBox(QStringLiteral("Inclusive"), client()), kInclusive, 134, 91, 103, h);
  whiteText(inclusive_);
  connect(inclusive_, &QCheckBox::clicked, this,
          [this] { onControl(kInclusive, platform::notify::Clicked); });
  cageSpin_ = addSpin(kCageSpin, 4, 95 + h, 63);
  addLabel(369, QStringLiteral("Cage"), 4, 97 + 2 * h, 63, 17)->setBuddy(cageSpin_);
  // The numbers text shows whole lines, as many as the room beside the cage number holds (at
  // least two); the total field stands on top of it.
  numbers_ = new platform::MultiLineEdit(client());
  const int room = menuHeight() + h + 2;
  int lines = 2;
  while (numbers_->heightForLines(lines + 1) <= room)
    ++lines;
  const int numbersHeight = numbers_->heightForLines(lines);
  addControl(numbers_, kNumbers, 70, 93 + h, 168, numbersHeight);
  numbers_->setReadOnly(true);
  numbers_->setAccessibleName(QStringLiteral("Contents of The Bucket"));
  numbers_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  numbers_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  total_ = addControl(new platform::EntryField(client()), kTotal, 70, 93 + h + numbersHeight + 2, 84, h);
  total_->setReadOnly(true);

  Program &program = playBox.program();
  const GameView game = program.game.gameImage.view();
  const BucketState &bucket = playBox.bucket().state();
  // The cage goes in before the number spins, since applyCageLimits reads the selected cage.
  // settingUp_ is still true here, so none of these calls can write back to the state through
  // onControl. A game without cages still gets the limits 1..1.
  cageSpin_->setLimits(1, int(std::max(1u, program.game.cageCount)));
  cageSpin_->setCurrentValue(int(bucket.cageNumber));
  applyCageLimits();
  singleSpin_->setCurrentValue(int(bucket.singleValue));
  randomSpin_->setCurrentValue(int(bucket.randomCount));
  inclusive_->setChecked(bucket.inclusive);
  (void)game;
  // The signal carries a 0-based index, so index 2 matches cage 3 in the spin. A change to a cage
  // that is not on show needs no redraw, because selecting that cage reads its contents afresh.
  connect(&playBox.bucket(), &BucketDocument::cageChanged, this, [this](unsigned cageIndex) {
    if (cageIndex + 1 == selectedCage())
      showCage();
  });
  place(380, 61, 243, 2 * menuHeight() + 3 * h + 99, false);
  // From here on the controls write to the state. The first text is drawn by hand, as no change
  // signal has announced it.
  settingUp_ = false;
  showCage();
}

BucketWindow::~BucketWindow() = default;

unsigned BucketWindow::selectedCage() const { return unsigned(cageSpin_->currentValue()); }
QString BucketWindow::numbersText() const { return numbers_->toPlainText(); }
QString BucketWindow::totalText() const { return total_->text(); }

void BucketWindow::showBucket() {
  playBox().bucket().state().shown = true;
  show();
  showCage();
  // A visible Builder is raised first and the Bucket after it, which leaves the Builder directly
  // beneath the Bucket instead of behind other windows.
  if (TicketBuilderWindow *builder = playBox().ticketBuilder(); builder && builder->isVisible())
    builder->raise();
  raise();
  activateWindow();
}

void BucketWindow::showCage() {
  // This relies on the spin's lower limit of 1: a cage number of 0 would wrap round to a huge
  // index.
  const BucketCage &cage = playBox().bucket().state().cages[selectedCage() - 1];
  numbers_->setPlainText(platform::fromLatin1(bucketCageText(cage)));
  total_->setText(QStringLiteral("Total [%1]").arg(cage.count));
}

// The single-number and random-count spins take the limits of the selected cage's set.
void BucketWindow::applyCageLimits() {
  CageRange range = bucketCageRange(playBox().program().game.gameImage.view(), selectedCage() - 1);
  // The former value is put back rather than plain false, because the constructor also calls this
  // while its own setting up is still going on.
  bool was = settingUp_;
  settingUp_ = true;
  // A range that is not valid collapses to its low number, and the random count keeps an upper
  // limit of at least 1, so neither spin gets limits in reverse order.
  singleSpin_->setLimits(int(range.low), int(range.valid ? range.high : range.low));
  randomSpin_->setLimits(1, int(std::max(1u, range.size())));
  settingUp_ = was;
}

void BucketWindow::onControl(int id, int code) {
  if (settingUp_)
    return;
  BucketState &bucket = playBox().bucket().state();
  switch (id) {
  case kCageSpin:
    if (code == platform::notify::ValueChanged || code == platform::notify::UpArrow ||
        code == platform::notify::DownArrow) {
      // The new cage's limits can move the two number spins, and their notices are ignored while
      // the limits are set. Their values are therefore copied into the state here, after
      // applyCageLimits, or the state would keep the numbers of the previous cage.
      bucket.cageNumber = selectedCage();
      applyCageLimits();
      bucket.singleValue = unsigned(singleSpin_->currentValue());
      bucket.randomCount = unsigned(randomSpin_->currentValue());
      showCage();
    }
    break;
  case kSingleSpin:
    bucket.singleValue = unsigned(singleSpin_->currentValue());
    break;
  case kRandomSpin:
    bucket.randomCount = unsigned(randomSpin_->currentValue());
    break;
  case kInclusive:
    // The stored flag is flipped and then imposed on the box, so the state decides what the box
    // shows.
    bucket.inclusive = !bucket.inclusive;
    inclusive_->setChecked(bucket.inclusive);
    // The flyover text depends on the flag just changed, so the line is emptied and then written
    // again for the new setting.
    playBox().showFlyover(0);
    playBox().showFlyover(kInclusive);
    break;
  default:
    break;
  }
}

void BucketWindow::onCommand(int id) {
  // Most actions answer to both numbers given to addImageButton, such as 363 and 5050 for emptying
  // the cage. The ids 373, 374, 375, 379 and 380 only move the keyboard focus to a control.
  switch (id) {
  case 380:
    cageSpin_->setFocus();
    break;
  case 373:
    numbers_->setFocus();
    break;
  case 374:
    singleSpin_->setFocus();
    break;
  case 375:
    randomSpin_->setFocus();
    break;
  case 379:
    inclusive_->setFocus();
    break;
  case 5050:
  case 363:
    emptyCage();
    break;
  case 5040:
  case 364:
    fillCage();
    break;
  case 5054:
  case 365:
    singleAdd();
    break;
  case 5056:
  case 366:
    randomAdd();
    break;
  case 5046:
  case 376:
    numbers_->copy();
    break;
  case 5052:
  case 367:
    hideBucket();
    break;
  case 368:
    onHelp(368);
    break;
  default:
    break;
  }
}

void BucketWindow::onHelp(int) { help_.displayPanel(kHelpPanel, this); }

bool BucketWindow::onClose() {
  hideBucket();
  // Refusing the close keeps the window object alive, so the PlayBox can show the same one again.
  return false;
}

bool BucketWindow::confirm(const char *text) {
  return platform::showMessage(this, text, "Bucket Modification!", MessageIcon::Warning,
                               MessageButtons::YesNo) == MessageAnswer::Yes;
}

void BucketWindow::emptyCage() {
  BucketState &bucket = playBox().bucket().state();
  const unsigned c = selectedCage() - 1;
  // An empty cage has nothing to lose, so no question is asked.
  if (bucket.cages[c].count == 0)
    return;
  if (confirm("The bucket contents for the current cage will be cleared of all numbers! \n\nContinue "
              "Processing?\n "))
    emptyBucketCage(bucket, c);
}

bool BucketWindow::refusedRange() {
  std::optional<Message> refused =
      bucketRangeRefusal(playBox().program().game.gameImage.view(), selectedCage() - 1);
  if (refused)
    platform::showMessage(this, *refused);
  return refused.has_value();
}

void BucketWindow::fillCage() {
  BucketState &bucket = playBox().bucket().state();
  const unsigned c = selectedCage() - 1;
  if (refusedRange())
    return;
  // Only a cage that holds numbers brings up the question; the count is tested first, so an empty
  // one is filled at once.
  if (bucket.cages[c].count != 0 && !confirm("The bucket contents will be cleared, then filled with "
                                             "sequential numbers!\n\nContinue Processing?\n "))
    return;
  fillBucketCage(bucket, playBox().program().game.gameImage.view(), c);
}

void BucketWindow::singleAdd() {
  Program &program = playBox().program();
  if (refusedRange())
    return;
  // The number comes straight from the spin. Appended needs no answer here because the document's
  // signal redraws the cage.
  switch (addToBucket(playBox().bucket().state(), program.game.gameImage.view(), selectedCage() - 1,
                      unsigned(singleSpin_->currentValue()))) {
  case BucketAdd::AlreadyThere:
    platform::showMessage(this, "The bucket for the selected cage already contains this number.",
                          "Duplicate Number", MessageIcon::Information, MessageButtons::Ok);
    break;
  case BucketAdd::Full:
    platform::showMessage(this, kFull);
    break;
  case BucketAdd::OutOfRange:
    platform::showMessage(this, "The number lies outside the range of the selected cage.",
                          "Bucket Modification!", MessageIcon::Error, MessageButtons::Ok);
    break;
  case BucketAdd::Appended:
    break;
  }
}

void BucketWindow::randomAdd() {
  Program &program = playBox().program();
  if (refusedRange())
    return;
  Lcg generator; // seeded with the time, as the ticket engine's
  generator.seed(platform::milliseconds());
  BucketState &bucket = playBox().bucket().state();
  // The count is read from the spin but the inclusive setting from the state, which onControl
  // keeps in step with the box. The lambda lends the generator by reference, so successive numbers
  // come from one sequence.
  RandomAddResult result = randomAddToBucket(bucket, program.game.gameImage.view(), selectedCage() - 1,
                                             unsigned(randomSpin_->currentValue()), bucket.inclusive,
                                             [&generator] { return unsigned(generator.next()); });
  if (result.full)
    platform::showMessage(this, kFull);
}

void BucketWindow::hideBucket() {
  hide();
  playBox().bucket().state().shown = false;
  // The Bucket menu item is offered again once the window is out of sight.
  playBox().enableMenuItem(playbox::Bucket, true);
}

} // namespace zeblo::ui

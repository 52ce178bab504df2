/*
 * Connects the widgets of a draw dialog to an editor object that decides what each change means. A
 * notification from a spin or push button goes through run(), which reads the widgets into the
 * editor's controls, calls one reaction and shows the controls again. The editor reaches messages,
 * files, the draw list and the clock through the callbacks built by services(). While values are
 * being shown busy_ is set, and the handlers drop what arrives then, so that showing a value
 * cannot start another reaction.
 */
#include "editing/ui/DrawDialog.h"

#include "editing/core/GameReload.h"
#include "gamefile/core/GameFileNames.h"
#include "platform/Clock.h"
#include "platform/Control.h"
#include "platform/MessageBox.h"
#include "platform/Notifications.h"
#include "platform/SpinButton.h"
#include "platform/Text.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/GameFileCommands.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>

namespace zeblo::ui {

namespace {

using platform::SpinButton;
namespace id = drawdlg;

SpinEvent spinEvent(int code) {
  switch (code) {
  case platform::notify::UpArrow:
    return SpinEvent::UpArrow;
  case platform::notify::DownArrow:
    return SpinEvent::DownArrow;
  case platform::notify::EndSpin:
    return SpinEvent::EndSpin;
  // onControl() lets four codes through, so in practice this is the plain value change.
  default:
    return SpinEvent::Changed;
  }
}

void showSpin(SpinButton *spin, const SpinState &state) {
  if (!spin)
    return;
  // Limits go before the value, since the new value may lie outside the old range. Equal settings
  // are left alone, which spares the widget needless changes.
  if (spin->minimum() != state.low || spin->maximum() != state.high)
    spin->setLimits(state.low, state.high);
  if (spin->currentValue() != state.value)
    spin->setCurrentValue(state.value);
}

// The month arrows have no number to show: only the two arrows stand beside the month name,
// not an empty field in front of them.
void showOnlyArrows(SpinButton *arrows) {
  // With both limits at 0 the value sits at the minimum, where a spin box shows its special text,
  // here a blank, in place of the number.
  arrows->setLimits(0, 0);
  arrows->setArrowsOnly(true);
  arrows->setSpecialValueText(QStringLiteral(" "));
  arrows->setFrame(false);
  QStyleOptionSpinBox option;
  option.initFrom(arrows);
  option.frame = false;
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  // The current style is asked where its arrows begin. In a control 60 pixels wide with arrows
  // from 44 on, a width of 16 remains; the left edge stays, so the arrows move up to the month
  // name.
  const QRect up = arrows->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, arrows);
  const int width = std::clamp(arrows->width() - up.left(), 1, arrows->width());
  arrows->setGeometry(arrows->x(), arrows->y(), width, arrows->height());
}

} // namespace

QPixmap fillerBitmap(const QSize &size) {
  // The minimum size keeps the inset area below positive: 4 pixels less 1.5 on either side leave
  // 1.
  QPixmap pixmap(size.expandedTo(QSize(4, 4)));
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area = QRectF(pixmap.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  painter.setPen(QPen(QColor(0xb8, 0xb8, 0xc8), 1.0, Qt::DotLine));
  painter.setBrush(QColor(0xec, 0xec, 0xf2));
  painter.drawRoundedRect(area, 3, 3);
  // A small grey ball: no number is drawn here.
  const qreal r = std::min(area.width(), area.height()) / 5;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xc8, 0xc8, 0xd4));
  painter.drawEllipse(area.center(), r, r);
  return pixmap;
}

DrawDialog::DrawDialog(const platform::DialogTemplate &dialogTemplate, QWidget *owner, Program &program,
                       DrawMode mode, bool firstDraw)
    : TemplateDialog(dialogTemplate, owner, &program.resourceModule()), program_(program) {
  // The callbacks capture this dialog, so they are valid as long as it lives; the editor that uses
  // them is owned by it.
  editor_ = std::make_unique<DrawEditor>(program.game.gameImage, mode, firstDraw,
                                         program.game.rangeErrorsAccepted, services());
  // A typed number counts when it is complete (Enter, Tab or an arrow), not at every digit.
  for (unsigned p = 0; p < ZEBLO_MAX_PICKS; ++p)
    if (SpinButton *s = spin(id::pickId(p)))
      s->setKeyboardTracking(false);
  for (int spinId : {id::DrawNumber, id::Day, id::Year})
    if (SpinButton *s = spin(spinId))
      s->setKeyboardTracking(false);
  // The month arrows step the month name beside them.
  nameControl(id::MonthArrows, QStringLiteral("Month"));
}

DrawServices DrawDialog::services() {
  DrawServices s;
  s.show = [this](const Message &m) { return platform::showMessage(this, m); };
  s.writeGame = [this] { return writeGameFile(program_, this); };
  s.checkDraws = [this] { return checkGameDraws(program_, this); };
  s.rebuildList = [this] {
    // Without a game box there is no list to bring up to date, and the step is skipped.
    if (GameBox *box = program_.gameBox()) {
      box->rebuildDrawList();
      box->client()->update();
    }
  };
  s.saveNewGame = [this] {
    GameState &game = program_.game;
    std::string initial = fileDialogStartName(game.currentGamePath, game.noFileYet);
    return saveAs(program_, this, game.gameImage.data(), game.gameImage.usedLength(), initial,
                  programstring::SaveAsTitle);
  };
  s.reloadGame = [this] {
    // A failed reload returns before the cage count and the list are touched, as the game in
    // memory is then unchanged.
    if (std::optional<Message> failed = reloadGameFile(program_.game.gameImage, program_.game.currentGamePath,
                                                       &program_.game.gameFileStamp)) {
      platform::showMessage(this, *failed);
      return false;
    }
    // The file may hold what another program wrote meanwhile: the list shows what was read.
    program_.game.cageCount = program_.game.gameImage.cageCount();
    if (GameBox *box = program_.gameBox()) {
      box->rebuildDrawList();
      box->client()->update();
    }
    return true;
  };
  s.today = []() -> std::optional<CalendarDate> {
    QDate today = platform::today();
    // An invalid date is reported as no date, so that its parts are not converted to unsigned
    // numbers.
    if (!today.isValid())
      return std::nullopt;
    return CalendarDate{unsigned(today.year()), unsigned(today.month()), unsigned(today.day())};
  };
  return s;
}

// Values alone are taken over; limits and enabled states belong to the editor and flow the other
// way. A position without a spin keeps its earlier value, while the draw number, day and year
// spins must exist in the template.
void DrawDialog::readControls() {
  DrawControls &c = editor_->controls();
  for (unsigned p = 0; p < ZEBLO_MAX_PICKS; ++p)
    if (SpinButton *s = spin(id::pickId(p)))
      c.picks[p].value = s->currentValue();
  c.drawNumber.value = spin(id::DrawNumber)->currentValue();
  c.day.value = spin(id::Day)->currentValue();
  c.year.value = spin(id::Year)->currentValue();
  c.month = platform::toLatin1(controlText(id::Month));
}

// Takes any template dialog, so it relies on nothing of DrawDialog. Positions missing from the
// template are passed over.
void showDrawControls(platform::TemplateDialog &dialog, const DrawControls &c) {
  for (unsigned p = 0; p < ZEBLO_MAX_PICKS; ++p) {
    SpinButton *s = dialog.spin(id::pickId(p));
    showSpin(s, c.picks[p]);
    if (s)
      s->setEnabled(c.picks[p].enabled);
  }
  showSpin(dialog.spin(id::DrawNumber), c.drawNumber);
  showSpin(dialog.spin(id::Day), c.day);
  showSpin(dialog.spin(id::Year), c.year);
  dialog.setControlText(id::Weekday, QString::fromLatin1(c.weekday));
  dialog.setControlText(id::Month, QString::fromLatin1(c.month));
}

void placeDrawFillers(platform::TemplateDialog &dialog, const DrawControls &c,
                      std::array<QPointer<QLabel>, ZEBLO_MAX_PICKS> &fillers) {
  for (unsigned p = 0; p < ZEBLO_MAX_PICKS; ++p) {
    const bool shown = c.positionShown[p];
    for (int control : {id::pickId(p), id::markerId(p), id::positionNumberId(p)})
      if (QWidget *w = dialog.control(control))
        w->setVisible(shown);
    dialog.setControlText(id::markerId(p), QString::fromLatin1(c.markers[p]));
    // A position that already has its filler is skipped, so repeated calls do not stack labels on
    // one another.
    if (shown || fillers[p])
      continue;
    // The filler takes the place of the position's number, marker and spin.
    QWidget *pick = dialog.control(id::pickId(p));
    QWidget *marker = dialog.control(id::markerId(p));
    if (!pick || !marker)
      continue;
    // The area runs from the marker's top to the bottom of the pick, and its left edge moves in by
    // 5 horizontal dialog units.
    QRect area(pick->geometry().topLeft(), pick->geometry().bottomRight());
    area.setTop(marker->geometry().top());
    area.setLeft(area.left() + dialog.units().toPixelsX(5));
    area.setRight(pick->geometry().right());
    // The dialog is the label's parent and deletes it; the QPointer in fillers then turns null by
    // itself.
    auto *label = new QLabel(&dialog);
    platform::setControlId(label, id::Filler);
    label->setPixmap(fillerBitmap(area.size()));
    label->setGeometry(area);
    label->show();
    fillers[p] = label;
  }
  for (int label : {id::SetLabelRow2, id::PosLabelRow2})
    if (QWidget *w = dialog.control(label))
      w->setVisible(c.secondRowLabelsShown);
}

void DrawDialog::showControls() {
  // run() and onInit() call this with busy_ already set. Restoring the earlier value, not false,
  // keeps the handlers closed until those callers have finished.
  const bool wasBusy = busy_;
  busy_ = true;
  const DrawControls &c = editor_->controls();
  showDrawControls(*this, c);
  setControlText(id::Action, QString::fromLatin1(c.actionText));
  enableControl(id::Action, c.actionEnabled);
  enableControl(id::Save, c.saveEnabled);
  busy_ = wasBusy;
}

void DrawDialog::placeFillers() { placeDrawFillers(*this, editor_->controls(), fillers_); }

void DrawDialog::onInit() {
  // Set before the month arrows get their limits, so that notifications caused by filling the
  // dialog are ignored.
  busy_ = initializing_ = true;
  if (SpinButton *arrows = spin(id::MonthArrows))
    showOnlyArrows(arrows);
  editor_->initialize();
  setWindowTitle(QString::fromLatin1(editor_->controls().title));
  placeFillers();
  showControls();
  // Tested after showControls(), which is what gives the pick its enabled state.
  if (SpinButton *first = spin(id::pickId(0)); first && first->isEnabled())
    first->setFocus();
  busy_ = initializing_ = false;
}

// The order matters: the reaction works on the values just read, and what it corrected is then
// shown in the widgets. Handlers stay closed throughout, including while a reaction shows a
// message.
void DrawDialog::run(const std::function<void()> &reaction) {
  busy_ = true;
  readControls();
  reaction();
  showControls();
  busy_ = false;
}

void DrawDialog::onControl(int control, int code) {
  if (busy_ || initializing_)
    return;
  const bool spinCode = code == platform::notify::UpArrow || code == platform::notify::DownArrow ||
                        code == platform::notify::ValueChanged || code == platform::notify::EndSpin;
  if (!spinCode)
    return;
  const SpinEvent event = spinEvent(code);
  if (int p = id::pickPosition(control); p >= 0) {
    run([&] { editor_->pickChanged(unsigned(p), event); });
  } else if (control == id::Day || control == id::Year || control == id::MonthArrows) {
    // The control id tells the editor which part of the date moved. The month arrows hold no value
    // of their own, so for them the event carries the direction.
    run([&] { editor_->dateChanged(control, event); });
  } else if (control == id::DrawNumber) {
    run([&] { editor_->drawNumberChanged(event); });
  }
}

void DrawDialog::onCommand(int control) {
  if (busy_)
    return;
  switch (control) {
  case id::Action:
    run([&] { editor_->action(); });
    // The focus returns to the first pick, ready for the next entry, unless the action has left
    // that pick disabled.
    if (SpinButton *first = spin(id::pickId(0)); first && first->isEnabled())
      first->setFocus();
    break;
  case id::Save: {
    std::optional<int> result;
    // The result is kept until run() has shown the controls and cleared busy_, and the dialog is
    // dismissed after that. An empty result leaves it open.
    run([&] { result = editor_->save(); });
    if (result)
      dismiss(*result);
    break;
  }
  case id::Cancel: {
    std::optional<int> result;
    // Cancel can also come back empty, in which case the dialog stays.
    run([&] { result = editor_->cancel(); });
    if (result)
      dismiss(*result);
    break;
  }
  default:
    break;
  }
}

void DrawDialog::onHelp(int) { program_.help().displayPanel(drawDialogHelpPanel(editor_->mode()), this); }

bool DrawDialog::onClose() {
  // Closing the window is its Cancel.
  onCommand(id::Cancel);
  // The answer is the same whether or not the editor agreed to cancel; if it did, onCommand() has
  // already dismissed the dialog.
  return false;
}

} // namespace zeblo::ui

/*
 * Runs the main window: a strip of buttons, banner and status field above the draw list, with
 * scroll bars at its edges. The constructor prepares menu and list without a game, build() makes
 * the child controls, and rebuildDrawList() turns the loaded game image into display lines and
 * fits the frame to them. Wheel turns and scroll bar moves meet in scrollAxis(), which changes the
 * scroll state held by the list, sets the bars and asks for a repaint. layoutInProgress_ and
 * fitSize_ tell the window's own resizing from the user's.
 */
#include "shell/ui/GameBox.h"

#include "gamefile/core/DrawList.h"
#include "gamefile/core/GameImage.h"
#include "platform/Control.h"
#include "platform/FrameDecoration.h"
#include "platform/MessageBox.h"
#include "platform/Pointers.h"
#include "platform/ScrollBar.h"
#include "platform/Text.h"
#include "shell/core/ProfileSettings.h"
#include "shell/core/ShellMessages.h"
#include "shell/ui/GameFileCommands.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace zeblo::ui {

namespace {

constexpr int kHorizontalScrollBarId = 0x8009; // the frame's own horizontal scroll bar
constexpr int kGeneralHelpPanel = 2930;
constexpr platform::WindowPositionRecord kDefaultFramePosition{0, 300, 553, 100, 20, 0, 0, 0, 0};
// The client's width that shows every quick push button: the row starts one pixel in.
int buttonRowWidth() { return 1 + int(quickButtons().size()) * kButtonSize; }

// Meant for the six scroll keys that keyPressed() lets through: Up and Left share one code, and
// Down and Right are the default. The axis is not in the code but in the scroll bar id sent with
// it.
platform::ScrollCode toScrollCode(int key) {
  switch (key) {
  case Qt::Key_PageUp:
    return platform::ScrollCode::PageUp;
  case Qt::Key_PageDown:
    return platform::ScrollCode::PageDown;
  case Qt::Key_Up:
  case Qt::Key_Left:
    return platform::ScrollCode::LineUp;
  default:
    return platform::ScrollCode::LineDown;
  }
}

// Codes without a step of their own become Track, which goes by the position passed along.
// scrollAxis() sorts out SliderPosition before its step is used.
ScrollStep scrollStepOf(platform::ScrollCode code) {
  switch (code) {
  case platform::ScrollCode::LineUp:
    return ScrollStep::Back;
  case platform::ScrollCode::LineDown:
    return ScrollStep::Forward;
  case platform::ScrollCode::PageUp:
    return ScrollStep::PageBack;
  case platform::ScrollCode::PageDown:
    return ScrollStep::PageForward;
  default:
    return ScrollStep::Track;
  }
}

FrameRect toFrameRect(const platform::WindowPositionRecord &r) { return FrameRect{r.x, r.y, r.cx, r.cy}; }

} // namespace

// scroll_ is a reference into the list, so the list must exist first; the class has to keep
// declaring list_ ahead of scroll_. The controls made by build() are still null here, which is why
// methods that can run before it test them.
GameBox::GameBox(Program &program)
    : platform::FrameWindow(1), program_(program),
      list_(new DrawListView(program.game.displayLines, client())), scroll_(list_->scroll()) {
  setWindowIcon(frameIcon());
  setMenu(loadMenu(1));
  setAccelerators(loadAccelerators(1));
  scroll_.topLine = 0;
  scroll_.firstColumn = 0;
  scroll_.lineWidth = 82;
  program_.destroyModelessDialogs();
  updateTitle(programString(programstring::ProgramName));
  if (!program_.resourceModule().isLoaded())
    program_.resourceModule().load(programString(programstring::EngineLibrary));
  list_->setBackground(renderBitmap(304));
  list_->topLineCorrected = [this] {
    if (vertical_)
      vertical_->setPosition(scroll_.topLine);
  };
  // The draw list is a table: its default font is the desktop's fixed-pitch font.
  client()->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  client()->setAutoFillBackground(false);
  client()->setFocusPolicy(Qt::StrongFocus);
  // The list lets the pointer through and takes no focus, so keys, wheel and context menu arrive
  // at the client and are handled in eventFilter().
  client()->installEventFilter(this);
  registerShellCommands(program_, *this);
}

GameBox::~GameBox() { unregisterShellCommands(program_); }

void GameBox::build() {
  const platform::ResourceModule &resources = program_.resourceModule();
  int screenWidth = program_.screenSize().width();
  int x = 1;
  // The buttons stand side by side from x = 1, the same sum as in buttonRowWidth(). After the loop
  // x is the right end of the row, where the banner begins.
  for (const QuickButton &quick : quickButtons()) {
    auto *button = new QToolButton(client());
    platform::setControlId(button, quick.id);
    button->setIcon(resources.icon(quick.id));
    button->setIconSize(QSize(kButtonSize, kButtonSize));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setGeometry(x, 0, kButtonSize, kButtonSize);
    const QString text = QString::fromLatin1(quick.statusText.data(), qsizetype(quick.statusText.size()));
    button->setToolTip(text);
    describeButton(button, quick.command, text, tr("Help"));
    button->setCursor(resources.pointer(status_.buttonPointerId()));
    // A copy for the connection to keep, one per button; onCommand() later turns this button id
    // into its command.
    int id = quick.id;
    connect(button, &QToolButton::clicked, this, [this, id] { onCommand(id); });
    watchPointer(button);
    buttons_ << button;
    button->show();
    x += kButtonSize;
  }

  banner_ = new QLabel(client());
  platform::setControlId(banner_, kBannerId);
  banner_->setText(QString::asprintf("#%3u", unsigned(kBannerId)));
  QPixmap banner = renderBitmap(kBannerId, QSize(), devicePixelRatioF());
  if (!banner.isNull())
    banner_->setPixmap(banner);
  banner_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  banner_->setAccessibleName(tr("ZEBLO, the numbers game database"));
  banner_->setGeometry(x, 0, std::max(screenWidth, 1), kButtonSize);
  watchPointer(banner_);
  banner_->show();

  status_field_ = new QLineEdit(client());
  platform::setControlId(status_field_, kStatusFieldId);
  status_field_->setReadOnly(true);
  status_field_->setMaxLength(kStatusFieldLimit);
  status_field_->setFocusPolicy(Qt::NoFocus);
  status_field_->setAccessibleName(tr("Status"));
  status_field_->setGeometry(1, kButtonSize, std::max(screenWidth, 1), kStatusFieldHeight);
  watchPointer(status_field_);
  status_field_->show();

  vertical_ = new platform::ScrollBar(Qt::Vertical, client());
  platform::setControlId(vertical_, kVerticalScrollBarId);
  vertical_->setAccessibleName(tr("Draw list lines"));
  connect(vertical_, &platform::ScrollBar::scrolled, this, [this](platform::ScrollCode code, int position) {
    onScroll(kVerticalScrollBarId, code, position);
  });
  watchPointer(vertical_);
  vertical_->hide();

  horizontal_ = new platform::ScrollBar(Qt::Horizontal, client());
  platform::setControlId(horizontal_, kHorizontalScrollBarId);
  horizontal_->setAccessibleName(tr("Draw list columns"));
  connect(horizontal_, &platform::ScrollBar::scrolled, this, [this](platform::ScrollCode code, int position) {
    onScroll(kHorizontalScrollBarId, code, position);
  });
  watchPointer(horizontal_);
  horizontal_->setEnabled(false);
  horizontal_->show();

  // Set before the layout, since layoutChildren() leaves the scroll bars alone until then.
  // onSize() and onMove() also do nothing before this point, when the controls they place do not
  // exist.
  built_ = true;
  layoutChildren();
  client()->setFocus();
}

// --- geometry -----------------------------------------------------------------------------

int GameBox::clientHeight() const {
  // The horizontal scroll bar lies inside the client, so its height is taken off. Its size hint is
  // used rather than its geometry, which may not have been set yet.
  int scrollBar = horizontal_ ? horizontal_->sizeHint().height() : 0;
  return std::max(0, client()->height() - scrollBar);
}

// The width depends on whether the vertical scroll bar is visible, so the list has to be placed
// again after the bar is shown or hidden. Both sizes stop at 0 for a client smaller than the top
// strip.
QRect GameBox::listArea() const {
  int width = client()->width();
  if (vertical_ && vertical_->isVisible())
    width -= vertical_->width();
  return QRect(0, kTopStripHeight, std::max(0, width), std::max(0, clientHeight() - kTopStripHeight));
}

// Counts whole lines only: an area of 200 pixels with lines of 15 holds 13, and the remaining 5
// pixels stay empty.
int GameBox::visibleLines() const { return listArea().height() / list_->lineHeight(); }

int GameBox::visibleColumns() const { return client()->width() / list_->charWidth(); }

void GameBox::layoutChildren() {
  if (built_) {
    int scrollHeight = horizontal_->sizeHint().height();
    horizontal_->setGeometry(0, client()->height() - scrollHeight, client()->width(), scrollHeight);
    placeVerticalScrollBar();
  }
  placeList();
}

void GameBox::placeList() {
  list_->setGeometry(listArea());
  // While a fit is settling the number of visible lines can still change, so the top line is
  // worked out again for each new area. A top line of 0 means no game, and nothing is moved then.
  if (lastDrawsPending_ && scroll_.topLine > 0) {
    scroll_.showLastLines(visibleLines());
    if (vertical_)
      updateScrollBars();
  }
}

void GameBox::placeVerticalScrollBar() {
  if (!vertical_)
    return;
  int width = vertical_->sizeHint().width();
  vertical_->setGeometry(client()->width() - width, kTopStripHeight, width,
                         std::max(0, clientHeight() - kTopStripHeight));
}

// The recorded position is what the next fit compares the frame with, so it is refreshed after
// each placement or size the window has accepted.
void GameBox::recordFramePosition() {
  recorded_ = platform::queryWindowPosition(this, program_.screenSize().height());
}

void GameBox::placeAtStartPosition() {
  int screenHeight = program_.screenSize().height();
  // A stored position is taken as it is. Only the default one is followed by fitDefaultWidth(), so
  // a width the user has chosen is not replaced by that of the button row.
  if (!platform::restoreWindowPosition(program_.profile(), this, QString::fromLatin1(kGameBoxPositionKey),
                                       screenHeight)) {
    platform::placeWindow(this, kDefaultFramePosition, screenHeight);
    // The window manager's borders are known once the frame is on the screen.
    if (!platform::afterPlacement(this, [this] { fitDefaultWidth(); }))
      fitDefaultWidth();
  }
  recordFramePosition();
}

void GameBox::fitDefaultWidth() {
  // Resizing would take a maximized or full-screen frame out of its state, and a frame that
  // already has the right width needs no second recording.
  if (width() == buttonRowWidth() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
    return;
  resize(buttonRowWidth(), height());
  recordFramePosition();
}

// --- font ---------------------------------------------------------------------------------

void GameBox::setListFont(const std::optional<platform::FontDescription> &description) {
  list_->setListFont(description ? platform::fontFromDescription(*description) : client()->font());
}

// The font is stored before it is used, so the choice lasts beyond this run when there is a
// profile. Another font can change the line height, so with a game loaded the frame is fitted
// again; without one a repaint is enough.
void GameBox::fontDropped(const QFont &font) {
  platform::FontDescription description = platform::describeFont(font);
  if (platform::Profile *profile = program_.profile())
    profile->write(platform::kWindowPositionApplication, QString::fromLatin1(kListFontKey),
                   platform::toBytes(description));
  setListFont(description);
  if (program_.game.loaded())
    fitFrameToWholeLines();
  client()->update();
}

void GameBox::showFontDialog(const QPoint &globalPosition) {
  QMenu menu(this);
  QAction *choose = menu.addAction(tr("&Font..."));
  if (menu.exec(globalPosition) != choose)
    return;
  bool ok = false;
  QFont font = QFontDialog::getFont(&ok, list_->listFont(), this, tr("Draw List Font"),
                                    QFontDialog::DontUseNativeDialog);
  if (ok)
    fontDropped(font);
}

// --- states -------------------------------------------------------------------------------

QToolButton *GameBox::button(int id) const {
  for (QToolButton *b : buttons_)
    if (platform::controlId(b) == id)
      return b;
  return nullptr;
}

bool GameBox::isButtonEnabled(int id) const {
  QToolButton *b = button(id);
  return b && b->isEnabled();
}

// Menu items and buttons are switched from separate lists. A button id that is not in the row is
// passed over, which also covers calls made before build() has run.
void GameBox::applyStates(const EnabledStates &states) {
  for (const EnableChange &change : states.menuItems)
    enableMenuItem(change.id, change.enabled);
  for (const EnableChange &change : states.buttons)
    if (QToolButton *b = button(change.id))
      b->setEnabled(change.enabled);
}

void GameBox::applyEditingLock(bool held) { applyStates(gameEditingStates(held)); }

void GameBox::updateTitle(const QString &base) { ui::updateTitle(this, base, program_.game.titlePath); }

void GameBox::enterNoGameState() {
  // Must come before placeList(), which would otherwise bring back the last lines if a fit were
  // still pending. It also makes showsLines() false and stops scrolling by lines.
  scroll_.topLine = 0;
  list_->setBackgroundMode(true);
  if (vertical_)
    vertical_->hide();
  placeList();
  updateTitle(programString(programstring::GameBoxTitle));
  applyStates(noGameStates());
  if (vertical_)
    vertical_->setEnabled(false);
  if (horizontal_)
    horizontal_->setEnabled(false);
  if (!program_.shuttingDown)
    client()->update();
  // The lock's states go on last, over those for having no game; in the other order noGameStates()
  // could undo them.
  if (program_.editingLock.held())
    applyEditingLock(true);
}

// --- the draw list ------------------------------------------------------------------------

void GameBox::rebuildDrawList() {
  GameState &game = program_.game;
  if (!game.loaded())
    return;
  scroll_.firstColumn = 1;
  const GameView view = game.gameImage.view();
  // The list holds a reference to this vector, so the assignment alone gives it the new lines;
  // they appear with the update at the end.
  game.displayLines = buildDisplayLines(view);

  placeVerticalScrollBar();
  if (vertical_) {
    // Shown before placeList(), because listArea() leaves room for the bar only while it is
    // visible.
    vertical_->show();
    vertical_->setEnabled(true);
  }
  placeList();
  if (horizontal_)
    horizontal_->setEnabled(true);

  scroll_.afterRebuild(int(view.drawCount()), visibleLines(), int(view.totalPicks()));
  program_.document.announceDrawsChanged();
  updateScrollBars();
  applyStates(afterRebuildStates(view.drawCount()));
  if (program_.editingLock.held())
    applyEditingLock(true);

  // The frame is fitted on the first rebuild and whenever the list comes back from the background.
  // A rebuild while lines are already shown keeps the frame as the user has it.
  if (firstRebuild_ || list_->backgroundMode()) {
    // The lines that fit are known once the frame has been fitted (on the screen).
    lastDrawsPending_ = true;
    fitFrameToWholeLines();
    list_->setBackgroundMode(false);
    firstRebuild_ = false;
  }
  client()->update();
}

void GameBox::updateScrollBars() {
  if (!vertical_ || !horizontal_)
    return;
  int lines = visibleLines();
  vertical_->setThumb(lines, 1, scroll_.lineCount - lines + 1);
  vertical_->setPosition(std::max(1, scroll_.topLine));
  int columns = visibleColumns();
  // The bar counts columns from 0: a line of 82 with 60 visible gives 22 as the highest position,
  // which is first column 23 in the scroll state.
  horizontal_->setThumb(columns, 0, scroll_.lineWidth - columns);
  horizontal_->setPosition(std::max(0, scroll_.firstColumn - 1));
}

// Measures the frame, lets zeblo::fitFrameToWholeLines() work out the new rectangle and places the
// window there. If the frame is not in place yet, it returns and is called again later, by which
// time the game may have been closed; hence the test in the callback.
void GameBox::fitFrameToWholeLines() {
  // The frame is measured only once it is where it was placed (under X11, once on the screen).
  if (platform::afterPlacement(this, [this] {
        if (program_.game.loaded())
          fitFrameToWholeLines();
      }))
    return;
  if (clientHeight() <= 0) {
    recordFramePosition();
    return;
  }
  // While this is set onSize() and onMove() return early, so that placing the frame below does not
  // start another fit from within this one.
  layoutInProgress_ = true;
  const int screenHeight = program_.screenSize().height();
  platform::WindowPositionRecord now = platform::queryWindowPosition(this, screenHeight);
  if (!(now.flags & (platform::kSwpMinimize | platform::kSwpMaximize))) {
    FitInput input;
    input.frame = toFrameRect(now);
    input.previous = toFrameRect(recorded_);
    input.clientHeight = clientHeight();
    // What the frame has beyond clientHeight(), the horizontal scroll bar included: a frame of 400
    // with a clientHeight() of 330 gives 70.
    input.frameExtraHeight = now.cy - clientHeight();
    input.lineCount = scroll_.lineCount;
    input.lineHeight = list_->lineHeight();
    FrameRect fitted = zeblo::fitFrameToWholeLines(input);

    // The fitted rectangle includes the border but size() does not, so the border comes off before
    // they are compared: a fitted width of 553 with 10 of border wants 543. Only a size that
    // differs is remembered, since an equal one brings no size message for onSize() to match.
    QSize decoration = platform::frameRectOf(this).size() - size();
    QSize wanted(fitted.width - decoration.width(), fitted.height - decoration.height());
    if (wanted != size())
      fitSize_ = wanted;
    platform::WindowPositionRecord target = now;
    target.x = fitted.x;
    target.y = fitted.y;
    target.cx = fitted.width;
    target.cy = fitted.height;
    platform::placeWindow(this, target, screenHeight);
    layoutChildren();
    recordFramePosition();
    platform::saveWindowPosition(program_.profile(), this, QString::fromLatin1(kGameBoxPositionKey),
                                 screenHeight);
  }
  updateScrollBars();
  layoutInProgress_ = false;
  // With no new size on its way the layout is final. Otherwise the flag stays until onSize() sees
  // the awaited size or the user scrolls the lines.
  if (!fitSize_)
    lastDrawsPending_ = false;
}

void GameBox::onPaint(QPainter &painter) {
  QRect whole = client()->rect();
  painter.fillRect(QRect(0, 0, whole.width(), kTopStripHeight), palette().window());
  // The strip under the horizontal scroll bar's corner and beside the list stays plain.
  painter.fillRect(QRect(0, kTopStripHeight, whole.width(), clientHeight() - kTopStripHeight),
                   palette().window());
  // Cleared before the call is queued, so that further paints in the meantime do not queue the
  // notice again.
  if (savedNoticePending_) {
    // Shown after this paint has ended: the notice stays for a second while the window paints.
    savedNoticePending_ = false;
    QMetaObject::invokeMethod(
        this, [this] { showStatusFor(command::AddDraw); }, Qt::QueuedConnection);
  }
}

// --- scrolling ----------------------------------------------------------------------------

bool GameBox::keyPressed(int key) {
  switch (key) {
  case Qt::Key_PageUp:
  case Qt::Key_PageDown:
  case Qt::Key_Up:
  case Qt::Key_Down:
    // The key is posted as a scroll message under the id of the bar it stands for, not carried out
    // here. True tells eventFilter() that the key has been used up.
    post({platform::MessageKind::Scroll, kVerticalScrollBarId, int(toScrollCode(key)), 0});
    return true;
  case Qt::Key_Left:
  case Qt::Key_Right:
    post({platform::MessageKind::Scroll, kHorizontalScrollBarId, int(toScrollCode(key)), 0});
    return true;
  default:
    return false;
  }
}

// The wheel scrolls in whole lines (with Shift, or tilted, in whole columns), as many per notch
// as the desktop asks, each step the one the arrow keys take.
void GameBox::wheelTurned(const QWheelEvent &wheel) {
  constexpr int kNotch = 120;
  const QPoint delta = wheel.angleDelta();
  // Either Shift or a mainly sideways turn chooses the columns. With Shift some devices still
  // report the turn as vertical, so the y angle is used when x is 0.
  const bool sideways = (wheel.modifiers() & Qt::ShiftModifier) || std::abs(delta.x()) > std::abs(delta.y());
  int &rest = sideways ? wheelRest_.rx() : wheelRest_.ry();
  rest += sideways && delta.x() != 0 ? delta.x() : delta.y();
  // Small turns add up until they make a notch: 100 left over plus 60 is 160, one notch with 40
  // kept. The division drops the fraction towards 0, so turning back works the same way with
  // negative angles.
  const int notches = rest / kNotch;
  rest -= notches * kNotch;
  const auto code = notches > 0 ? platform::ScrollCode::LineUp : platform::ScrollCode::LineDown;
  const int steps = std::abs(notches) * QApplication::wheelScrollLines();
  for (int step = 0; step < steps; ++step)
    scrollAxis(sideways ? ScrollAxis::Columns : ScrollAxis::Lines, code, 0);
}

void GameBox::onScroll(int id, platform::ScrollCode code, int position) {
  if (id == kVerticalScrollBarId)
    scrollAxis(ScrollAxis::Lines, code, position);
  else if (id == kHorizontalScrollBarId)
    scrollAxis(ScrollAxis::Columns, code, position);
}

void GameBox::scrollAxis(ScrollAxis axis, platform::ScrollCode code, int position) {
  const bool lines = axis == ScrollAxis::Lines;
  if ((lines ? scroll_.topLine : scroll_.firstColumn) <= 0)
    return;
  // Scrolling by the user ends the hold on the last draws; otherwise the next placeList() would
  // jump back to the end.
  if (lines)
    lastDrawsPending_ = false;
  // The vertical scroll bar counts lines from 1, the horizontal one columns from 0.
  bool moved = code != platform::ScrollCode::SliderPosition &&
               scroll_.scroll(axis, scrollStepOf(code), lines ? visibleLines() : visibleColumns(),
                              lines ? position : position + 1);
  // Set even when nothing moved, so that a thumb dragged or pushed past the end returns to the
  // line really on top.
  if (lines && vertical_)
    vertical_->setPosition(scroll_.topLine);
  if (!lines && horizontal_)
    horizontal_->setPosition(scroll_.firstColumn - 1);
  // A step refused at either end causes no repaint and is not announced again to a screen reader.
  if (moved) {
    client()->update();
    if (lines)
      list_->announceTopLine();
  }
}

// --- sizing and moving --------------------------------------------------------------------

void GameBox::onSize(const QSize &size) {
  if (!built_)
    return;
  // This is the size the last fit asked for. The children are laid out while the last draws are
  // still held, and only then is the hold released; fitting again here could go round in circles.
  if (fitSize_ && *fitSize_ == size) {
    fitSize_.reset();
    layoutChildren();
    lastDrawsPending_ = false;
    return;
  }
  if (layoutInProgress_)
    return;
  layoutChildren();
  // A new width starts again at the first column, but 0 is kept, since it means that no list has
  // been built yet.
  if (scroll_.firstColumn > 0)
    scroll_.firstColumn = 1;
  if (vertical_) {
    // The vertical scroll bar is placed afresh for the new size, and only while lines are shown.
    vertical_->hide();
    // Placed first without the bar, because showsLines() needs a list area that is not empty; if
    // lines are shown, the list is placed a second time beside the bar.
    placeList();
    if (list_->showsLines()) {
      placeVerticalScrollBar();
      vertical_->show();
      placeList();
    }
  }
  if (program_.game.loaded())
    fitFrameToWholeLines();
  checkFrameAgainstScreen();
  client()->update();
}

void GameBox::onMove() {
  // Moves caused by the window's own fitting are passed over, as fitFrameToWholeLines() records
  // and saves the position itself.
  if (!built_ || layoutInProgress_)
    return;
  checkFrameAgainstScreen();
}

void GameBox::checkFrameAgainstScreen() {
  const QSize screen = program_.screenSize();
  QRect frame = platform::frameRectOf(this);
  QSize decoration = frame.size() - size();
  // The window manager fits a maximized or full-screen frame to the screen itself; resizing it
  // would take it out of that state.
  bool maximized = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
  // Limits the whole frame to the screen and takes off the border for resize(): a frame 2000 wide
  // on a screen of 1920 with 10 of border is resized to 1910. The flag keeps onSize() from
  // answering this resize, so the children are laid out here.
  if ((frame.width() > screen.width() || frame.height() > screen.height()) && !maximized) {
    layoutInProgress_ = true;
    resize(std::min(frame.width(), screen.width()) - decoration.width(),
           std::min(frame.height(), screen.height()) - decoration.height());
    layoutInProgress_ = false;
    layoutChildren();
    program_.beep(885, 50);
  }
  recordFramePosition();
  platform::saveWindowPosition(program_.profile(), this, QString::fromLatin1(kGameBoxPositionKey),
                               screen.height());
}

// --- status field and pointers ------------------------------------------------------------

QString GameBox::statusText() const { return status_field_ ? status_field_->text() : QString(); }

void GameBox::setStatusText(const QString &text) {
  // Nothing is touched when the status field object turns the text down, which spares the cursor
  // work on pointer moves.
  if (!status_.setText(platform::toLatin1(text)))
    return;
  if (status_field_)
    status_field_->setText(text);
  // The pointer over the buttons depends on the status text, so it is looked up after the text has
  // been taken and given to the whole row.
  QCursor pointer = program_.resourceModule().pointer(status_.buttonPointerId());
  for (QToolButton *b : buttons_)
    b->setCursor(pointer);
}

void GameBox::showStatusFor(int id) {
  std::optional<std::string_view> text = statusTextFor(id);
  // Ids without a status text leave the field as it is.
  if (!text)
    return;
  setStatusText(QString::fromLatin1(text->data(), qsizetype(text->size())));
  if (isSavedNoticeId(id))
    savedNotice_.hold(1000);
}

void GameBox::onPointer(int id) {
  // While the saved notice is held the field is left alone; the call handed over repeats this one
  // with the same id, so the field catches up with the pointer.
  if (savedNotice_.keepUntilReleased([this, id] { onPointer(id); }))
    return;
  if (const QuickButton *quick = quickButton(id))
    setStatusText(QString::fromLatin1(quick->statusText.data(), qsizetype(quick->statusText.size())));
  else
    setStatusText(QString());
}

void GameBox::clientMouseMoved() {
  platform::setPointer(client(), platform::arrowPointer());
  if (savedNotice_.keepUntilReleased([this] { setStatusText(QString()); }))
    return;
  setStatusText(QString());
}

bool GameBox::eventFilter(QObject *watched, QEvent *event) {
  if (watched == client()) {
    switch (event->type()) {
    case QEvent::Resize:
      // The client follows the frame after the frame's own size message.
      layoutChildren();
      // Leaves the switch rather than returning, so the event still goes on to the base class and
      // the client; only scroll keys, the wheel and the context menu are kept from them.
      break;
    case QEvent::MouseMove:
      clientMouseMoved();
      break;
    case QEvent::FocusIn:
      list_->announceTopLine();
      break;
    case QEvent::KeyPress: {
      // The scroll keys are the list's; Tab and the rest move the focus or reach the frame.
      auto *key = static_cast<QKeyEvent *>(event);
      // Keys of the numeric pad carry a modifier of their own and count as plain. With Ctrl, Shift
      // or Alt the key is passed on.
      if ((key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) &&
          keyPressed(key->key()))
        return true;
      break;
    }
    case QEvent::Wheel:
      wheelTurned(*static_cast<QWheelEvent *>(event));
      return true;
    case QEvent::ContextMenu:
      showFontDialog(static_cast<QContextMenuEvent *>(event)->globalPos());
      return true;
    default:
      break;
    }
  }
  return platform::FrameWindow::eventFilter(watched, event);
}

// --- help ---------------------------------------------------------------------------------

void GameBox::onExtendedHelpUndefined() { program_.help().displayPanel(kGeneralHelpPanel, this); }

// --- closing ------------------------------------------------------------------------------

bool GameBox::onClose() {
  // The question and mayQuit() come before anything is taken down, so a refusal leaves the window
  // as it was.
  if (closingMessageWanted(program_.settings())) {
    MessageAnswer answer = platform::showMessage(this, quitQuestionMessage());
    if (answer != MessageAnswer::Ok)
      return false;
  }
  if (!program_.mayQuit())
    return false;
  program_.destroyModelessDialogs();
  list_->setBackground(QPixmap());
  // Queued, so that the closing of this window can finish before the event loop is told to end.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  return true;
}

// --- commands -----------------------------------------------------------------------------

void GameBox::onCommand(int id) {
  // Button ids are exchanged for their command, while ids from the menu or accelerators go through
  // unchanged, so both run the same command.
  if (const QuickButton *quick = quickButton(id))
    id = quick->command;
  program_.commands.run(id);
}

void GameBox::showChangedGame() {
  list_->setBackgroundMode(true);
  // repaint() draws at once. A mere update() would wait for the event loop, by which time the mode
  // is switched back and the background would not be seen.
  client()->repaint();
  showStatusFor(command::ChangeGame);
  list_->setBackgroundMode(false);
  client()->update();
}

} // namespace zeblo::ui

/*
 * Builds the common frame of the PlayBox's tool windows and keeps their controls at fixed
 * distances from the client's bottom left corner. A derived constructor adds its controls first,
 * which records their rectangles in placed_, and then calls place(), which sizes the frame from
 * them and restores or sets its position. After that, layoutControls() turns the rectangles into
 * Qt's top-down coordinates at every resize. Button clicks go to onCommand() or onHelp(), spin
 * notifications to onControl(), and the pointer's position to the PlayBox's flyover text.
 */
#include "playbox/ui/ToolWindow.h"

#include "platform/Control.h"
#include "platform/FrameDecoration.h"
#include "platform/SpinButton.h"
#include "platform/Text.h"
#include "platform/WindowPosition.h"
#include "playbox/ui/PlayBox.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"

#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QToolButton>
#include <algorithm>

namespace zeblo::ui {

namespace {
constexpr int kButtonSize = 42;
const QColor kDarkBlue(0, 0, 128);
} // namespace

ToolWindow::ToolWindow(PlayBox &playBox, int frameId, const QString &title, const char *profileKey)
    : platform::FrameWindow(frameId), playBox_(playBox), profileKey_(profileKey) {
  setWindowTitle(title);
  setWindowFlag(Qt::Tool, false);
  setMenu(loadMenu(frameId));
  setAccelerators(loadAccelerators(frameId));
  setWindowIcon(frameIcon());
  help_.libraryFolder = playBox.program().help().libraryFolder;
  help_.create(this, this);
  // The client can change size without the frame doing so, so its own resize events are watched
  // too.
  client()->installEventFilter(this);
}

bool ToolWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == client() && event->type() == QEvent::Resize)
    layoutControls();
  return platform::FrameWindow::eventFilter(watched, event);
}

ToolWindow::~ToolWindow() { help_.end(); }

bool ToolWindow::onHelpSubitemNotFound(int) {
  onHelp(0);
  return true;
}

int ToolWindow::spinHeight() {
  // Measured once from a temporary spin and kept for the life of the program; needs a running
  // QApplication.
  static int height = platform::SpinButton().sizeHint().height();
  return height;
}

int ToolWindow::menuHeight() {
  // A menu bar without items measures nothing; the tool windows' bars hold one row of items.
  static int height = [] {
    QMenuBar bar;
    bar.addMenu(QStringLiteral("Options"));
    return bar.sizeHint().height();
  }();
  return height;
}

void ToolWindow::whiteText(QWidget *control) {
  // Only the text turns white: check marks and radio dots keep the dark colour they are drawn
  // with on their white boxes.
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  control->setPalette(palette);
}

void ToolWindow::place(int x, int y, int width, int height, bool keepOnScreen) {
  Program &program = playBox_.program();
  const int screenHeight = program.screenSize().height();
  // Resizing and moving below reach onSize() and onMove(), which would otherwise save these
  // passing positions over the stored one.
  placing_ = true;
  // The client never gets smaller than its controls need, whatever the frame's decorations take.
  QSize needed;
  // The rectangles count upward, so bottom() here is a control's upper edge. right() is x + width
  // - 1: a control at x 4 with width 60 gives 63, and a needed width of 66 leaves two pixels free
  // beside it.
  for (const Placed &p : placed_)
    needed = needed.expandedTo(QSize(p.rect.right() + 3, p.rect.bottom() + 3));
  client()->setMinimumSize(needed);
  // The frame is never so narrow that the window manager cuts the title.
  width = std::max(width, platform::frameWidthForTitle(this));
  resize(width, height);
  // A position saved under the profile key wins; the x and y passed in serve only when none could
  // be restored.
  if (!platform::restoreWindowPosition(program.profile(), this, QString::fromLatin1(profileKey_),
                                       screenHeight)) {
    platform::WindowPositionRecord record;
    record.x = x;
    record.y = y;
    record.cx = width;
    record.cy = height;
    platform::placeWindow(this, record, screenHeight);
  }
  placing_ = false;
  layoutControls();
  // Once the frame has settled: controls that need more room than the frame was given make the
  // window taller, downward, so it goes up by as much as it would hang below the screen; with
  // keepOnScreen its top never leaves the screen either.
  auto keepOnScreenNow = [this, screenHeight, keepOnScreen] {
    const QRect frame = platform::frameRectOf(this);
    int top = frame.top();
    // A frame 300 high at top 500 on a screen of 768 would end at 800, so it moves up to 468. One
    // taller than the screen stops at 0.
    if (frame.bottom() + 1 > screenHeight)
      top = std::max(0, screenHeight - frame.height());
    if (keepOnScreen && top < 0)
      top = 0;
    if (top != frame.top())
      move(QWidget::x(), top);
  };
  // If the check can't be put off until the frame has settled, it runs at once.
  if (!platform::afterPlacement(this, keepOnScreenNow))
    keepOnScreenNow();
}

void ToolWindow::addPlaced(QWidget *control, int id, int x, int y, int width, int height) {
  if (id)
    platform::setControlId(control, id);
  // y is the distance from the client's bottom to the control's lower edge; layoutControls()
  // relies on this.
  placed_.push_back({control, QRect(x, y, width, height)});
  watchPointer(control);
  // Qt doesn't show a child by itself when it is added to a parent that is already visible.
  control->show();
}

QToolButton *ToolWindow::addImageButton(int id, int command, int x, int y, bool helpButton) {
  auto *button = new QToolButton(client());
  button->setIcon(playBox_.program().resourceModule().icon(id));
  button->setIconSize(QSize(kButtonSize - 4, kButtonSize - 4));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::TabFocus);
  connect(button, &QToolButton::clicked, this, [this, id, helpButton] {
    if (helpButton)
      onHelp(id);
    else
      onCommand(id);
  });
  imageButtons_.emplace_back(button, command);
  // A first text without context; windows whose texts depend on their state call
  // describeImageButtons() afterwards.
  describeButton(button, command, platform::fromLatin1(flyoverText(id, FlyoverContext{})));
  return addControl(button, id, x, y, kButtonSize, kButtonSize);
}

void ToolWindow::describeImageButtons(const FlyoverContext &context) {
  for (const auto &[button, command] : imageButtons_)
    describeButton(button, command, platform::fromLatin1(flyoverText(platform::controlId(button), context)));
}

QLabel *ToolWindow::addLabel(int flyoverId, const QString &text, int x, int y, int width, int height) {
  auto *label = new QLabel(text, client());
  whiteText(label);
  // The offset keeps a label's id apart from those of the other controls, and onPointer() takes it
  // off again. A label without flyover text gets no id.
  return addControl(label, flyoverId ? kLabelIdBase + flyoverId : 0, x, y, width, height);
}

platform::SpinButton *ToolWindow::addSpin(int id, int x, int y, int width) {
  auto *spin = new platform::SpinButton(client());
  connect(spin, &platform::SpinButton::notification, this, [this, id](int code) { onControl(id, code); });
  return addControl(spin, id, x, y, width, spinHeight());
}

QToolButton *ToolWindow::imageButton(int id) const {
  return platform::findControl<QToolButton>(client(), id);
}

void ToolWindow::layoutControls() {
  const int clientHeight = client()->height();
  // With a client height of 92, a control at y 6 and 23 high gets its top at 92 - 6 - 23 = 63. A
  // taller client moves it down, so its distance from the bottom stays the same.
  for (const Placed &p : placed_)
    p.control->setGeometry(p.rect.x(), clientHeight - p.rect.y() - p.rect.height(), p.rect.width(),
                           p.rect.height());
}

void ToolWindow::onPaint(QPainter &painter) { painter.fillRect(client()->rect(), kDarkBlue); }

void ToolWindow::onPointer(int id) { playBox_.showFlyover(id >= kLabelIdBase ? id - kLabelIdBase : id); }

void ToolWindow::onMove() {
  if (!placing_)
    platform::saveWindowPosition(playBox_.program().profile(), this, QString::fromLatin1(profileKey_),
                                 playBox_.program().screenSize().height());
}

void ToolWindow::onSize(const QSize &) {
  layoutControls();
  // A new size is saved by the same path as a new position, and likewise not while placing.
  onMove();
}

} // namespace zeblo::ui

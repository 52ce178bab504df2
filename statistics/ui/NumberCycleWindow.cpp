/*
 * Draws the cycle lengths of the studied number, or of its hot or cold rank, and lets the user
 * step, switch and save the graph. Buttons and menu items meet in onCommand. Stepping changes the
 * study selection, and the graph follows when the selection is announced as settled; redraw then
 * has prepareGraph fill graph_ and heading_, and a later paint draws from them. The window holds
 * the game editing lock from construction until it is closed or destroyed, and closed_ keeps late
 * events from acting on it after that.
 */
#include "statistics/ui/NumberCycleWindow.h"

#include "base/FileNames.h"
#include "platform/Accessibility.h"
#include "platform/EntryField.h"
#include "platform/FileDialog.h"
#include "platform/Pointers.h"
#include "platform/Text.h"
#include "platform/WindowPosition.h"
#include "playbox/core/Bucket.h"
#include "playbox/ui/BucketDocument.h"
#include "resources/engine/ZebloResources.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameFileCommands.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"
#include "statistics/core/CycleDescription.h"
#include "statistics/ui/RangeSelectorDialog.h"
#include "statistics/ui/StatisticsCommands.h"

#include <QBuffer>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTimer>

namespace zeblo::ui {

namespace {

// The buttons take the top 42 pixels of the client area, and the status line starts right below
// them at y 42.
constexpr int kButtonSize = 42;
constexpr int kStatusHeight = 20;
constexpr int kStatusLimit = 80;
constexpr int kSaveAsTitleString = 13;
constexpr int kPointerOdd = 394, kPointerEven = 395;
constexpr int kRangeIcon = 213;
constexpr int kBarBitmap = 466;
const char *const kPositionKey = "FREQSWP";

// One button: id names the control and usually its picture as well, command is what a click passes
// to onCommand. A button with a single text leaves the other two null.
struct ButtonInfo {
  int id;
  int command;
  // Status-line texts for the Draw Number, Hot Rank and Cold Rank Cycle.
  const char *text[3];
};

// The nine buttons, left to right.
const ButtonInfo kButtons[] = {
    {cycle::NumberButton,
     cycle::Bucket,
     {"Drawn Number - Click to put into Bucket", "Hot Rank - Click to put Draw Number into Bucket",
      "Cold Rand - Click to put Draw Number into Bucket"}},
    {cycle::HigherButton,
     cycle::Higher,
     {"Step to Next Higher Draw Number - or Wrap to the First",
      "Step to Next Higher Hot Rank Number - or Wrap to the First",
      "Step to Next Higher Cold Rank Number - or Wrap to the First"}},
    {cycle::LowerButton,
     cycle::Lower,
     {"Step to Next Lower Draw Number - or Wrap to the Last",
      "Step to Next Lower Hot Rank Number - or Wrap to the Last",
      "Step to Next Lower Cold Rank Number - or Wrap to the Last"}},
    {cycle::DrawButton, cycle::DrawCycle, {"Display Graph for the Draw Numbers"}},
    {cycle::HotButton, cycle::HotCycle, {"Display Graph for the Hot Rankings"}},
    {cycle::ColdButton, cycle::ColdCycle, {"Display Graph for the Cold Rankings"}},
    {cycle::RangeButton, cycle::RangeSelector, {"Select the Range of Draws to be used for the Cycles"}},
    {cycle::QuitButton, cycle::Quit, {"Terminate the Number Cycle Window"}},
    {cycle::HelpButton, cycle::Help, {"Get Help for the Number Cycle Window"}},
};

// Gives null for an id that is not one of the buttons, which onPointer relies on.
const ButtonInfo *buttonInfo(int id) {
  for (const ButtonInfo &b : kButtons)
    if (b.id == id)
      return &b;
  return nullptr;
}

// The result indexes ButtonInfo::text, so it must keep the order number, hot rank, cold rank.
unsigned typeIndex(CycleType type) {
  return type == CycleType::HotRank ? 1 : type == CycleType::ColdRank ? 2 : 0;
}

// The status-line text of a button for a graph type.
const char *statusTextOf(const ButtonInfo &info, CycleType type) {
  const unsigned t = typeIndex(type);
  // A button whose text does not depend on the graph falls back to its first one: the Quit button
  // has the same text for index 0, 1 and 2.
  return info.text[t] ? info.text[t] : info.text[0];
}

const char *valueKindOf(CycleType type) {
  return type == CycleType::HotRank ? "hot rank" : type == CycleType::ColdRank ? "cold rank" : "number";
}

// What changes with the graph type: resource ids for the title and marker, the marker's colour
// partner, and the button and menu item that are disabled because they would select the graph
// already shown.
struct CycleLook {
  int titleString;
  QColor colour;
  int marker;
  int disabledButton, disabledItem;
};

CycleLook lookOf(CycleType type) {
  switch (type) {
  case CycleType::HotRank:
    return {74, Qt::red, 470, cycle::HotButton, cycle::HotCycle};
  case CycleType::ColdRank:
    return {75, Qt::white, 472, cycle::ColdButton, cycle::ColdCycle};
  default:
    return {73, Qt::green, 468, cycle::DrawButton, cycle::DrawCycle};
  }
}

// The value of the study selection a graph steps.
StudyValue steppedBy(CycleType type) {
  return type == CycleType::HotRank    ? StudyValue::HotRank
         : type == CycleType::ColdRank ? StudyValue::ColdRank
                                       : StudyValue::Number;
}

} // namespace

NumberCycleWindow::NumberCycleWindow(StatisticsCommands &statistics)
    : FrameWindow(cycle::FrameId), statistics_(statistics) {
  // closeWindow deletes the window itself, so Qt must not do so on a close.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setObjectName(QStringLiteral("Frequency"));
  setWindowTitle(programString(73));
  setMenu(loadMenu(2));
  setAccelerators(loadAccelerators(2));
  // While cycleBusy_ is set, showGraph does nothing, so a reaction to the lock cannot start a
  // graph in a window that open has not yet filled.
  cycleBusy_ = true;
  statistics_.program().lockGameEditing(true);
  cycleBusy_ = false;
  // What General Statistics settles is drawn again.
  connect(&statistics_.study(), &StudySelection::settled, this, [this] {
    // An announcement that arrives during a redraw is dropped, which keeps redraw from being
    // entered again.
    if (!cycleBusy_ && !closed_)
      redraw();
  });
}

// closeWindow has already given the lock back if closed_ is set; this covers a window destroyed
// without it, so the lock taken in the constructor is released once.
NumberCycleWindow::~NumberCycleWindow() {
  if (!closed_)
    statistics_.program().lockGameEditing(false);
}

void NumberCycleWindow::open() {
  Program &program = statistics_.program();
  help_.libraryFolder = program.help().libraryFolder;
  help_.errorAlarm = program.help().errorAlarm;
  help_.create(this, this);
  const int screenHeight = program.screenSize().height();
  // Without a usable stored position the window opens at 20, 20 with a size of 600 by 300.
  if (!platform::restoreWindowPosition(program.profile(), this, QString::fromLatin1(kPositionKey),
                                       screenHeight)) {
    platform::WindowPositionRecord defaults;
    defaults.x = 20;
    defaults.y = 20;
    defaults.cx = 600;
    defaults.cy = 300;
    platform::placeWindow(this, defaults, screenHeight);
    show();
    raise();
    activateWindow();
  }
  const platform::ResourceModule &resources = program.resourceModule();
  // The bar picture is the same for each graph type and is loaded once here; prepareGraph sets the
  // colour and marker.
  graph_.bar = resources.image(ZEBLO_RT_BITMAP, kBarBitmap, QSize(16, 64));
  // The buttons must exist before the redraw below, which sets their texts and enables or disables
  // them.
  createButtons();
  status_ = new platform::EntryField(client());
  status_->setObjectName(QStringLiteral("id388"));
  status_->setReadOnly(true);
  status_->setTextLimit(kStatusLimit);
  status_->setFocusPolicy(Qt::NoFocus);
  status_->setAccessibleName(tr("Status"));
  // The line is as wide as the screen, so it needs no new geometry when the window is resized.
  status_->setGeometry(1, kButtonSize, program.screenSize().width(), kStatusHeight);
  status_->show();
  // Qt sends mouse moves without a pressed button only with tracking on; eventFilter needs them to
  // clear the status line.
  client()->setMouseTracking(true);
  client()->installEventFilter(this);
  cycleType_ = CycleType::DrawNumber;
  // Until now onSize and onMove did nothing, so placing the window did not save its position or
  // draw a half-built window.
  opening_ = false;
  redraw();
}

void NumberCycleWindow::createButtons() {
  const platform::ResourceModule &resources = statistics_.program().resourceModule();
  int i = 0;
  for (const ButtonInfo &info : kButtons) {
    auto *button = new QPushButton(client());
    button->setObjectName(QStringLiteral("id%1").arg(info.id));
    button->setProperty("zebloId", info.id);
    // The buttons stand side by side without gaps: the first at x 0, the second at 42, the ninth
    // at 336.
    button->setGeometry(kButtonSize * i++, 0, kButtonSize, kButtonSize);
    button->setFocusPolicy(Qt::TabFocus);
    // This button shows the current number or rank as text, so it gets no icon; prepareGraph
    // replaces the starting 1.
    if (info.id == cycle::NumberButton) {
      button->setText(QStringLiteral("1"));
      QFont font = button->font();
      font.setBold(true);
      button->setFont(font);
    } else {
      // Apart from the range button, a button's id is also the id of its picture. A missing icon
      // is replaced by the bitmap of the same id.
      const int image = info.id == cycle::RangeButton ? kRangeIcon : info.id;
      QIcon icon = resources.icon(image);
      if (icon.isNull())
        icon = QIcon(resources.image(ZEBLO_RT_BITMAP, image, QSize(kButtonSize, kButtonSize)));
      button->setIcon(icon);
      button->setIconSize(QSize(kButtonSize - 4, kButtonSize - 4));
    }
    const int command = info.command;
    describeButton(button, command, QString::fromLatin1(statusTextOf(info, cycleType_)));
    connect(button, &QPushButton::clicked, this, [this, command] { onCommand(command); });
    watchPointer(button);
    button->show();
    // The map is for lookup; the client area is the buttons' parent and owns them.
    buttons_[info.id] = button;
  }
}

QPushButton *NumberCycleWindow::button(int id) const {
  auto it = buttons_.find(id);
  return it == buttons_.end() ? nullptr : it->second;
}

QString NumberCycleWindow::statusText() const { return status_ ? status_->text() : QString(); }

void NumberCycleWindow::prepareGraph() {
  // Emptied before the first return, so that without a loaded game no old cycles are left to
  // paint.
  graph_.cycles = CycleLengths{};
  if (!statistics_.program().game.loaded())
    return;
  const GameView game = statistics_.game();
  const StudyValues &study = statistics_.study().values();
  const unsigned s = study.set - 1;
  // This stays the drawn number even in a rank graph, because the Bucket button adds the number
  // and not the rank.
  cycleNumber_ = study.number;
  const unsigned hotRank = study.hotRank;
  const unsigned coldRank = study.coldRank;

  const CycleLook look = lookOf(cycleType_);
  for (const ButtonInfo &info : kButtons)
    if (QPushButton *b = button(info.id))
      b->setAccessibleDescription(QString::fromLatin1(statusTextOf(info, cycleType_)));
  // The button and menu item of the graph on show are disabled, the other two enabled.
  for (int id : {cycle::DrawButton, cycle::HotButton, cycle::ColdButton})
    if (QPushButton *b = button(id))
      b->setEnabled(id != look.disabledButton);
  for (int id : {cycle::DrawCycle, cycle::HotCycle, cycle::ColdCycle})
    enableMenuItem(id, id != look.disabledItem);
  setWindowTitle(programString(look.titleString));
  graph_.colour = look.colour;
  graph_.marker = statistics_.program().resourceModule().image(ZEBLO_RT_BITMAP, look.marker, QSize(16, 16));

  const DrawRange range = statistics_.range();
  const RankPositions &positions = statistics_.general.positions;
  const uint8_t *records = nullptr;
  unsigned value = cycleNumber_, last = range.endDraw;
  switch (cycleType_) {
  case CycleType::HotRank:
    value = hotRank;
    // The rank graphs end one draw before the range does: with an end draw of 100 they stop at 99.
    // An end draw of 1 stays 1.
    last = range.endDraw > 1 ? range.endDraw - 1 : range.endDraw;
    // Positions built for a different number of draws do not match this game, so they are passed
    // over; records stays null and the graph is empty.
    if (positions.allocated() && positions.drawCount() == game.drawCount())
      records = positions.hotRecords();
    break;
  case CycleType::ColdRank:
    value = coldRank;
    last = range.endDraw > 1 ? range.endDraw - 1 : range.endDraw;
    if (positions.allocated() && positions.drawCount() == game.drawCount())
      records = positions.coldRecords();
    break;
  default:
    // The number graph needs no positions: it reads the game's own draw records, which begin right
    // after the header.
    records = game.bytes() + game.header().headerSize;
    break;
  }
  if (QPushButton *number = button(cycle::NumberButton)) {
    // The width of 2 pads a single digit with a space, so 7 is shown as " 7".
    number->setText(QString::asprintf("%2hi", short(value)));
    // Read as what it shows ("Number 17", "Hot rank 3"); its description says what it does.
    QString shown = QString::fromLatin1(valueKindOf(cycleType_)) + u' ' + QString::number(value);
    shown[0] = shown[0].toUpper();
    number->setAccessibleName(shown);
  }
  const bool drawn = records && !range.empty();
  if (drawn)
    graph_.cycles = computeCycleLengths(records, range.startDraw(), last, rankedPositions(game, s), value);
  // What the graph shows, for screen readers.
  const std::string title = platform::toLatin1(programString(look.titleString));
  // With nothing to draw, the span 1 to 0 tells the description and heading that no draws are
  // covered.
  const unsigned firstShown = drawn ? range.startDraw() : 1, lastShown = drawn ? last : 0;
  client()->setAccessibleName(QString::fromLatin1(title));
  client()->setAccessibleDescription(QString::fromLatin1(
      describeCycles(title, valueKindOf(cycleType_), value, firstShown, lastShown, graph_.cycles)));
  heading_ = QString::fromLatin1(
      cycleHeading(title, valueKindOf(cycleType_), value, firstShown, lastShown, graph_.cycles));
}

// Fills graph_ now and leaves the painting to a later paint event, since update only schedules it.
// The busy flag covers the preparation, not the painting.
void NumberCycleWindow::redraw() {
  cycleBusy_ = true;
  prepareGraph();
  client()->update();
  cycleBusy_ = false;
}

void NumberCycleWindow::showGraph(CycleType type) {
  if (cycleBusy_ || closed_)
    return;
  cycleType_ = type;
  redraw();
}

void NumberCycleWindow::step(bool up) {
  // The step is refused without General Statistics, which settles a changed selection; without it
  // the number and its ranks would no longer agree.
  if (!statistics_.program().game.loaded() || !statistics_.generalStatistics())
    return;
  StudySelection &study = statistics_.study();
  // Nothing is drawn here; the new graph comes through the settled signal.
  study.step(steppedBy(cycleType_), up, statistics_.game().set(study.values().set));
}

void NumberCycleWindow::addNumberToBucket() {
  if (!statistics_.program().game.loaded())
    return;
  // The number goes into the cage of the studied set, and only when it lies in that cage's range.
  const GameView game = statistics_.game();
  const unsigned cage = game.set(statistics_.study().values().set).cage;
  // The set's cage counts from 1 and 0 stands for none, so a set without a cage adds nothing and
  // cage 1 is passed on as index 0.
  if (cage >= 1)
    addToBucket(statistics_.bucket().state(), game, cage - 1, cycleNumber_);
}

void NumberCycleWindow::showRangeSelector() {
  DialogHost &host = statistics_.host();
  // Notes whether the selector was already open; the host call below may create it, so it is
  // looked up again afterwards.
  focusBack_ = rangeSelectorOf(host) != nullptr;
  host.showRangeSelector();
  if (RangeSelectorDialog *selector = rangeSelectorOf(host)) {
    selector->activateWindow();
    selector->setFocus();
  }
}

void NumberCycleWindow::onCommand(int id) {
  if (closed_)
    return;
  switch (id) {
  case cycle::Bucket:
    addNumberToBucket();
    break;
  case cycle::Higher:
  case cycle::Lower:
    step(id == cycle::Higher);
    break;
  case cycle::DrawCycle:
  case cycle::HotCycle:
  case cycle::ColdCycle:
    showGraph(id == cycle::HotCycle    ? CycleType::HotRank
              : id == cycle::ColdCycle ? CycleType::ColdRank
                                       : CycleType::DrawNumber);
    break;
  case cycle::RangeSelector:
    showRangeSelector();
    break;
  case cycle::Quit:
    closeWindow();
    return;
  case cycle::Help:
    help_.displayPanel(cycle::HelpPanel, this);
    break;
  case cycle::SaveGraph:
    saveGraph();
    break;
  default:
    return;
  }
  // The window may have been closed while the command ran, and a closed window must not make
  // itself active again.
  if (closed_)
    return;
  // The frame becomes the active window again; after the Range Selector command the next paint
  // hands the focus back to the selector.
  activateWindow();
  // The focus is not handed over at once, because the activation just requested would compete with
  // it. The update makes sure a paint follows, even if nothing else changed.
  if (focusBack_ || id == cycle::RangeSelector) {
    focusBack_ = true;
    client()->update();
  }
}

void NumberCycleWindow::onPaint(QPainter &painter) {
  paintCycleGraph(painter, client()->size(), graph_);
  if (focusBack_) {
    // Cleared first, so one request leads to one handover and not to one for each paint.
    focusBack_ = false;
    // A zero timer runs after the paint event has ended. The selector is looked up again at that
    // point because it may have been closed in between.
    QTimer::singleShot(0, this, [this] {
      if (RangeSelectorDialog *selector = rangeSelectorOf(statistics_.host())) {
        selector->activateWindow();
        selector->setFocus();
      }
    });
  }
}

QString NumberCycleWindow::graphCaption() const {
  // A game not saved yet goes by the name its header holds.
  const GameState &game = statistics_.program().game;
  QString name = QString::fromLatin1(fileNameOf(game.currentGamePath));
  if (name.isEmpty() && game.loaded())
    name = platform::fromLatin1Field(game.gameImage.header().fileName, sizeof(GameHeader::fileName));
  // The caption is the heading alone when neither the path nor the header gives a name.
  return name.isEmpty() ? heading_ : name + QStringLiteral(" - ") + heading_;
}

std::string NumberCycleWindow::graphBytes(const QString &path) const {
  const QSize clientSize = client()->size();
  const QString caption = graphCaption();
  // The layout and the painting below must get the same client size and caption, or the picture's
  // size would not fit its content.
  const QSize size = savedGraphLayout(clientSize, caption).size;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The ending is compared without regard to case, so ".SVG" also gives SVG; any other ending, or
  // none, gives PNG.
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(caption);
    svg.setDescription(client()->accessibleDescription());
    // The painter is declared after the generator and so is destroyed first, which completes the
    // SVG output before the bytes are returned.
    QPainter painter(&svg);
    paintSavedGraph(painter, clientSize, graph_, caption);
  } else {
    // A new QImage has undefined pixels, so the painting has to cover all of it.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    paintSavedGraph(painter, clientSize, graph_, caption);
    // The painter must let go of the image before it is saved.
    painter.end();
    image.save(&buffer, "PNG");
  }
  return bytes.toStdString();
}

bool NumberCycleWindow::saveGraph() {
  Program &program = statistics_.program();
  // Save As asks before overwriting; the picture's type follows the name chosen.
  return saveAs(
      program, this, [this](const std::string &path) { return graphBytes(QString::fromStdString(path)); },
      reportPath(program.game.currentGamePath, "PNG"), kSaveAsTitleString);
}

void NumberCycleWindow::onSize(const QSize &) {
  if (opening_ || closed_)
    return;
  // A resize changes the room for the bars, so besides saving the position the graph is prepared
  // and painted again.
  savePosition();
  redraw();
}

void NumberCycleWindow::onMove() {
  if (!opening_ && !closed_)
    savePosition();
}

void NumberCycleWindow::savePosition() {
  Program &program = statistics_.program();
  // The key and screen height must be the ones open uses to restore the position, or it would not
  // be found or would be placed wrongly.
  platform::saveWindowPosition(program.profile(), this, QString::fromLatin1(kPositionKey),
                               program.screenSize().height());
}

bool NumberCycleWindow::onClose() {
  closeWindow();
  return false;
}

void NumberCycleWindow::closeWindow() {
  if (closed_)
    return;
  // Set before anything else, so a second call returns at once, settled announcements and commands
  // are ignored, and the destructor leaves the lock alone.
  closed_ = true;
  statistics_.program().lockGameEditing(false);
  help_.end();
  hide();
  // Deletion waits for the event loop because this can run inside the click handler of one of the
  // window's own buttons.
  deleteLater();
}

void NumberCycleWindow::onHelp(int) { help_.displayPanel(cycle::HelpPanel, this); }

bool NumberCycleWindow::onHelpSubitemNotFound(int id) {
  onHelp(id);
  return true;
}

void NumberCycleWindow::onPointer(int id) {
  const ButtonInfo *info = buttonInfo(id);
  // An id that is no button clears the line. Once status_ exists the buttons do too, since open
  // creates them first, so button(id) below finds one.
  if (!info || !status_) {
    if (status_)
      status_->clear();
    return;
  }
  const char *text = statusTextOf(*info, cycleType_);
  // The counter moves only when the text changes, so repeated reports over one button keep the
  // same pointer. The first text makes it 1 and gives pointer 394, the next makes it 2 and gives
  // 395.
  if (status_->text() != QString::fromLatin1(text)) {
    status_->setText(QString::fromLatin1(text));
    ++flyoverCounter_;
  }
  const int pointer = flyoverCounter_ % 2 ? kPointerOdd : kPointerEven;
  platform::setPointer(button(id), statistics_.program().resourceModule().pointer(pointer));
}

// Moving over the bare client area brings back the arrow and clears the text a button left. The
// event is still passed on to the base class.
bool NumberCycleWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == client() && event->type() == QEvent::MouseMove) {
    platform::setPointer(client(), platform::arrowPointer());
    if (status_)
      status_->clear();
  }
  return platform::FrameWindow::eventFilter(watched, event);
}

} // namespace zeblo::ui

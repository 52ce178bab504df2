/*
 * Runs the ticket window: buttons and menu items meet in onCommand, which hands file work to the
 * TicketDocument tickets_ and opens the tool windows. When New, Open or Import succeeds, the
 * comment, list and total panes are built anew. Later changes to the tickets return as the
 * document's signals, which discard old comparison results and refresh the total and the Winners
 * Circle commands. A null comment_ means that no panes exist, and painting and layout go by it.
 * The tool windows' pointers can be empty too, so they are tested before use.
 */
#include "playbox/ui/PlayBox.h"

#include "base/FileNames.h"
#include "engine/ZebloEngine.h"
#include "platform/Control.h"
#include "platform/EntryField.h"
#include "platform/MessageBox.h"
#include "platform/Notifications.h"
#include "platform/Pointers.h"
#include "platform/Text.h"
#include "platform/WindowPosition.h"
#include "playbox/core/TicketListText.h"
#include "playbox/core/TicketSelector.h"
#include "playbox/ui/BucketDocument.h"
#include "playbox/ui/BucketWindow.h"
#include "playbox/ui/TicketBuilderWindow.h"
#include "playbox/ui/TicketListModel.h"
#include "playbox/ui/TicketListView.h"
#include "playbox/ui/TicketSelectorWindow.h"
#include "playbox/ui/WinnersCircleWindow.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/GameFileCommands.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QToolButton>

namespace zeblo::ui {

namespace {

constexpr int kButtonSize = 42;
constexpr int kTopStrip = 62;
constexpr int kFlyoverHeight = 20;
constexpr int kCommentLimit = int(kTicketCommentSize);
const char *const kTitleBase = "The PlayBox";
const char *const kProfileKey = "PLAYSWP";

struct PlayButton {
  int id;
  int command; // 0: the help button
};
// The order here is the order on screen, from left to right. buildButtons places the buttons at x
// = 1, 43, 85 and so on, the last at 463.
constexpr PlayButton kButtons[] = {
    {338, playbox::Open},          {361, playbox::New},
    {329, playbox::Bucket},        {251, playbox::TicketBuilder},
    {289, playbox::WinnersCircle}, {342, playbox::Save},
    {341, playbox::ClearTickets},  {377, playbox::PasteToComment},
    {359, playbox::Import},        {360, playbox::Export},
    {340, playbox::Exit},          {385, 0},
};

// Lets buttons and menu items share one switch: button 338 becomes playbox::Open, while an id that
// is not in the table, such as 9008, comes back unchanged.
int commandOf(int button) {
  for (const PlayButton &b : kButtons)
    if (b.id == button)
      return b.command;
  return button;
}

Message playMessage(const char *text, const char *title, MessageIcon icon = MessageIcon::Error) {
  return Message{text, title, icon, MessageButtons::Ok};
}

} // namespace

PlayBox::PlayBox(Program &program, DialogHost &host, BucketDocument &bucket)
    : platform::FrameWindow(3), program_(program), host_(host), bucketDocument_(bucket),
      tickets_(program, fileNameOf(program.game.currentGamePath)) {
  // Qt deletes the window once a close is accepted, so a PlayBox has to be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(frameIcon());
  setMenu(loadMenu(3));
  setAccelerators(loadAccelerators(3));
  const GameView game = program_.game.gameImage.view();
  winners_.reset(game);

  // The model must exist before the first startNew below, because rebuildTicketPanes hands it to
  // the list view. The signals are connected early for the same reason: those raised by that first
  // file must reach this window.
  listModel_ = new TicketListModel(tickets_, program_.game.cageCount, this);
  connect(&tickets_, &TicketDocument::titleChanged, this, &PlayBox::updateTitle);
  connect(&tickets_, &TicketDocument::opened, this, &PlayBox::ticketFileOpened);
  connect(&tickets_, &TicketDocument::closed, this, &PlayBox::ticketFileClosed);
  connect(&tickets_, &TicketDocument::ticketsChanged, this, &PlayBox::ticketsChanged);
  updateTitle();

  const int screenHeight = program_.screenSize().height();
  resize(512, 280);
  if (!platform::restoreWindowPosition(program_.profile(), this, QString::fromLatin1(kProfileKey),
                                       screenHeight))
    platform::placeWindow(this, platform::WindowPositionRecord{0, 280, 512, 75, 28}, screenHeight);

  buildButtons();
  // Ticket commands stay off until ticketFileOpened turns them on.
  enableTicketCommands(false);
  help_.libraryFolder = program_.help().libraryFolder;
  help_.create(this, this);
  client()->installEventFilter(this);

  // The lock lasts as long as the window; onClose releases it when the close goes through.
  program_.lockGameEditing(true);
  if (tickets_.startNew(this))
    rebuildTicketPanes(playbox::New);
  tickets_.goOn();
  // Until now savePosition did nothing, so placing and sizing the window during construction could
  // not overwrite the position kept in the profile.
  creating_ = false;
}

PlayBox::~PlayBox() {
  closeWinnersBox();
  // The tool windows work through this PlayBox, so they go while it is still whole.
  closeToolWindows();
  help_.end();
  destroyPanes(); // the list and its model go before the document they show
  // The model is a child of this window, and QObject deletes children only after the members,
  // tickets_ among them, are gone. Deleting it here keeps it from outliving the document it refers
  // to.
  delete listModel_;
}

BucketWindow *PlayBox::bucketWindow() const { return bucket_; }
TicketBuilderWindow *PlayBox::ticketBuilder() const { return builder_; }
TicketSelectorWindow *PlayBox::ticketSelector() const { return selector_; }
WinnersCircleWindow *PlayBox::winnersCircle() const { return winnersWindow_; }

// --- the window ---------------------------------------------------------------------------

void PlayBox::buildButtons() {
  const platform::ResourceModule &resources = program_.resourceModule();
  int x = 1;
  for (const PlayButton &b : kButtons) {
    auto *button = new QToolButton(client());
    platform::setControlId(button, b.id);
    button->setIcon(resources.icon(b.id));
    button->setIconSize(QSize(kButtonSize - 4, kButtonSize - 4));
    button->setAutoRaise(true);
    // Buttons take the focus by Tab but not by a click, so clicking one leaves the cursor where
    // the user was typing.
    button->setFocusPolicy(Qt::TabFocus);
    button->setGeometry(x, 0, kButtonSize, kButtonSize);
    int id = b.id;
    bool help = b.command == 0;
    describeButton(button, b.command, platform::fromLatin1(flyoverText(id, flyoverContext())), tr("Help"));
    // The button passes on its own id, which onCommand translates through commandOf. The help
    // button, marked by command 0, goes to onHelp instead.
    connect(button, &QToolButton::clicked, this, [this, id, help] {
      if (help)
        onHelp(id);
      else
        onCommand(id);
    });
    watchPointer(button);
    buttons_.push_back(button);
    button->show();
    x += kButtonSize;
  }
  flyoverField_ = new platform::EntryField(client());
  platform::setControlId(flyoverField_, playbox::FlyoverField);
  flyoverField_->setReadOnly(true);
  flyoverField_->setFocusPolicy(Qt::NoFocus);
  flyoverField_->setAccessibleName(tr("Status"));
  watchPointer(flyoverField_);
  flyoverField_->show();
}

QToolButton *PlayBox::button(int id) const {
  for (QToolButton *b : buttons_)
    if (platform::controlId(b) == id)
      return b;
  // Callers must test for null, which stands for an id without a button.
  return nullptr;
}

void PlayBox::layoutPanes() {
  if (!flyoverField_)
    return; // still being built
  const int width = client()->width(), height = client()->height();
  flyoverField_->setGeometry(0, kButtonSize, width, kFlyoverHeight);
  if (!comment_)
    return;
  // The 82 is kTopStrip plus 20 for the total line. A client height of 382 gives two panes of 150
  // at 62 and 212, and leaves 20 for the total at 362; at 383 the odd pixel goes to the total.
  // Very low windows give heights of 0, not negative ones.
  const int pane = std::max(0, (height - 82) / 2);
  comment_->setGeometry(0, kTopStrip, width, pane);
  list_->setGeometry(0, kTopStrip + pane, width, pane);
  total_->setGeometry(0, kTopStrip + 2 * pane, width, std::max(0, height - kTopStrip - 2 * pane));
}

void PlayBox::onPaint(QPainter &painter) {
  QRect area(0, kTopStrip, client()->width(), client()->height() - kTopStrip);
  // With panes present the area behind them is white; without them the window shows a bitmap
  // scaled to the area's size.
  if (comment_)
    painter.fillRect(area, Qt::white);
  else
    painter.drawPixmap(area, renderBitmap(304, area.size()));
}

bool PlayBox::eventFilter(QObject *watched, QEvent *event) {
  // The client area is a separate widget, so its events are caught here: resizing lays out the
  // panes again, and the pointer moving over bare background empties the flyover line.
  if (watched == client()) {
    if (event->type() == QEvent::Resize)
      layoutPanes();
    else if (event->type() == QEvent::MouseMove)
      showFlyover(0);
  }
  return platform::FrameWindow::eventFilter(watched, event);
}

void PlayBox::onSize(const QSize &) {
  layoutPanes();
  savePosition();
  client()->update();
}

void PlayBox::onMove() { savePosition(); }

void PlayBox::savePosition() {
  if (!creating_)
    platform::saveWindowPosition(program_.profile(), this, QString::fromLatin1(kProfileKey),
                                 program_.screenSize().height());
}

void PlayBox::updateTitle() {
  zeblo::ui::updateTitle(this, QString::fromLatin1(kTitleBase), tickets_.titlePath());
}

QString PlayBox::totalLine() const { return total_ ? total_->text() : QString(); }
QString PlayBox::flyoverLine() const { return flyoverField_->text(); }

// Gathers the settings that change the wording of a flyover text. Windows that are not open leave
// their fields at the defaults, and Alternate counts only while the Winners Circle window exists.
FlyoverContext PlayBox::flyoverContext() const {
  FlyoverContext context;
  context.inclusiveSet = bucketDocument_.state().inclusive;
  if (const TicketBuilderWindow *builder = builder_.data())
    context.builderRandom = builder->randomSelected();
  if (const TicketSelectorWindow *selector = selector_.data())
    context.selectorMode = selector->mode();
  if (winnersWindow_)
    context.alternateSet = winners_.mode == Alternate;
  return context;
}

void PlayBox::showFlyover(int id) {
  // While the notice from showSaved is held, the request is handed over as a callback and the line
  // stays as it is.
  if (savedNotice_.keepUntilReleased([this, id] { showFlyover(id); }))
    return;
  std::string text = id ? flyoverText(id, flyoverContext()) : std::string();
  // A false result ends the call before the field is repainted or the pointer changed, which
  // spares work during mouse movement.
  if (!flyover_.show(text))
    return;
  flyoverField_->setText(platform::fromLatin1(text));
  flyoverField_->repaint();
  // The pointer shape belongs on the widget under the cursor, often a button or pane rather than
  // the client area. widgetAt gives null when the cursor is outside the program's windows, and the
  // client area then takes the shape.
  QWidget *over = QApplication::widgetAt(QCursor::pos());
  QWidget *target = over ? over : client();
  platform::setPointer(target, text.empty() ? platform::arrowPointer()
                                            : program_.resourceModule().pointer(flyover_.pointerId()));
}

void PlayBox::onPointer(int id) { showFlyover(id); }

void PlayBox::showSaved() {
  // The line is written directly because showFlyover would put the text off if an earlier notice
  // were still held. The hold starts last, once the text is in place.
  flyover_.show("Ticket File Saved");
  flyoverField_->setText(QStringLiteral("Ticket File Saved"));
  savedNotice_.hold(2000);
}

// --- panes --------------------------------------------------------------------------------

void PlayBox::destroyPanes() {
  // Deleting null is harmless, so this may run when there are no panes. The pointers are cleared
  // afterwards because other methods read null as the sign that no panes exist.
  delete comment_;
  delete list_;
  delete total_;
  comment_ = nullptr;
  list_ = nullptr;
  total_ = nullptr;
}

void PlayBox::rebuildTicketPanes(int command) {
  destroyPanes();
  comment_ = new platform::MultiLineEdit(client());
  platform::setControlId(comment_, playbox::CommentField);
  comment_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  comment_->setTextLimit(kCommentLimit);
  // Tab leaves the comment, so that the keyboard reaches the ticket list and the buttons.
  comment_->setTabChangesFocus(true);
  comment_->setAccessibleName(tr("Comment"));
  // The text goes in before the notification is connected, and the changed mark is reset after it.
  // Otherwise filling the field would count as typing and reach the document through editComment.
  std::string comment = ticketComment(tickets_.image());
  comment_->importText(comment.data(), comment.size());
  comment_->resetChanged();
  // What the user types goes into the document; an untouched comment stays as the file had it.
  connect(comment_, &platform::MultiLineEdit::notification, this, [this](int code) {
    if (code != platform::notify::Changed || !comment_)
      return;
    char text[kTicketCommentSize];
    size_t n = comment_->exportText(text, sizeof text);
    // The length travels with the text, so the buffer needs no terminating zero and can be filled
    // to its last byte.
    tickets_.editComment(std::string_view(text, n));
  });

  list_ = new TicketListView(*listModel_, client());
  platform::setControlId(list_, playbox::TicketList);

  total_ = new platform::EntryField(client());
  platform::setControlId(total_, playbox::TotalLine);
  total_->setReadOnly(true);
  total_->setText(QStringLiteral("Total Tickets [%1]").arg(tickets_.ticketCount()));

  for (QWidget *w :
       {static_cast<QWidget *>(comment_), static_cast<QWidget *>(list_), static_cast<QWidget *>(total_)}) {
    watchPointer(w);
    w->show();
  }
  // layoutPanes tests only comment_ but moves the list and total too, so it is called once all
  // three exist.
  layoutPanes();
  // After New or Import the user can type at the end of the comment straight away; after Open, and
  // for command 252, the focus is left alone. commandOf lets the caller pass either a button id or
  // a command.
  if (commandOf(command) != playbox::Open && command != 252)
    focusComment();
  client()->update();
}

void PlayBox::focusComment() {
  comment_->setFocus();
  comment_->moveCursor(QTextCursor::End);
}

// The Winners Circle commands are offered while the tickets hold numbers.
void PlayBox::followTicketNumbers() {
  // The menu item, the button and the open window's check command are decided together from the
  // tickets themselves, so they cannot disagree.
  const bool hasNumbers = ticketsHaveNumbers(tickets_.image());
  enableMenuItem(playbox::WinnersCircle, hasNumbers);
  if (QToolButton *b = button(289))
    b->setEnabled(hasNumbers);
  if (auto *window = winnersWindow_.data())
    window->enableCheck(hasNumbers);
}

void PlayBox::ticketFileOpened() {
  enableTicketCommands(true);
  followTicketNumbers(); // after the commands, whose Winners Circle items it decides
}

void PlayBox::ticketFileClosed() {
  // The windows that work on the tickets quit first, and only then do the panes and results go.
  // The Builder and the Bucket may stay open.
  if (WinnersCircleWindow *window = winnersWindow_.data())
    window->quit();
  if (TicketSelectorWindow *window = selector_.data())
    window->quit();
  destroyPanes();
  winners_.releaseResults();
  enableTicketCommands(false);
  client()->update();
}

// Tickets were made, altered, removed or cleared: the results of the last check no longer
// belong to them, and the list, the total and the Winners Circle commands follow.
void PlayBox::ticketsChanged() {
  winners_.releaseResults();
  closeWinnersBox();
  followTicketNumbers();
  if (total_)
    total_->setText(QStringLiteral("Total Tickets [%1]").arg(tickets_.ticketCount()));
  // keepFocus_ is set by clearTicketsCommand and, for command 252, by generateTickets, so that
  // those changes do not pull the focus into the comment.
  if (comment_ && !keepFocus_)
    focusComment();
}

void PlayBox::closeWinnersBox() {
  QWidget *box = winnersBox_.data();
  // The pointer is cleared before the host closes the box, so a call arriving during the closing
  // finds no box to close a second time.
  winnersBox_ = nullptr;
  if (box)
    host_.closeStatsDialog(box);
}

void PlayBox::enableTicketCommands(bool enabled) {
  for (int item : {playbox::Save, playbox::SaveAs, playbox::Export, playbox::Edit, playbox::TicketBuilder,
                   playbox::WinnersCircle})
    enableMenuItem(item, enabled);
  // These are the buttons for Save, Export, the Ticket Builder, the Winners Circle and Clear
  // Tickets, in that order.
  for (int id : {342, 360, 251, 289, 341})
    if (QToolButton *b = button(id))
      b->setEnabled(enabled);
  if (QToolButton *b = button(377))
    b->setEnabled(enabled || !creating_);
  if (auto *window = winnersWindow_.data())
    window->enableCheck(enabled);
}

// --- commands -----------------------------------------------------------------------------

void PlayBox::onCommand(int id) {
  switch (commandOf(id)) {
  case playbox::Open:
    // If opening fails, a new ticket file takes its place so that the window is not left without
    // one, unless the document reports that it was stopped. After a successful open, startNew is
    // not called at all.
    afterReplace(tickets_.open(this) || (!tickets_.stopped() && tickets_.startNew(this)), playbox::Open);
    break;
  case playbox::New:
    afterReplace(tickets_.startNew(this), playbox::New);
    break;
  case playbox::Save:
    if (tickets_.save(this))
      showSaved();
    tickets_.goOn();
    break;
  case playbox::SaveAs:
    if (tickets_.saveAs(this))
      showSaved();
    break;
  case playbox::Import:
    afterReplace(tickets_.import(this) || (!tickets_.stopped() && tickets_.startNew(this)), playbox::Import);
    break;
  case playbox::Export:
    tickets_.exportTickets(this);
    break;
  case playbox::Exit:
    // Exit sends a close message instead of closing outright, so onClose can still refuse.
    send(platform::WindowMessage::close());
    break;
  case playbox::Alter:
    openSelector(selector::AlterTicket);
    break;
  case playbox::Remove:
    openSelector(selector::RemoveTicket);
    break;
  case playbox::ClearTickets:
    clearTicketsCommand();
    break;
  case playbox::PasteToComment:
    pasteToComment();
    break;
  case playbox::Bucket:
    showBucket();
    break;
  case playbox::TicketBuilder:
    showTicketBuilder();
    break;
  case playbox::WinnersCircle:
    showWinnersCircle();
    break;
  case playbox::GameBox:
    if (GameBox *box = program_.gameBox()) {
      box->raise();
      box->activateWindow();
    }
    break;
  case 9008:
    help_.helpIndex(this);
    break;
  case 9004:
    help_.generalHelp(this);
    break;
  case 9006:
    help_.keysHelp(this);
    break;
  case 9002:
    help_.usingHelp(this);
    break;
  default:
    break;
  }
}

// Final step of New, Open and Import: the panes are rebuilt only on success, while goOn is called
// in either case.
void PlayBox::afterReplace(bool ok, int command) {
  if (ok)
    rebuildTicketPanes(command);
  tickets_.goOn();
}

void PlayBox::onControl(int, int) {}

void PlayBox::onHelp(int id) {
  // This panel serves the ids that have no case of their own below.
  int panel = 20110;
  switch (id) {
  case 385:
    panel = 3084;
    break;
  case 250:
  case 3372:
    panel = 3070;
    break;
  case 284:
  case 416:
    panel = 3076;
    break;
  case 368:
    panel = 3072;
    break;
  case 802: {
    const TicketSelectorWindow *open = selector_.data();
    // The panel follows the mode of the open selector; with none open, ManualEntry leads to 3143.
    const unsigned mode = open ? open->mode() : selector::ManualEntry;
    panel = mode == selector::AlterTicket ? 3141 : mode == selector::RemoveTicket ? 3142 : 3143;
    break;
  }
  default:
    break;
  }
  help_.displayPanel(panel, this);
}

bool PlayBox::onHelpSubitemNotFound(int) { return false; }

bool PlayBox::onClose() {
  // A refused close leaves everything as it was: the game stays locked and the tool windows stay
  // open.
  if (!tickets_.close(this)) {
    tickets_.goOn();
    return false;
  }
  program_.lockGameEditing(false);
  closeToolWindows();
  return true;
}

void PlayBox::closeToolWindows() {
  // toolWindowClosed uses builder_ when the Winners Circle or the selector closes, so the Builder
  // is deleted after those two.
  delete winnersWindow_.data();
  delete selector_.data();
  delete builder_.data();
  delete bucket_.data();
  bucketDocument_.state().shown = false;
}

void PlayBox::toolWindowClosed(QWidget *window) {
  // Execute is unavailable in the Builder and the selector while the Winners Circle is open, and
  // its closing gives it back. A closing selector re-enables the Builder's Execute only if no
  // Winners Circle window remains.
  if (window == winnersWindow_.data()) {
    winnersWindow_ = nullptr;
    enableExecuteButtons(true);
  }
  if (window == selector_.data()) {
    selector_ = nullptr;
    if (TicketBuilderWindow *builder = builder_.data())
      builder->enableExecute(!winnersWindow_);
  }
}

void PlayBox::enableExecuteButtons(bool enabled) {
  if (auto *window = builder_.data())
    window->enableExecute(enabled);
  if (auto *window = selector_.data())
    window->enableExecute(enabled);
}

// --- ticket files -------------------------------------------------------------------------

bool PlayBox::openNamedTicketFile(const std::string &path) {
  bool opened = tickets_.openPath(this, path);
  afterReplace(opened || (!tickets_.stopped() && tickets_.startNew(this)), playbox::Open);
  // The result speaks of the named file alone: when a new file had to replace it, the caller still
  // gets false.
  return opened;
}

void PlayBox::clearTicketsCommand() {
  // The offer to save comes before anything is closed or cleared, so the user can back out with
  // the tickets intact.
  if (!tickets_.askSave(this)) {
    tickets_.goOn();
    return;
  }
  if (tickets_.ticketCount() == 0)
    return;
  if (selector_) {
    MessageAnswer answer =
        platform::showMessage(this, "A ticket window modifier is active! \n\nContinue Processing?\n ",
                              "Clear Ticket Window!", MessageIcon::Warning, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes)
      return;
    // The pointer is read again because the selector may have gone while the message was on
    // screen.
    if (TicketSelectorWindow *window = selector_.data())
      window->quit();
  }
  if (WinnersCircleWindow *window = winnersWindow_.data())
    window->quit();
  enableMenuItem(playbox::WinnersCircle, false);
  if (QToolButton *b = button(289))
    b->setEnabled(false);
  keepFocus_ = true;
  tickets_.clear();
  keepFocus_ = false;
}

void PlayBox::pasteToComment() {
  if (comment_)
    comment_->paste();
}

// --- tickets ------------------------------------------------------------------------------

bool PlayBox::generateTickets(QWidget *owner, GenerateMode mode, unsigned total, unsigned each,
                              const std::vector<unsigned> &fieldValues, int command) {
  // The flag is set just for the duration of generate, when ticketsChanged reads it, and is
  // cleared whether or not tickets were made.
  keepFocus_ = command == 252;
  const bool made = tickets_.generate(owner, mode, total, each, fieldValues, bucketDocument_.state().cages);
  keepFocus_ = false;
  return made;
}

// --- tool windows -------------------------------------------------------------------------

void PlayBox::showBucket() {
  BucketWindow *window = bucket_.data();
  // Only the first opening creates the window; later ones reuse it, since closing the Bucket
  // merely hides it.
  if (!window)
    bucket_ = window = new BucketWindow(*this);
  window->showBucket();
}

void PlayBox::showTicketBuilder() {
  TicketBuilderWindow *window = builder_.data();
  if (!window)
    builder_ = window = new TicketBuilderWindow(*this);
  window->showBuilder();
}

void PlayBox::showWinnersCircle() {
  if (WinnersCircleWindow *open = winnersWindow_.data()) {
    open->show();
    open->raise();
    open->activateWindow();
    return;
  }
  auto *window = new WinnersCircleWindow(*this);
  winnersWindow_ = window;
  // No tickets are to be made or altered through Execute while this window is open;
  // toolWindowClosed turns the buttons on again.
  enableExecuteButtons(false);
  enableMenuItem(playbox::WinnersCircle, true);
  window->enableCheck(tickets_.ticketCount() > 0);
  window->show();
  window->activateWindow();
}

void PlayBox::openSelector(unsigned mode) {
  // Altering and removing need an existing ticket, while manual entry also works on an empty file.
  if (mode != selector::ManualEntry && tickets_.ticketCount() == 0) {
    platform::showMessage(this, playMessage("There are no tickets in the ticket file to alter.",
                                            "Empty Ticket File!", MessageIcon::Information));
    return;
  }
  // There is one selector at a time: an open one comes to the front in the mode it already has.
  if (TicketSelectorWindow *open = selector_.data()) {
    open->raise();
    open->activateWindow();
    return;
  }
  if (std::optional<Message> refused = selectorRefusal(program_.game.gameImage.view())) {
    platform::showMessage(this, *refused);
    return;
  }
  auto *window = new TicketSelectorWindow(*this, mode);
  selector_ = window;
  // Execute starts disabled if the Winners Circle is already open, matching what showWinnersCircle
  // does to a selector opened earlier.
  window->enableExecute(!winnersWindow_);
  window->show();
  window->activateWindow();
  window->focusFirst();
}

} // namespace zeblo::ui

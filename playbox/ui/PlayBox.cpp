#include "playbox/ui/PlayBox.h"

#include "base/FileNames.h"
#include "engine/ZebloEngine.h"
#include "platform/Control.h"
#include "platform/EntryField.h"
#include "platform/MessageBox.h"
#include "platform/Pointers.h"
#include "platform/Text.h"
#include "platform/WindowPosition.h"
#include "playbox/core/TicketEdits.h"
#include "playbox/core/TicketListText.h"
#include "playbox/core/TicketPlan.h"
#include "playbox/core/TicketSelector.h"
#include "playbox/ui/BucketWindow.h"
#include "playbox/ui/TicketBuilderWindow.h"
#include "playbox/ui/TicketSelectorWindow.h"
#include "playbox/ui/WinnersCircleWindow.h"
#include "shell/ui/DesktopAppearance.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/GameFileCommands.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"
#include "textio/core/TicketExport.h"
#include "textio/core/TicketImport.h"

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
constexpr PlayButton kButtons[] = {
    {338, playbox::Open},          {361, playbox::New},
    {329, playbox::Bucket},        {251, playbox::TicketBuilder},
    {289, playbox::WinnersCircle}, {342, playbox::Save},
    {341, playbox::ClearTickets},  {377, playbox::PasteToComment},
    {359, playbox::Import},        {360, playbox::Export},
    {340, playbox::Exit},          {385, 0},
};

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

PlayBox::PlayBox(Program &program, DialogHost &host)
    : platform::FrameWindow(3), program_(program), host_(host) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(frameIcon());
  setMenu(loadMenu(3));
  setAccelerators(loadAccelerators(3));
  const GameView game = program_.game.gameImage.view();
  winners_.reset(game);

  gameFileName_ = fileNameOf(program_.game.currentGamePath);
  ticketFilePath_ = program_.game.currentGamePath;
  updateTitle();

  const int screenHeight = program_.screenSize().height();
  resize(512, 280);
  if (!platform::restoreWindowPosition(program_.profile(), this, QString::fromLatin1(kProfileKey),
                                       screenHeight))
    platform::placeWindow(this, platform::WindowPositionRecord{0, 280, 512, 75, 28}, screenHeight);

  buildButtons();
  enableTicketCommands(false);
  help_.libraryFolder = program_.help().libraryFolder;
  help_.create(this, this);
  client()->installEventFilter(this);

  program_.lockGameEditing(true);
  if (newTicketFile())
    rebuildTicketPanes(playbox::New);
  saveCancelled_ = false;
  creating_ = false;
}

PlayBox::~PlayBox() {
  closeWinnersBox();
  closeToolWindows();
  help_.end();
}

BucketWindow *PlayBox::bucketWindow() const { return bucket_; }
TicketBuilderWindow *PlayBox::ticketBuilder() const { return builder_; }
TicketSelectorWindow *PlayBox::ticketSelector() const { return selector_; }
WinnersCircleWindow *PlayBox::winnersCircle() const { return winnersWindow_; }

unsigned PlayBox::ticketCount() const { return zeblo::ticketCount(ticketImage_); }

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
    button->setFocusPolicy(Qt::TabFocus);
    button->setGeometry(x, 0, kButtonSize, kButtonSize);
    int id = b.id;
    bool help = b.command == 0;
    describeButton(button, b.command, platform::fromLatin1(flyoverText(id, flyoverContext())), tr("Help"));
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
  return nullptr;
}

void PlayBox::layoutPanes() {
  if (!flyoverField_)
    return; // still being built
  const int width = client()->width(), height = client()->height();
  flyoverField_->setGeometry(0, kButtonSize, width, kFlyoverHeight);
  if (!comment_)
    return;
  const int pane = std::max(0, (height - 82) / 2);
  comment_->setGeometry(0, kTopStrip, width, pane);
  list_->setGeometry(0, kTopStrip + pane, width, pane);
  total_->setGeometry(0, kTopStrip + 2 * pane, width, std::max(0, height - kTopStrip - 2 * pane));
}

void PlayBox::onPaint(QPainter &painter) {
  QRect area(0, kTopStrip, client()->width(), client()->height() - kTopStrip);
  if (comment_)
    painter.fillRect(area, Qt::white);
  else
    painter.drawPixmap(area, renderBitmap(304, area.size()));
}

bool PlayBox::eventFilter(QObject *watched, QEvent *event) {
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
  std::string saved = program_.game.fileDialogPath;
  program_.game.fileDialogPath = titlePath_;
  zeblo::ui::updateTitle(program_, this, QString::fromLatin1(kTitleBase));
  program_.game.fileDialogPath = saved;
}

QString PlayBox::totalLine() const { return total_ ? total_->text() : QString(); }
QString PlayBox::flyoverLine() const { return flyoverField_->text(); }

FlyoverContext PlayBox::flyoverContext() const {
  FlyoverContext context;
  context.inclusiveSet = program_.bucket.inclusive;
  if (const TicketBuilderWindow *builder = builder_.data())
    context.builderRandom = builder->randomSelected();
  if (const TicketSelectorWindow *selector = selector_.data())
    context.selectorMode = selector->mode();
  if (winnersWindow_)
    context.alternateSet = winners_.mode == Alternate;
  return context;
}

void PlayBox::showFlyover(int id) {
  if (savedNotice_.keepUntilReleased([this, id] { showFlyover(id); }))
    return;
  std::string text = id ? flyoverText(id, flyoverContext()) : std::string();
  if (!flyover_.show(text))
    return;
  flyoverField_->setText(platform::fromLatin1(text));
  flyoverField_->repaint();
  QWidget *over = QApplication::widgetAt(QCursor::pos());
  QWidget *target = over ? over : client();
  platform::setPointer(target, text.empty() ? platform::arrowPointer()
                                            : program_.resourceModule().pointer(flyover_.pointerId()));
}

void PlayBox::onPointer(int id) { showFlyover(id); }

void PlayBox::showSaved() {
  flyover_.show("Ticket File Saved");
  flyoverField_->setText(QStringLiteral("Ticket File Saved"));
  savedNotice_.hold(2000);
}

// --- panes --------------------------------------------------------------------------------

void PlayBox::destroyPanes() {
  delete comment_;
  delete list_;
  delete total_;
  comment_ = nullptr;
  list_ = nullptr;
  total_ = nullptr;
}

void PlayBox::rebuildTicketPanes(int command) {
  exportComment(); // the new comment field shows what the user typed into the old one
  destroyPanes();
  comment_ = new platform::MultiLineEdit(client());
  platform::setControlId(comment_, playbox::CommentField);
  comment_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  comment_->setTextLimit(kCommentLimit);
  // Tab leaves the comment, so that the keyboard reaches the ticket list and the buttons.
  comment_->setTabChangesFocus(true);
  comment_->setAccessibleName(tr("Comment"));
  std::string comment = ticketComment(ticketImage_);
  comment_->importText(comment.data(), comment.size());
  comment_->resetChanged();

  list_ = new platform::MultiLineEdit(client());
  platform::setControlId(list_, playbox::TicketList);
  list_->setReadOnly(true);
  list_->setUndoRedoEnabled(false); // read-only: the list's text keeps no copy for undoing
  list_->setAccessibleName(tr("Tickets"));
  list_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QFont fixed(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  list_->setFont(fixed);
  const int c = commandOf(command);
  if (c == playbox::Open || c == playbox::Import || command == 3356 || command == 252 || command == 800)
    list_->importText(ticketListText_.data(), ticketListText_.size());
  list_->resetChanged();

  total_ = new platform::EntryField(client());
  platform::setControlId(total_, playbox::TotalLine);
  total_->setReadOnly(true);
  total_->setText(QStringLiteral("Total Tickets [%1]").arg(ticketCount()));

  for (QWidget *w :
       {static_cast<QWidget *>(comment_), static_cast<QWidget *>(list_), static_cast<QWidget *>(total_)}) {
    watchPointer(w);
    w->show();
  }
  layoutPanes();
  if (c != playbox::Open && command != 252) {
    comment_->setFocus();
    comment_->moveCursor(QTextCursor::End);
  }
  client()->update();
}

bool PlayBox::buildTicketListText() {
  TicketListText built = zeblo::buildTicketListText(ticketImage_, program_.game.cageCount);
  ticketListText_ = std::move(built.text);
  enableMenuItem(playbox::WinnersCircle, built.hasNumbers);
  if (QToolButton *b = button(289))
    b->setEnabled(built.hasNumbers);
  if (auto *window = winnersWindow_.data())
    window->enableCheck(built.hasNumbers);
  return true;
}

void PlayBox::exportComment() {
  // An untouched comment stays in the image as the file had it, byte for byte: the field shows
  // it with LF line ends and cannot hold the bytes behind its first NUL.
  if (!comment_ || ticketImage_.empty() || !comment_->isChanged())
    return;
  char text[kTicketCommentSize];
  size_t n = comment_->exportText(text, sizeof text);
  setTicketComment(ticketImage_, std::string_view(text, n));
}

void PlayBox::ticketsWereChanged() {
  ticketsChanged_ = true;
  winners_.releaseResults();
  closeWinnersBox();
}

void PlayBox::closeWinnersBox() {
  QWidget *box = winnersBox_.data();
  winnersBox_ = nullptr;
  if (box)
    host_.closeStatsDialog(box);
}

bool PlayBox::askSaveTickets() {
  if (ticketImage_.empty() || saveCancelled_ || ticketCount() == 0)
    return true;
  bool modified = ticketsChanged_ || (comment_ && comment_->isChanged()) || (list_ && list_->isChanged());
  if (!modified)
    return true;
  MessageAnswer answer = platform::showMessage(this, "          Save File?", "The Ticket File was changed!",
                                               MessageIcon::Warning, MessageButtons::YesNoCancel);
  if (answer == MessageAnswer::Yes)
    return saveTicketFile();
  if (answer == MessageAnswer::No)
    return true;
  saveCancelled_ = true;
  return false;
}

void PlayBox::enableTicketCommands(bool enabled) {
  for (int item : {playbox::Save, playbox::SaveAs, playbox::Export, playbox::Edit, playbox::TicketBuilder,
                   playbox::WinnersCircle})
    enableMenuItem(item, enabled);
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
    afterReplace(openTicketFile() || (!saveCancelled_ && newTicketFile()), playbox::Open);
    break;
  case playbox::New:
    afterReplace(newTicketFile(), playbox::New);
    break;
  case playbox::Save:
    if (saveTicketFile())
      showSaved();
    saveCancelled_ = false;
    break;
  case playbox::SaveAs:
    if (saveTicketFileAs())
      showSaved();
    break;
  case playbox::Import:
    afterReplace(importTicketFile() || (!saveCancelled_ && newTicketFile()), playbox::Import);
    break;
  case playbox::Export:
    exportTickets();
    break;
  case playbox::Exit:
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

void PlayBox::afterReplace(bool ok, int command) {
  if (ok)
    rebuildTicketPanes(command);
  saveCancelled_ = false;
}

void PlayBox::onControl(int, int) {}

void PlayBox::onHelp(int id) {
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
  if (!closeTicketFile()) {
    saveCancelled_ = false;
    return false;
  }
  program_.lockGameEditing(false);
  closeToolWindows();
  return true;
}

void PlayBox::closeToolWindows() {
  delete winnersWindow_.data();
  delete selector_.data();
  delete builder_.data();
  delete bucket_.data();
  program_.bucket.shown = false;
}

void PlayBox::toolWindowClosed(QWidget *window) {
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

std::string PlayBox::namePartReplaced(const char *pattern) const {
  const std::string &path = ticketFilePath_;
  size_t dot = path.find('.');
  size_t separator = path.find_last_of(":/", dot == std::string::npos ? std::string::npos : dot);
  size_t start = separator == std::string::npos ? 0 : separator + 1;
  return path.substr(0, start) + pattern;
}

bool PlayBox::closeTicketFile() {
  if (!askSaveTickets())
    return false;
  ticketsChanged_ = false;
  if (WinnersCircleWindow *window = winnersWindow_.data())
    window->onCommand(283);
  if (TicketSelectorWindow *window = selector_.data())
    window->onCommand(801);
  destroyPanes();
  winners_.releaseResults();
  ticketImage_ = TicketImage();
  ticketListText_.clear();
  titlePath_.clear();
  updateTitle();
  enableTicketCommands(false);
  client()->update();
  return true;
}

bool PlayBox::newTicketFile() {
  if (!closeTicketFile())
    return false;
  ticketImage_ = newTicketImage(program_.game.gameImage.view(), gameFileName_);
  ticketFilePath_ = namePartReplaced(platform::toLatin1(programString(2)).c_str());
  titlePath_.clear();
  updateTitle();
  ticketsChanged_ = true;
  ticketFileUnnamed_ = true;
  ticketListText_.clear();
  enableTicketCommands(true);
  buildTicketListText();
  return true;
}

bool PlayBox::openTicketFile() {
  if (!closeTicketFile())
    return false;
  ticketFilePath_ = namePartReplaced(platform::toLatin1(programString(2)).c_str());
  program_.game.fileDialogPath = ticketFilePath_;
  if (!runGameFileDialog(program_, this, programString(10), programString(11),
                         platform::FileDialogMode::Open)) {
    saveCancelled_ = true; // a cancelled dialog starts no new file
    return false;
  }
  ticketFilePath_ = program_.game.fileDialogPath;
  return loadTicketFile();
}

bool PlayBox::openNamedTicketFile(const std::string &path) {
  bool opened = false;
  if (closeTicketFile()) {
    ticketFilePath_ = path;
    program_.game.fileDialogPath = path;
    opened = loadTicketFile();
  }
  afterReplace(opened || (!saveCancelled_ && newTicketFile()), playbox::Open);
  return opened;
}

// Reads the ticket file at ticketFilePath_ into the PlayBox, after closeTicketFile.
bool PlayBox::loadTicketFile() {
  FileStamp stamp;
  Outcome<TicketImage> opened =
      zeblo::openTicketFile(ticketFilePath_, program_.game.gameImage.view(), &stamp);
  if (!opened.ok()) {
    if (opened.message)
      platform::showMessage(this, *opened.message);
    return false;
  }
  ticketImage_ = std::move(*opened.value);
  ticketFileStamp_ = stamp;
  titlePath_ = ticketFilePath_;
  updateTitle();
  ticketFileUnnamed_ = false;
  enableTicketCommands(true);
  buildTicketListText();
  return true;
}

bool PlayBox::saveTicketFile() {
  bool modified = ticketsChanged_ || (comment_ && comment_->isChanged()) || (list_ && list_->isChanged());
  if (!modified)
    return true;
  if (ticketFileUnnamed_)
    return saveTicketFileAs();
  switch (askAboutChangedFile(this, ticketFilePath_, ticketFileStamp_)) {
  case ChangedFileChoice::KeepWorking:
    saveCancelled_ = true; // the command that was saving stops, as after Cancel
    return false;
  case ChangedFileChoice::SaveElsewhere:
    if (saveTicketFileAs())
      return true;
    saveCancelled_ = true;
    return false;
  case ChangedFileChoice::Overwrite:
    break;
  }
  exportComment();
  std::vector<uint8_t> bytes = savedTicketBytes(ticketImage_);
  if (!writeBuffer(program_, this, bytes.data(), bytes.size(), ticketFilePath_, &ticketFileStamp_))
    return false;
  if (comment_)
    comment_->resetChanged();
  if (list_)
    list_->resetChanged();
  ticketsChanged_ = false;
  ticketFileUnnamed_ = false;
  return true;
}

bool PlayBox::saveTicketFileAs() {
  exportComment();
  if (comment_)
    comment_->resetChanged();
  if (list_)
    list_->resetChanged();
  const std::string initial = reportPath(ticketFilePath_, platform::toLatin1(programString(33)));
  std::vector<uint8_t> bytes = savedTicketBytes(ticketImage_);
  if (!saveAs(program_, this, bytes.data(), bytes.size(), initial, 13, &ticketFileStamp_))
    return false;
  ticketFilePath_ = program_.game.fileDialogPath;
  titlePath_ = ticketFilePath_;
  updateTitle();
  giveTicketFileAppearance(program_, this, ticketFilePath_);
  ticketsChanged_ = false;
  ticketFileUnnamed_ = false;
  return true;
}

bool PlayBox::importTicketFile() {
  if (!closeTicketFile())
    return false;
  ticketFilePath_ = namePartReplaced(platform::toLatin1(programString(40)).c_str());
  program_.game.fileDialogPath = ticketFilePath_;
  if (!runGameFileDialog(program_, this, programString(20), programString(11),
                         platform::FileDialogMode::Open)) {
    saveCancelled_ = true;
    return false;
  }
  ticketFilePath_ = program_.game.fileDialogPath;
  Outcome<TicketImage> imported =
      zeblo::importTicketFile(ticketFilePath_, program_.game.gameImage.view(), gameFileName_);
  if (!imported.ok()) {
    if (imported.message)
      platform::showMessage(this, *imported.message);
    return false;
  }
  ticketImage_ = std::move(*imported.value);
  titlePath_ = ticketFilePath_;
  updateTitle();
  ticketsChanged_ = true;
  ticketFileUnnamed_ = true;
  enableTicketCommands(true);
  return buildTicketListText(); // after the commands, whose Winners Circle items it decides
}

void PlayBox::exportTickets() {
  exportComment();
  Outcome<std::string> text = buildTicketExportText(ticketImage_, ticketListText_);
  if (!text.ok()) {
    if (text.message)
      platform::showMessage(this, *text.message);
    return;
  }
  saveAs(program_, this, text.value->data(), text.value->size(),
         reportPath(ticketFilePath_, platform::toLatin1(programString(31))), 13);
}

void PlayBox::clearTicketsCommand() {
  if (!askSaveTickets()) {
    saveCancelled_ = false;
    return;
  }
  if (ticketCount() == 0)
    return;
  if (selector_) {
    MessageAnswer answer =
        platform::showMessage(this, "A ticket window modifier is active! \n\nContinue Processing?\n ",
                              "Clear Ticket Window!", MessageIcon::Warning, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes)
      return;
    if (TicketSelectorWindow *window = selector_.data())
      window->onCommand(801);
  }
  if (WinnersCircleWindow *window = winnersWindow_.data())
    window->onCommand(283);
  enableMenuItem(playbox::WinnersCircle, false);
  if (QToolButton *b = button(289))
    b->setEnabled(false);
  clearTickets(ticketImage_);
  ticketListText_.clear();
  if (total_)
    total_->setText(QStringLiteral("Total Tickets [0]"));
  if (list_) {
    list_->clear();
    list_->resetChanged();
  }
  ticketsWereChanged();
}

void PlayBox::pasteToComment() {
  if (comment_)
    comment_->paste();
}

// --- tickets ------------------------------------------------------------------------------

bool PlayBox::generateTickets(QWidget *owner, GenerateMode mode, unsigned total, unsigned each,
                              const std::vector<unsigned> &fieldValues, int command) {
  const GameView game = program_.game.gameImage.view();
  const unsigned cages = program_.game.cageCount;
  std::array<uint8_t, 18> numbers{};
  if (mode == GenerateMode::Random) {
    if (bucketInsufficient(game, program_.bucket.cages, each)) {
      platform::showMessage(owner, insufficientBucketMessage());
      return false;
    }
  } else {
    total = 1;
  }
  if (std::optional<Message> refused = eachTicketRefusal(game, each)) {
    platform::showMessage(owner, *refused);
    return false;
  }
  if (mode != GenerateMode::Random) {
    std::optional<std::array<uint8_t, 18>> typed = manualTicketNumbers(game, each, fieldValues);
    if (!typed) {
      platform::showMessage(owner,
                            Message{"The ticket's count does not match the number fields of its cages.",
                                    "Ticket Error!", MessageIcon::Error, MessageButtons::Ok});
      return false;
    }
    numbers = *typed;
  }
  if (ticketListSizeAfter(ticketImage_, game, each, total) > kTicketListLimit) {
    platform::showMessage(owner, tooManyTicketsMessage());
    return false;
  }
  if (!growTicketImage(ticketImage_, total)) {
    platform::showMessage(owner, playMessage("Cannot allocate memory.", "Generate Random"));
    return false;
  }
  exportComment();
  auto *image = reinterpret_cast<TicketFileImage *>(ticketImage_.data());
  const GameHeader *header = &program_.game.gameImage.header();
  const unsigned before = ticketCount();
  if (mode == GenerateMode::Random) {
    CreateRandomNumberTickets(owner, image, header, program_.bucket.cages.data(), int32_t(total),
                              int32_t(each), int32_t(cages));
  } else if (AppendManualTicket(owner, image, header, numbers.data(), 1, int32_t(each), int32_t(cages)) ==
             0) {
    return false;
  }
  if (mode == GenerateMode::AlterAppend)
    return true;
  if (ticketCount() != before)
    ticketsWereChanged();
  if (!buildTicketListText())
    return false;
  rebuildTicketPanes(command);
  return true;
}

// --- tool windows -------------------------------------------------------------------------

void PlayBox::showBucket() {
  BucketWindow *window = bucket_.data();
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
  enableExecuteButtons(false);
  enableMenuItem(playbox::WinnersCircle, true);
  window->enableCheck(!ticketListText_.empty());
  window->show();
  window->activateWindow();
}

void PlayBox::openSelector(unsigned mode) {
  if (mode != selector::ManualEntry && ticketCount() == 0) {
    platform::showMessage(this, playMessage("There are no tickets in the ticket file to alter.",
                                            "Empty Ticket File!", MessageIcon::Information));
    return;
  }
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
  window->enableExecute(!winnersWindow_);
  window->show();
  window->activateWindow();
  window->focusFirst();
}

} // namespace zeblo::ui

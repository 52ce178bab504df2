// "The PlayBox": the ticket workspace. It owns the ticket document, shows its comment and its
// tickets under a row of twelve image buttons and the flyover line, turns its commands (new,
// open, save, save as, import, export, clear, paste) into the document's operations, follows
// the document's signals, and hosts the four tool windows: the Bucket, the Ticket Builder, the
// manual ticket selector and the Winners Circle.
#pragma once

#include "platform/FrameWindow.h"
#include "platform/HeldNotice.h"
#include "playbox/core/Flyover.h"
#include "playbox/core/WinnersCircleState.h"
#include "playbox/ui/TicketDocument.h"
#include "shell/ui/HelpSupport.h"

#include <QPointer>
#include <string>
#include <vector>

class QToolButton;

namespace zeblo::platform {
class EntryField;
class MultiLineEdit;
} // namespace zeblo::platform

namespace zeblo::ui {

class Program;
class DialogHost;
class BucketWindow;
class TicketBuilderWindow;
class TicketSelectorWindow;
class WinnersCircleWindow;
class BucketDocument;
class TicketListModel;
class TicketListView;

namespace playbox {
// Commands of the PlayBox (menu 3) and its buttons.
constexpr int New = 5004;
constexpr int Open = 5006;
constexpr int Save = 5008;
constexpr int SaveAs = 5010;
constexpr int Import = 5012;
constexpr int Export = 5014;
constexpr int Exit = 5018;
constexpr int Edit = 5020;
constexpr int Alter = 5022;
constexpr int Remove = 5023;
constexpr int ClearTickets = 5024;
constexpr int PasteToComment = 5026;
constexpr int TicketBuilder = 3342;
constexpr int Bucket = 3344;
constexpr int WinnersCircle = 3346;
constexpr int GameBox = 3347;
constexpr int CommentField = 102;
constexpr int TicketList = 104;
constexpr int TotalLine = 105;
constexpr int FlyoverField = 106;
} // namespace playbox

class PlayBox : public platform::FrameWindow {
  Q_OBJECT
public:
  // bucket: the Bucket's document, owned by the PlayBox's commands (it outlives the window).
  PlayBox(Program &program, DialogHost &host, BucketDocument &bucket);
  ~PlayBox() override;

  Program &program() { return program_; }
  DialogHost &host() { return host_; }
  BucketDocument &bucket() { return bucketDocument_; }

  // The open ticket file (its image is empty while none is open).
  TicketDocument &tickets() { return tickets_; }
  const TicketDocument &tickets() const { return tickets_; }
  WinnersCircleState &winners() { return winners_; }

  void enableTicketCommands(bool enabled);
  void showFlyover(int id);
  // The "Winners Box" of the last check (hosted by the dialog host), closed when it no longer
  // matches the tickets or the settings.
  void setWinnersBox(QWidget *box) { winnersBox_ = box; }
  QWidget *winnersBox() const { return winnersBox_; }
  void closeWinnersBox();
  // GenerateTickets for the Ticket Builder and the selector: the document adds the tickets
  // (at random from the Bucket, or typed); the button that asked keeps the focus, any other
  // command leaves it in the comment field.
  bool generateTickets(QWidget *owner, GenerateMode mode, unsigned total, unsigned each,
                       const std::vector<unsigned> &fieldValues, int command);

  // The tool windows (null while closed).
  BucketWindow *bucketWindow() const;
  TicketBuilderWindow *ticketBuilder() const;
  TicketSelectorWindow *ticketSelector() const;
  WinnersCircleWindow *winnersCircle() const;
  void openSelector(unsigned mode);
  // Opens the ticket file at path in place of the current one, as Open does once its file
  // dialog has named it; false (a new ticket file then) when it is refused.
  bool openNamedTicketFile(const std::string &path);
  // The Execute buttons of the Ticket Builder and the selector follow the Winners Circle.
  void enableExecuteButtons(bool enabled);
  void toolWindowClosed(QWidget *window);
  HelpSupport &help() { return help_; }

  // What the window shows, for tests.
  platform::MultiLineEdit *commentField() const { return comment_; }
  TicketListView *ticketListField() const { return list_; }
  QString totalLine() const;
  QString flyoverLine() const;
  int flyoverPointer() const { return flyover_.pointerId(); }
  QToolButton *button(int id) const;
  FlyoverContext flyoverContext() const;

  void onCommand(int id) override;
  void onControl(int id, int code) override;
  void onPaint(QPainter &painter) override;
  void onSize(const QSize &size) override;
  void onMove() override;
  bool onClose() override;
  void onHelp(int id) override;
  void onPointer(int id) override;
  int keysHelpPanel() override { return 2940; }
  bool onHelpSubitemNotFound(int id) override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void buildButtons();
  void layoutPanes();
  void destroyPanes();
  void rebuildTicketPanes(int command);
  void focusComment();
  void savePosition();
  void updateTitle();
  void showSaved();
  void afterReplace(bool ok, int command);

  // What the window does when the document changes.
  void ticketFileOpened();
  void ticketFileClosed();
  void ticketsChanged();
  void followTicketNumbers();

  void clearTicketsCommand();
  void pasteToComment();

  void showBucket();
  void showTicketBuilder();
  void showWinnersCircle();
  void closeToolWindows();

  Program &program_;
  DialogHost &host_;
  BucketDocument &bucketDocument_;
  HelpSupport help_;
  bool creating_ = true;
  bool keepFocus_ = false; // a ticket change leaves the focus where it is

  TicketDocument tickets_;
  TicketListModel *listModel_ = nullptr;
  WinnersCircleState winners_;

  std::vector<QToolButton *> buttons_;
  platform::EntryField *flyoverField_ = nullptr;
  platform::MultiLineEdit *comment_ = nullptr;
  TicketListView *list_ = nullptr;
  platform::EntryField *total_ = nullptr;
  FlyoverLine flyover_;
  platform::HeldNotice savedNotice_; // "Ticket File Saved" stays two seconds

  QPointer<BucketWindow> bucket_;
  QPointer<TicketBuilderWindow> builder_;
  QPointer<TicketSelectorWindow> selector_;
  QPointer<WinnersCircleWindow> winnersWindow_;
  QPointer<QWidget> winnersBox_;
};

} // namespace zeblo::ui

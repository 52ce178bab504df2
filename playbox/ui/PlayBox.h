// "The PlayBox": the ticket workspace. It holds the open ticket file, shows its comment and its
// tickets under a row of twelve image buttons and the flyover line, runs the ticket file
// commands (new, open, save, save as, import, export, clear, paste), and hosts the four tool
// windows: the Bucket, the Ticket Builder, the manual ticket selector and the Winners Circle.
#pragma once

#include "platform/FrameWindow.h"
#include "platform/HeldNotice.h"
#include "playbox/core/Flyover.h"
#include "playbox/core/WinnersCircleState.h"
#include "shell/ui/HelpSupport.h"
#include "textio/core/TicketFile.h"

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

// How GenerateTickets was asked.
enum class GenerateMode { Random, Manual, AlterAppend };

class PlayBox : public platform::FrameWindow {
  Q_OBJECT
public:
  PlayBox(Program &program, DialogHost &host);
  ~PlayBox() override;

  Program &program() { return program_; }
  DialogHost &host() { return host_; }

  // The open ticket file (empty while none is open) and its state.
  TicketImage &ticketImage() { return ticketImage_; }
  unsigned ticketCount() const;
  bool ticketsChanged() const { return ticketsChanged_; }
  const std::string &ticketListText() const { return ticketListText_; }
  const std::string &ticketFilePath() const { return ticketFilePath_; }
  WinnersCircleState &winners() { return winners_; }

  // Operations of the other PlayBox windows.
  bool buildTicketListText();
  void rebuildTicketPanes(int command);
  bool askSaveTickets();
  void enableTicketCommands(bool enabled);
  void showFlyover(int id);
  // Stores the comment field's text in the image (at most 512 bytes, zero-filled behind it) when
  // the user changed it; otherwise the image keeps the comment it holds.
  void exportComment();
  // Tickets were made, altered, removed or cleared: the file is changed and the results of the
  // last check no longer belong to it.
  void ticketsWereChanged();
  // The "Winners Box" of the last check (hosted by the dialog host), closed when it no longer
  // matches the tickets or the settings.
  void setWinnersBox(QWidget *box) { winnersBox_ = box; }
  QWidget *winnersBox() const { return winnersBox_; }
  void closeWinnersBox();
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
  platform::MultiLineEdit *ticketListField() const { return list_; }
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
  void savePosition();
  void updateTitle();
  void showSaved();
  void afterReplace(bool ok, int command);

  // Ticket files.
  bool closeTicketFile();
  bool newTicketFile();
  bool openTicketFile();
  bool loadTicketFile();
  bool saveTicketFile();
  bool saveTicketFileAs();
  bool importTicketFile();
  void exportTickets();
  void clearTicketsCommand();
  void pasteToComment();
  std::string namePartReplaced(const char *pattern) const;

  void showBucket();
  void showTicketBuilder();
  void showWinnersCircle();
  void closeToolWindows();

  Program &program_;
  DialogHost &host_;
  HelpSupport help_;
  bool creating_ = true;

  TicketImage ticketImage_;
  bool ticketsChanged_ = false;
  bool saveCancelled_ = false;
  bool ticketFileUnnamed_ = false;
  FileStamp ticketFileStamp_; // what was last read from or written to ticketFilePath_
  std::string ticketListText_;
  std::string gameFileName_;
  std::string ticketFilePath_;
  std::string titlePath_; // what the title shows; empty: "Untitled"
  WinnersCircleState winners_;

  std::vector<QToolButton *> buttons_;
  platform::EntryField *flyoverField_ = nullptr;
  platform::MultiLineEdit *comment_ = nullptr;
  platform::MultiLineEdit *list_ = nullptr;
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

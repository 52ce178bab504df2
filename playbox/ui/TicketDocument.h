// The PlayBox's open ticket file as a document: the image (the Qt-free records of
// textio/core/TicketFile), its path, file stamp and changed state, the file commands (new, open,
// save, save as, import, export, close) and the ticket changes (generate, alter, remove, clear).
// The PlayBox and its tool windows read and change it and follow its signals; no window tells
// another what happened to the tickets. Message boxes and file dialogs belong to the window
// passed in as owner.
#pragma once

#include "base/FileIo.h"
#include "engine/TicketRecords.h"
#include "textio/core/TicketFile.h"

#include <QObject>
#include <array>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace zeblo::ui {

class Program;

// How tickets are added: at random from the Bucket, one typed ticket, or the typed ticket that
// an alteration appends before it takes the altered one's place.
enum class GenerateMode { Random, Manual, AlterAppend };

using BucketCages = std::array<BucketCage, ZEBLO_BUCKET_CAGES>;

class TicketDocument : public QObject {
  Q_OBJECT
public:
  // gameFileName: the name part of the game's path, for the comment of a new file.
  TicketDocument(Program &program, std::string gameFileName, QObject *parent = nullptr);

  const TicketImage &image() const { return image_; }
  unsigned ticketCount() const;
  bool isOpen() const { return !image_.empty(); }
  // The file's path (for a new file the suggested one) and what the title shows (empty: none).
  const std::string &path() const { return path_; }
  const std::string &titlePath() const { return titlePath_; }
  // Tickets were made, altered, removed or cleared since the file was read or written.
  bool changed() const { return changed_; }
  // Changed, or the comment was edited.
  bool modified() const { return changed_ || commentEdited_; }
  // The user cancelled a save prompt or a file dialog: the command that asked stops.
  bool stopped() const { return stopped_; }
  void goOn() { stopped_ = false; }

  // The save prompt "Save File?"; whether the caller may go on.
  bool askSave(QWidget *owner);
  // Closes the file after the save prompt; false when the user keeps it.
  bool close(QWidget *owner);
  // New, Open (through the file dialog or of a named file) and Import replace the file, each
  // after close; false when nothing was opened.
  bool startNew(QWidget *owner);
  bool open(QWidget *owner);
  bool openPath(QWidget *owner, const std::string &path);
  bool save(QWidget *owner);
  bool saveAs(QWidget *owner);
  bool import(QWidget *owner);
  void exportTickets(QWidget *owner);
  // The user changed the comment: the image holds what the comment field shows (512 bytes at
  // most). An untouched comment stays as the file had it, byte for byte.
  void editComment(std::string_view text);

  // GenerateTickets: appends tickets (all of them at random from the cages, or one typed
  // ticket), refusing counts the game or the list cannot take.
  bool generate(QWidget *owner, GenerateMode mode, unsigned total, unsigned each,
                const std::vector<unsigned> &fieldValues, const BucketCages &cages);
  // Ticket number (from 1) becomes the typed ticket.
  bool alter(QWidget *owner, unsigned number, unsigned each, const std::vector<unsigned> &fieldValues);
  void remove(unsigned number);
  void clear();

signals:
  // The tickets changed (made, altered, removed, cleared); once per change.
  void ticketsChanged();
  // A ticket file is open: a new one, one read from disk, or imported.
  void opened();
  // The file was closed; nothing is open until the next opened().
  void closed();
  // What the title shows changed.
  void titleChanged();

private:
  bool load(QWidget *owner);
  bool chooseFile(QWidget *owner, int title, int pattern);
  void adopt(TicketImage image, const std::string &titlePath, bool changed);
  std::string namePartReplaced(const std::string &pattern) const;
  void setTitlePath(const std::string &path);
  void markChanged();

  Program &program_;
  std::string gameFileName_;
  TicketImage image_;
  std::string path_;
  std::string titlePath_;
  FileStamp stamp_; // what was last read from or written to path_
  bool changed_ = false;
  bool commentEdited_ = false;
  bool unnamed_ = false;
  bool stopped_ = false;
};

} // namespace zeblo::ui

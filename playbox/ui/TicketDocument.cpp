/*
 * Holds the open ticket file as one image in memory and carries out the operations on it. New,
 * open and import first go through close, which offers to save, then build or read an image and
 * hand it to adopt, which announces it with opened. Ticket changes end in markChanged, while
 * comment edits set a flag of their own. path_ is where file dialogs and saving start, titlePath_
 * is what the title shows, and unnamed_ sends a save to Save As. stopped_ records that the user
 * broke off a command, and askSave then asks no more.
 */
#include "playbox/ui/TicketDocument.h"

#include "base/FileNames.h"
#include "engine/ZebloEngine.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "playbox/core/TicketEdits.h"
#include "playbox/core/TicketListText.h"
#include "playbox/core/TicketPlan.h"
#include "playbox/core/TicketSelector.h"
#include "shell/ui/DesktopAppearance.h"
#include "shell/ui/GameFileCommands.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"
#include "textio/core/TicketExport.h"
#include "textio/core/TicketImport.h"

namespace zeblo::ui {

namespace {

// Program strings: the suggested names of a ticket file and an import text, the extensions of
// Save As, Export, and the file dialogs' titles and pattern.
constexpr int kTicketName = 2, kImportName = 40, kSaveAsExtension = 33, kExportExtension = 31;
constexpr int kOpenTitle = 10, kImportTitle = 20, kPattern = 11, kSaveAsTitle = 13;

std::string programText(int id) { return platform::toLatin1(programString(id)); }

} // namespace

// The path starts as the game's own, so the first suggested ticket file name lies beside the game
// file.
TicketDocument::TicketDocument(Program &program, std::string gameFileName, QObject *parent)
    : QObject(parent), program_(program), gameFileName_(std::move(gameFileName)),
      path_(program.game.currentGamePath) {}

// The qualified name is needed because the member function hides the free function of the same
// name.
unsigned TicketDocument::ticketCount() const { return zeblo::ticketCount(image_); }

// Keeps the directory of path_ and puts pattern in place of the file name. For "games/lotto.dat"
// the slash is at 5, so the first 6 characters, "games/", stay; without a separator the result is
// the pattern alone.
std::string TicketDocument::namePartReplaced(const std::string &pattern) const {
  size_t dot = path_.find('.');
  size_t separator = path_.find_last_of(":/", dot == std::string::npos ? std::string::npos : dot);
  size_t start = separator == std::string::npos ? 0 : separator + 1;
  return path_.substr(0, start) + pattern;
}

// Kept apart from path_, because a new file has a suggested path but an empty title path.
void TicketDocument::setTitlePath(const std::string &path) {
  titlePath_ = path;
  emit titleChanged();
}

void TicketDocument::markChanged() {
  // The flag is set before the signal, so a listener already finds the document changed.
  changed_ = true;
  emit ticketsChanged();
}

// --- the file -----------------------------------------------------------------------------

bool TicketDocument::askSave(QWidget *owner) {
  // There is nothing to ask when no file is open, when the user has already stopped the command,
  // when the file holds no tickets, or when it is unmodified. True means that the caller may go on
  // and drop the image.
  if (image_.empty() || stopped_ || ticketCount() == 0 || !modified())
    return true;
  MessageAnswer answer = platform::showMessage(owner, "          Save File?", "The Ticket File was changed!",
                                               MessageIcon::Warning, MessageButtons::YesNoCancel);
  if (answer == MessageAnswer::Yes)
    return save(owner);
  // No lets the command go on without saving; Cancel, like any remaining answer, stops it.
  if (answer == MessageAnswer::No)
    return true;
  stopped_ = true;
  return false;
}

bool TicketDocument::close(QWidget *owner) {
  // A refusal leaves the image, the title and the flags as they were.
  if (!askSave(owner))
    return false;
  changed_ = false;
  commentEdited_ = false;
  image_ = TicketImage();
  setTitlePath({});
  // Sent last, so listeners find the image empty and the flags cleared. It is sent even when no
  // file was open.
  emit closed();
  return true;
}

// A file is open: its image, what the title shows, and whether it differs from any file.
void TicketDocument::adopt(TicketImage image, const std::string &titlePath, bool changed) {
  image_ = std::move(image);
  setTitlePath(titlePath);
  changed_ = changed;
  // A new or imported file starts out changed and without a ticket file of its own, so its first
  // save goes through Save As. A file read from disk passes false and is saved in place.
  unnamed_ = changed;
  // Sent once the image, the title and both flags are in place. commentEdited_ needs no reset
  // here, because each caller has run close first.
  emit opened();
}

bool TicketDocument::startNew(QWidget *owner) {
  if (!close(owner))
    return false;
  // Only a suggestion for the later Save As; the title path stays empty until a file is written.
  path_ = namePartReplaced(programText(kTicketName));
  adopt(newTicketImage(program_.game.gameImage.view(), gameFileName_), {}, true);
  return true;
}

// The file dialog, starting at the name pattern beside the current file; false (and the command
// stops) when it is cancelled.
bool TicketDocument::chooseFile(QWidget *owner, int title, int pattern) {
  // path_ serves as the starting name and is replaced only when a file is chosen.
  std::optional<std::string> chosen = runGameFileDialog(
      program_, owner, programString(title), programString(pattern), platform::FileDialogMode::Open, path_);
  if (!chosen) {
    stopped_ = true; // a cancelled dialog starts no new file
    return false;
  }
  path_ = *chosen;
  return true;
}

bool TicketDocument::open(QWidget *owner) {
  // The current file is closed before the dialog appears, so cancelling the dialog leaves no
  // ticket file open.
  if (!close(owner))
    return false;
  path_ = namePartReplaced(programText(kTicketName));
  return chooseFile(owner, kOpenTitle, kPattern) && load(owner);
}

bool TicketDocument::openPath(QWidget *owner, const std::string &path) {
  if (!close(owner))
    return false;
  path_ = path;
  return load(owner);
}

// Reads the ticket file at path_, after close.
bool TicketDocument::load(QWidget *owner) {
  // The stamp goes into a local first, so a refused file leaves stamp_ alone. save later compares
  // it with the file on disk to notice a change made meanwhile.
  FileStamp stamp;
  Outcome<TicketImage> opened = openTicketFile(path_, program_.game.gameImage.view(), &stamp);
  if (!opened.ok()) {
    // A failure may carry no message; it then ends quietly. The image stays empty after the
    // preceding close.
    if (opened.message)
      platform::showMessage(owner, *opened.message);
    return false;
  }
  stamp_ = stamp;
  adopt(std::move(*opened.value), path_, false);
  return true;
}

bool TicketDocument::import(QWidget *owner) {
  if (!close(owner))
    return false;
  path_ = namePartReplaced(programText(kImportName));
  if (!chooseFile(owner, kImportTitle, kPattern))
    return false;
  Outcome<TicketImage> imported = importTicketFile(path_, program_.game.gameImage.view(), gameFileName_);
  if (!imported.ok()) {
    if (imported.message)
      platform::showMessage(owner, *imported.message);
    return false;
  }
  // path_ now names the imported text. Passing true marks the image unnamed, so that save goes to
  // Save As and does not write over that text in place.
  adopt(std::move(*imported.value), path_, true);
  return true;
}

bool TicketDocument::save(QWidget *owner) {
  // An unmodified file counts as saved and nothing is written.
  if (!modified())
    return true;
  if (unnamed_)
    return saveAs(owner);
  // Only Overwrite goes on to the write below. Keeping on working, or failing to save elsewhere,
  // also sets stopped_, so the command that wanted the save ends.
  switch (askAboutChangedFile(owner, path_, stamp_)) {
  case ChangedFileChoice::KeepWorking:
    stopped_ = true; // the command that was saving stops, as after Cancel
    return false;
  case ChangedFileChoice::SaveElsewhere:
    if (saveAs(owner))
      return true;
    stopped_ = true;
    return false;
  case ChangedFileChoice::Overwrite:
    break;
  }
  std::vector<uint8_t> bytes = savedTicketBytes(image_);
  if (!writeBuffer(program_, owner, bytes.data(), bytes.size(), path_, &stamp_))
    return false;
  // The flags are cleared only after the write has succeeded; a failed save leaves the document
  // modified.
  commentEdited_ = false;
  changed_ = false;
  unnamed_ = false;
  return true;
}

bool TicketDocument::saveAs(QWidget *owner) {
  commentEdited_ = false;
  const std::string initial = reportPath(path_, programText(kSaveAsExtension));
  std::vector<uint8_t> bytes = savedTicketBytes(image_);
  std::string written;
  if (!zeblo::ui::saveAs(program_, owner, bytes.data(), bytes.size(), initial, kSaveAsTitle, &stamp_,
                         &written))
    return false;
  // The document moves to the file just written, and with unnamed_ cleared the next save goes
  // straight there.
  path_ = written;
  setTitlePath(path_);
  giveTicketFileAppearance(program_, owner, path_);
  changed_ = false;
  unnamed_ = false;
  return true;
}

void TicketDocument::exportTickets(QWidget *owner) {
  // The list text is built first because the export text is made from it and the image together.
  const std::string list = buildTicketListText(image_, program_.game.cageCount).text;
  Outcome<std::string> text = buildTicketExportText(image_, list);
  if (!text.ok()) {
    if (text.message)
      platform::showMessage(owner, *text.message);
    return;
  }
  // Neither the stamp nor the written path is asked for: an export leaves the document's path,
  // title and changed state as they are.
  zeblo::ui::saveAs(program_, owner, text.value->data(), text.value->size(),
                    reportPath(path_, programText(kExportExtension)), kSaveAsTitle);
}

void TicketDocument::editComment(std::string_view text) {
  // Without an open file there is no image to hold the comment, so the text is ignored.
  if (image_.empty())
    return;
  setTicketComment(image_, text);
  // Unlike a ticket change, this sends no signal.
  commentEdited_ = true;
}

// --- the tickets --------------------------------------------------------------------------

bool TicketDocument::generate(QWidget *owner, GenerateMode mode, unsigned total, unsigned each,
                              const std::vector<unsigned> &fieldValues, const BucketCages &cages) {
  const GameView game = program_.game.gameImage.view();
  std::array<uint8_t, 18> numbers{};
  if (mode == GenerateMode::Random) {
    // Only a random draw takes numbers from the Bucket, so only then must its cages hold enough
    // for a ticket.
    if (bucketInsufficient(game, cages, each)) {
      platform::showMessage(owner, insufficientBucketMessage());
      return false;
    }
  } else {
    // Typed numbers make exactly one ticket, whatever total was passed.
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
  // The limit applies to the list as it would be with the new tickets. This and the refusals above
  // come before the image grows, so they leave it untouched.
  if (ticketListSizeAfter(image_, game, each, total) > kTicketListLimit) {
    platform::showMessage(owner, tooManyTicketsMessage());
    return false;
  }
  if (!growTicketImage(image_, total)) {
    platform::showMessage(
        owner, Message{"Cannot allocate memory.", "Generate Random", MessageIcon::Error, MessageButtons::Ok});
    return false;
  }
  // Taken only after the growth, because a pointer from before it could refer to storage the image
  // no longer uses.
  auto *image = reinterpret_cast<TicketFileImage *>(image_.data());
  const GameHeader *header = &program_.game.gameImage.header();
  const auto cageCount = int32_t(program_.game.cageCount);
  const unsigned before = ticketCount();
  if (mode == GenerateMode::Random) {
    CreateRandomNumberTickets(owner, image, header, cages.data(), int32_t(total), int32_t(each), cageCount);
  } else if (AppendManualTicket(owner, image, header, numbers.data(), 1, int32_t(each), cageCount) == 0) {
    // Zero from the engine means that the typed ticket was not added.
    return false;
  }
  // The count tells whether tickets were really added. An alteration sends no signal here, as its
  // new ticket is not yet in its place.
  if (mode != GenerateMode::AlterAppend && ticketCount() != before)
    markChanged();
  return true;
}

bool TicketDocument::alter(QWidget *owner, unsigned number, unsigned each,
                           const std::vector<unsigned> &fieldValues) {
  // The replacement is first appended, then moved. With 5 tickets and number 2 altered, it is made
  // as ticket 6 and goes to place 2. It therefore counts as one ticket more in the size check, and
  // a refusal leaves the old ticket as it was. The cages are empty because this mode does not draw
  // from the Bucket.
  if (!generate(owner, GenerateMode::AlterAppend, 1, each, fieldValues, BucketCages{}))
    return false;
  moveLastTicketTo(image_, number);
  // One signal covers both steps, so listeners never see the appended ticket at the end of the
  // list.
  markChanged();
  return true;
}

void TicketDocument::remove(unsigned number) {
  removeTicket(image_, number);
  markChanged();
}

void TicketDocument::clear() {
  // Takes out the tickets without going through close: the path and title stay, and no save is
  // offered.
  clearTickets(image_);
  markChanged();
}

} // namespace zeblo::ui

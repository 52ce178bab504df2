/*
 * Creates, checks, grows and saves ticket images by laying the header struct and the records over
 * one byte vector, so nothing is converted between disk and memory. Bytes from a file or from
 * memory pass isTicketFileOf before they become an image. ticketHeader and ticketRecords build on
 * that and cast without looking at the size. What they return points into the vector and is void
 * once growTicketImage has resized it.
 */
#include "textio/core/TicketFile.h"

#include <algorithm>
#include <cstring>

namespace zeblo {
namespace {

constexpr size_t kRecordsOffset = ZEBLO_TICKETS_OFFSET;
constexpr size_t kRecordSize = ZEBLO_TICKET_RECORD_SIZE;

Message playOpenError(const char *text) {
  return Message{text, "Play Open", MessageIcon::Error, MessageButtons::Ok};
}

size_t boundedLength(const char *text, size_t size) { return strnlen(text, size); }

// The message of Play Open for a ticket file that could not be read.
Message ticketFileReadMessage(const FileResult &read) {
  // Exceeding the size limit says something about the file, not about reading it, so it gets the
  // message for a wrong file.
  if (read.tooLarge())
    return invalidTicketFileMessage();
  switch (read.step) {
  case FileStep::Open:
    return playOpenError("Cannot open play file.");
  case FileStep::Information:
    return playOpenError("Cannot get play file information.");
  default:
    return playOpenError("Cannot read play file.");
  }
}

} // namespace

TicketImage newTicketImage(const GameView &game, std::string_view gameFileName) {
  TicketImage image(kNewTicketImageSize, 0);
  TicketFileHeader &h = ticketHeader(image);
  h.ticketsOffset = kRecordsOffset;
  h.ticketCount = 0;
  const char *name = game.header().fileName;
  // Copies at most 32 bytes into the 33-byte field; the image starts zero-filled, so a NUL follows
  // even the longest name.
  std::memcpy(h.ticketGameName, name, boundedLength(name, sizeof h.ticketGameName - 1));
  std::memcpy(h.ticketSignature, kTicketSignature, sizeof h.ticketSignature);
  setTicketComment(image, "Game File: " + std::string(gameFileName) + "\n");
  return image;
}

const TicketFileHeader &ticketHeader(const TicketImage &image) {
  return *reinterpret_cast<const TicketFileHeader *>(image.data());
}
TicketFileHeader &ticketHeader(TicketImage &image) {
  return *reinterpret_cast<TicketFileHeader *>(image.data());
}

unsigned ticketCount(const TicketImage &image) {
  // An image shorter than TicketFileImage counts as having no tickets, so an empty vector gives 0
  // without its header being read.
  return image.size() >= sizeof(TicketFileImage) ? ticketHeader(image).ticketCount : 0;
}

const TicketRecord *ticketRecords(const TicketImage &image) {
  return reinterpret_cast<const TicketRecord *>(image.data() + kRecordsOffset);
}

std::string ticketComment(const TicketImage &image) {
  const char *text = ticketHeader(image).ticketComment;
  return std::string(text, boundedLength(text, kTicketCommentSize));
}

void setTicketComment(TicketImage &image, std::string_view text) {
  char *comment = ticketHeader(image).ticketComment;
  size_t n = std::min(text.size(), kTicketCommentSize);
  // Clearing first removes the rest of a longer old comment. For the same reason text must not
  // point into this image's own comment.
  std::memset(comment, 0, kTicketCommentSize);
  std::memcpy(comment, text.data(), n);
}

bool isTicketFileOf(const std::vector<uint8_t> &bytes, const GameView &game) {
  if (bytes.size() < sizeof(TicketFileHeader))
    return false;
  const auto &h = *reinterpret_cast<const TicketFileHeader *>(bytes.data());
  if (std::memcmp(h.ticketSignature, kTicketSignature, sizeof h.ticketSignature) != 0)
    return false;
  std::string_view fileName(h.ticketGameName, boundedLength(h.ticketGameName, sizeof h.ticketGameName));
  const char *gameName = game.header().fileName;
  if (fileName != std::string_view(gameName, boundedLength(gameName, sizeof game.header().fileName)))
    return false;
  // ticketCount may be read here because the header size was checked first. The tail is not
  // demanded: with 3 tickets, 576 + 54 = 630 bytes pass, though a save writes 646.
  return h.ticketsOffset == kRecordsOffset && bytes.size() >= kRecordsOffset + kRecordSize * h.ticketCount;
}

Message invalidTicketFileMessage() {
  return Message{"Play file is invalid or is for another game.", "Incorrect Play File!", MessageIcon::Error,
                 MessageButtons::Ok};
}

Outcome<TicketImage> openTicketBytes(std::vector<uint8_t> bytes, const GameView &game) {
  // The limit given to readWholeFile covers only files, so bytes that come from memory are
  // measured here.
  if (bytes.size() > kMaxTicketFileSize || !isTicketFileOf(bytes, game))
    return Outcome<TicketImage>::failure(invalidTicketFileMessage());
  return Outcome<TicketImage>::success(std::move(bytes));
}

Outcome<TicketImage> openTicketFile(const std::string &path, const GameView &game, FileStamp *stamp) {
  std::vector<uint8_t> bytes;
  FileResult read = readWholeFile(path, bytes, kMaxTicketFileSize, stamp);
  if (!read.ok)
    return Outcome<TicketImage>::failure(ticketFileReadMessage(read));
  return openTicketBytes(std::move(bytes), game);
}

std::vector<uint8_t> savedTicketBytes(const TicketImage &image) {
  size_t length = kRecordsOffset + kRecordSize * ticketCount(image) + kTicketTailSize;
  std::vector<uint8_t> bytes(length, 0);
  // Spare slots are cut off here: a new image of 2376 bytes without tickets is saved as 592 bytes.
  std::copy_n(image.begin(), std::min(length, image.size()), bytes.begin());
  return bytes;
}

FileResult writeTicketFile(const std::string &path, const TicketImage &image, FileStamp *stamp) {
  std::vector<uint8_t> bytes = savedTicketBytes(image);
  return writeFileAtomically(path, bytes.data(), bytes.size(), stamp);
}

bool growTicketImage(TicketImage &image, unsigned newTickets) {
  size_t count = ticketCount(image);
  if (count + newTickets > kMaxTickets)
    return false;
  // A new image of 2376 bytes takes 95 tickets as it is, since 576 + 18 x (0 + 95 + 5) = 2376; a
  // request for 96 enlarges it. Only room is made: ticketCount is left for the caller to raise.
  size_t wanted = kRecordsOffset + kRecordSize * (count + newTickets + 5);
  if (image.size() < wanted)
    image.resize(wanted, 0);
  return true;
}

} // namespace zeblo

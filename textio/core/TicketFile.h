// The ticket file: on disk and in memory the same bytes, a 576-byte header (the counts, the
// comment, the game's file name and the signature), 18-byte ticket records and a 16-byte tail.
// The image is held in a byte vector owned by the PlayBox.
#pragma once

#include "base/FileIo.h"
#include "base/Outcome.h"
#include "engine/TicketRecords.h"
#include "gamefile/core/GameView.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeblo {

inline constexpr size_t kTicketCommentSize = 512;
inline constexpr size_t kTicketTailSize = 16;
inline constexpr size_t kNewTicketImageSize = ZEBLO_TICKETS_OFFSET + 100 * ZEBLO_TICKET_RECORD_SIZE; // 2376
inline constexpr unsigned kMaxTickets = UINT16_MAX;
// The largest ticket file: the header, 65,535 tickets and the tail. A larger file is no ticket
// file and is refused before it is read.
inline constexpr size_t kMaxTicketFileSize =
    ZEBLO_TICKETS_OFFSET + size_t(kMaxTickets) * ZEBLO_TICKET_RECORD_SIZE + kTicketTailSize;
inline constexpr char kTicketSignature[12] = "qozvexruTNB";

#pragma pack(push, 1)
struct TicketFileHeader {
  uint16_t ticketsOffset;
  uint16_t ticketCount;
  char ticketComment[kTicketCommentSize];
  char ticketGameName[33];
  char ticketSignature[12];
  uint8_t reserved[15];
};
#pragma pack(pop)
static_assert(sizeof(TicketFileHeader) == ZEBLO_TICKETS_OFFSET);
static_assert(offsetof(TicketFileHeader, ticketGameName) == 516);
static_assert(offsetof(TicketFileHeader, ticketSignature) == 549);

using TicketImage = std::vector<uint8_t>;

// A new ticket file for the game: room for 100 tickets, the game's fileName, the signature and
// the comment "Game File: " + gameFileName (the name part of the game's path) + a line feed.
TicketImage newTicketImage(const GameView &game, std::string_view gameFileName);

// Header fields of an image of at least 576 bytes.
const TicketFileHeader &ticketHeader(const TicketImage &image);
TicketFileHeader &ticketHeader(TicketImage &image);
unsigned ticketCount(const TicketImage &image);
const TicketRecord *ticketRecords(const TicketImage &image);
// The comment up to its first NUL, never beyond its 512 bytes.
std::string ticketComment(const TicketImage &image);
// Stores at most 512 bytes of text, zero-filled behind it.
void setTicketComment(TicketImage &image, std::string_view text);

// Whether bytes are a ticket file of this game. The file must hold the whole header with 576
// as its records offset, the signature, the game's fileName (case-sensitive) and ticketCount
// records; otherwise the message "Play file is invalid or is for another game.".
bool isTicketFileOf(const std::vector<uint8_t> &bytes, const GameView &game);

// Reads a ticket file of the game, refusing by its size one larger than kMaxTicketFileSize
// ("Play file is invalid or is for another game."). stamp (when given) describes what was read.
Outcome<TicketImage> openTicketFile(const std::string &path, const GameView &game,
                                    FileStamp *stamp = nullptr);
// The checks of openTicketFile on bytes already in memory.
Outcome<TicketImage> openTicketBytes(std::vector<uint8_t> bytes, const GameView &game);
// "Play file is invalid or is for another game." titled "Incorrect Play File!".
Message invalidTicketFileMessage();

// The bytes a save writes: 592 + 18 x ticketCount, zero-padded where the image is shorter.
std::vector<uint8_t> savedTicketBytes(const TicketImage &image);
FileResult writeTicketFile(const std::string &path, const TicketImage &image, FileStamp *stamp = nullptr);

// Makes room for newTickets more records plus five spare slots, zero-filled; false (nothing
// changed) when the file would hold more than 65535 tickets.
bool growTicketImage(TicketImage &image, unsigned newTickets);

} // namespace zeblo

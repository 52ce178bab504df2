/*
 * Edits the records of a ticket image in place and keeps the header's count in step with them.
 * Every edit starts from the count that countInBlock cuts down to whole records inside the image,
 * so the new header count follows what the image can hold, not what the header claimed.
 */
#include "playbox/core/TicketEdits.h"

#include <algorithm>
#include <cstring>

namespace zeblo {

namespace {

TicketRecord *records(TicketImage &image) {
  return reinterpret_cast<TicketRecord *>(image.data() + ZEBLO_TICKETS_OFFSET);
}

// Tickets that lie inside the block, whatever the header says.
unsigned countInBlock(const TicketImage &image) {
  if (image.size() < ZEBLO_TICKETS_OFFSET)
    return 0;
  size_t fits = (image.size() - ZEBLO_TICKETS_OFFSET) / ZEBLO_TICKET_RECORD_SIZE;
  return unsigned(std::min<size_t>(ticketCount(image), fits));
}

} // namespace

bool moveLastTicketTo(TicketImage &image, unsigned number) {
  unsigned count = countInBlock(image);
  if (number < 1 || number >= count)
    return false;
  TicketRecord *r = records(image);
  r[number - 1] = r[count - 1];
  std::memset(&r[count - 1], 0, sizeof(TicketRecord));
  ticketHeader(image).ticketCount = uint16_t(count - 1);
  return true;
}

bool removeTicket(TicketImage &image, unsigned number) {
  unsigned count = countInBlock(image);
  if (number < 1 || number > count)
    return false;
  TicketRecord *r = records(image);
  // With 5 tickets and number 2, records 3 to 5 move down one place; for the last ticket nothing
  // moves. Source and target overlap, which memmove allows and memcpy does not.
  std::memmove(&r[number - 1], &r[number], sizeof(TicketRecord) * (count - number));
  std::memset(&r[count - 1], 0, sizeof(TicketRecord));
  ticketHeader(image).ticketCount = uint16_t(count - 1);
  return true;
}

void clearTickets(TicketImage &image) {
  unsigned count = countInBlock(image);
  if (count > 0)
    std::memset(records(image), 0, sizeof(TicketRecord) * count);
  if (image.size() >= sizeof(TicketFileImage))
    ticketHeader(image).ticketCount = 0;
}

} // namespace zeblo

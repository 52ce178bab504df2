#include "playbox/core/TicketListText.h"

#include <algorithm>
#include <charconv>

namespace zeblo {

namespace {

// Appends v as "%3u" does: right-aligned in three columns, wider when it needs more digits.
// The list of a large ticket file holds hundreds of thousands of these, so no format string
// is parsed for each.
void appendColumn(std::string &text, unsigned v) {
  char digits[16];
  const char *end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  const size_t length = size_t(end - digits);
  if (length < 3)
    text.append(3 - length, ' ');
  text.append(digits, length);
}

} // namespace

TicketListText buildTicketListText(const TicketImage &image, unsigned cageCount) {
  TicketListText list;
  if (image.size() < sizeof(TicketFileHeader))
    return list;
  size_t fits = (image.size() - ZEBLO_TICKETS_OFFSET) / ZEBLO_TICKET_RECORD_SIZE;
  size_t tickets = std::min<size_t>(ticketCount(image), fits);
  const TicketRecord *records = ticketRecords(image);
  list.text.reserve(tickets * (6 + 3 * ZEBLO_TICKET_PICKS));
  for (size_t t = 0; t < tickets; ++t) {
    const TicketRecord &ticket = records[t];
    list.hasNumbers = list.hasNumbers || ticket.count > 0;
    appendColumn(list.text, unsigned(t + 1));
    list.text += ')';
    size_t shown =
        std::min<size_t>(size_t(ticket.count) + (cageCount > 0 ? cageCount - 1 : 0), ZEBLO_TICKET_PICKS);
    for (size_t k = 0; k < shown; ++k) {
      if (ticket.picks[k] == ZEBLO_CAGE_SEPARATOR)
        list.text += ", ";
      else
        appendColumn(list.text, ticket.picks[k]);
    }
    list.text += '\n';
  }
  return list;
}

} // namespace zeblo

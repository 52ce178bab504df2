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

// Appends the line of ticket t (0-based) without its line feed.
void appendTicketLine(std::string &text, const TicketRecord &ticket, size_t t, unsigned cageCount) {
  appendColumn(text, unsigned(t + 1));
  text += ')';
  size_t shown =
      std::min<size_t>(size_t(ticket.count) + (cageCount > 0 ? cageCount - 1 : 0), ZEBLO_TICKET_PICKS);
  for (size_t k = 0; k < shown; ++k) {
    if (ticket.picks[k] == ZEBLO_CAGE_SEPARATOR)
      text += ", ";
    else
      appendColumn(text, ticket.picks[k]);
  }
}

} // namespace

size_t listedTicketCount(const TicketImage &image) {
  if (image.size() < sizeof(TicketFileHeader))
    return 0;
  size_t fits = (image.size() - ZEBLO_TICKETS_OFFSET) / ZEBLO_TICKET_RECORD_SIZE;
  return std::min<size_t>(ticketCount(image), fits);
}

std::string ticketListLine(const TicketImage &image, size_t index, unsigned cageCount) {
  std::string line;
  if (index < listedTicketCount(image))
    appendTicketLine(line, ticketRecords(image)[index], index, cageCount);
  return line;
}

bool ticketsHaveNumbers(const TicketImage &image) {
  const TicketRecord *records = ticketRecords(image);
  const size_t tickets = listedTicketCount(image);
  return std::any_of(records, records + tickets, [](const TicketRecord &t) { return t.count > 0; });
}

TicketListText buildTicketListText(const TicketImage &image, unsigned cageCount) {
  TicketListText list;
  const size_t tickets = listedTicketCount(image);
  if (tickets == 0)
    return list;
  const TicketRecord *records = ticketRecords(image);
  list.text.reserve(tickets * (6 + 3 * ZEBLO_TICKET_PICKS));
  for (size_t t = 0; t < tickets; ++t) {
    list.hasNumbers = list.hasNumbers || records[t].count > 0;
    appendTicketLine(list.text, records[t], t, cageCount);
    list.text += '\n';
  }
  return list;
}

} // namespace zeblo

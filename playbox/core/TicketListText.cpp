#include "playbox/core/TicketListText.h"

#include <algorithm>
#include <cstdio>

namespace zeblo {

TicketListText buildTicketListText(const TicketImage &image, unsigned cageCount) {
  TicketListText list;
  if (image.size() < sizeof(TicketFileHeader))
    return list;
  size_t fits = (image.size() - ZEBLO_TICKETS_OFFSET) / ZEBLO_TICKET_RECORD_SIZE;
  size_t tickets = std::min<size_t>(ticketCount(image), fits);
  const TicketRecord *records = ticketRecords(image);
  char field[16];
  for (size_t t = 0; t < tickets; ++t) {
    const TicketRecord &ticket = records[t];
    list.hasNumbers = list.hasNumbers || ticket.count > 0;
    std::snprintf(field, sizeof field, "%3u)", unsigned(t + 1));
    list.text += field;
    size_t shown =
        std::min<size_t>(size_t(ticket.count) + (cageCount > 0 ? cageCount - 1 : 0), ZEBLO_TICKET_PICKS);
    for (size_t k = 0; k < shown; ++k) {
      if (ticket.picks[k] == ZEBLO_CAGE_SEPARATOR) {
        list.text += ", ";
      } else {
        std::snprintf(field, sizeof field, "%3u", unsigned(ticket.picks[k]));
        list.text += field;
      }
    }
    list.text += '\n';
  }
  return list;
}

} // namespace zeblo

#include "textio/core/TicketExport.h"

namespace zeblo {

Outcome<std::string> buildTicketExportText(const TicketImage &image, const std::string &ticketListText) {
  if (image.size() < sizeof(TicketFileHeader) || ticketCount(image) == 0)
    return Outcome<std::string>::failure(
        Message{"No tickets to export.", "Information", MessageIcon::Information, MessageButtons::Ok});
  return Outcome<std::string>::success(ticketComment(image) + "\n\n" + ticketListText);
}

} // namespace zeblo

#include "textio/core/TicketExport.h"

namespace zeblo {

TicketExportText buildTicketExportText(const TicketImage &image, const std::string &ticketListText) {
  TicketExportText result;
  if (image.size() < sizeof(TicketFileHeader) || ticketCount(image) == 0) {
    result.message =
        Message{"No tickets to export.", "Information", MessageIcon::Information, MessageButtons::Ok};
    return result;
  }
  result.ok = true;
  result.text = ticketComment(image) + "\n\n" + ticketListText;
  return result;
}

} // namespace zeblo

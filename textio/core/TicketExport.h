// The ticket export text: the comment, two line feeds, then the ticket list text. No Ctrl-Z.
#pragma once

#include "shell/core/Message.h"
#include "textio/core/TicketFile.h"

#include <string>

namespace zeblo {

struct TicketExportText {
  bool ok = false;
  Message message; // "No tickets to export." when there is nothing to export
  std::string text;
};

TicketExportText buildTicketExportText(const TicketImage &image, const std::string &ticketListText);

} // namespace zeblo

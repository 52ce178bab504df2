// The ticket export text: the comment, two line feeds, then the ticket list text. No Ctrl-Z.
#pragma once

#include "base/Outcome.h"
#include "textio/core/TicketFile.h"

#include <string>

namespace zeblo {

// The text, or the message "No tickets to export." when there is nothing to export.
Outcome<std::string> buildTicketExportText(const TicketImage &image, const std::string &ticketListText);

} // namespace zeblo

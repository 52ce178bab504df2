// The ticket export text: the comment, two line feeds, then the ticket list text. No Ctrl-Z.
#pragma once

#include "base/Outcome.h"
#include "textio/core/TicketFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace zeblo {

// The text, or the message "No tickets to export." when there is nothing to export.
Outcome<std::string> buildTicketExportText(const TicketImage &image, const std::string &ticketListText);

// When text is an export of ours (its last lines are ticket list lines, each led by its
// position and ")", after a blank line or from the start), the ticket lines alone without their
// positions, one per line, as the ticket import reads them; otherwise nothing.
std::optional<std::string> ticketLinesOfExport(std::string_view text);

} // namespace zeblo

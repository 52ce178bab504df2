// The text of the PlayBox's ticket list: one line per ticket, "%3u)" with its position, each
// number as "%3u", ", " between cages, a line feed at the end.
#pragma once

#include "textio/core/TicketFile.h"

#include <string>

namespace zeblo {

struct TicketListText {
  std::string text;
  // Whether the tickets hold any numbers at all: the Winners Circle commands follow it.
  bool hasNumbers = false;
};

// Reads only records that lie inside the image and only their 17 picks bytes, whatever their
// count says.
TicketListText buildTicketListText(const TicketImage &image, unsigned cageCount);

} // namespace zeblo

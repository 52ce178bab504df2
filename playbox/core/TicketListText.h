// The text of the PlayBox's ticket list: one line per ticket, "%3u)" with its position, each
// number as "%3u", ", " between cages, a line feed at the end.
#pragma once

#include "textio/core/TicketFile.h"

#include <cstddef>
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

// How many tickets the list shows: ticketCount, but never a record beyond the image.
size_t listedTicketCount(const TicketImage &image);
// The line of ticket index (0-based, below listedTicketCount) without its line feed, made on
// demand for a list that shows the tickets a screenful at a time.
std::string ticketListLine(const TicketImage &image, size_t index, unsigned cageCount);
// Whether any listed ticket holds numbers (what buildTicketListText says in hasNumbers).
bool ticketsHaveNumbers(const TicketImage &image);

} // namespace zeblo

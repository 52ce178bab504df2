// Changes of the tickets in an open ticket file that the PlayBox makes itself: an altered
// ticket (appended by the engine) moved into the place of the one it replaces, a ticket
// removed, all tickets cleared. Freed records are always left zero-filled.
#pragma once

#include "textio/core/TicketFile.h"

namespace zeblo {

// Copies the last record over ticket `number` (1-based), zeroes the last and counts one ticket
// less. False (nothing changed) when number is not a ticket before the last.
bool moveLastTicketTo(TicketImage &image, unsigned number);
// Removes ticket `number` (1-based): the later ones move down one place and the freed record
// is zeroed. False when there is no such ticket.
bool removeTicket(TicketImage &image, unsigned number);
// Zeroes every ticket record in use and sets the count to 0.
void clearTickets(TicketImage &image);

} // namespace zeblo

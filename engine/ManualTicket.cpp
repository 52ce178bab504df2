// AppendManualTicket: turns numbers typed by the user into a ticket record behind the tickets
// in use, refusing a number repeated within a cage and a ticket the file already holds.
#include "engine/EngineServices.h"
#include "engine/TicketRules.h"

namespace zeblo::engine {
namespace {

// Fills slot from the caller's numbers; false when a number repeats within a cage.
bool fillFromNumbers(TicketRecord &slot, const TicketLayout &layout, const uint8_t *numbers, int32_t each) {
  clearSlot(slot);
  slot.count = uint8_t(each);
  const uint8_t *next = numbers + 1; // the first byte holds the caller's count
  unsigned at = 0;
  for (unsigned c = 0; c < layout.cages; ++c) {
    uint8_t *cage = slot.picks + at;
    unsigned q = layout.quantity[c];
    for (unsigned k = 0; k < q; ++k, ++next) {
      if (alreadyPlaced(cage, k, *next))
        return false;
      cage[k] = *next;
    }
    sortAscending(cage, q);
    at += q;
    if (c + 1 < layout.cages)
      slot.picks[at++] = ZEBLO_CAGE_SEPARATOR;
  }
  return true;
}

int32_t refuse(ZebloWindow owner, TicketFileImage *image, TicketRecord &slot, unsigned appended,
               const char *text, const char *title) {
  showMessageBox(owner, text, title, ZEBLO_BUTTONS_CANCEL, ZEBLO_ICON_ERROR);
  clearSlot(slot);
  image->ticketCount = uint16_t(image->ticketCount + appended);
  return 0;
}

} // namespace
} // namespace zeblo::engine

using namespace zeblo::engine;

extern "C" ZEBLO_EXPORT int32_t AppendManualTicket(ZebloWindow owner, TicketFileImage *image,
                                                   const GameHeader *gameImage, const uint8_t *numbers,
                                                   int32_t total, int32_t each, int32_t cages) {
  TicketLayout layout;
  if (!gameImage || !numbers || !roomForTickets(image, total) ||
      !planTicketLayout(*gameImage, each, cages, layout))
    return 0;
  TicketRecord *records = ticketRecords(image);
  unsigned appended = 0;
  for (; int32_t(appended) < total; ++appended) {
    unsigned index = image->ticketCount + appended;
    TicketRecord &slot = records[index];
    if (!fillFromNumbers(slot, layout, numbers, each))
      return refuse(owner, image, slot, appended, "Duplicate number found.", "Ticket Error!");
    if (findEqualTicket(records, index, slot) != index)
      return refuse(owner, image, slot, appended, "Another ticket already has these numbers.",
                    "Ticket Compare!");
  }
  image->ticketCount = uint16_t(image->ticketCount + appended);
  return 1;
}

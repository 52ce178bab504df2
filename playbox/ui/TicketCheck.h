// Check Tickets over a long range without freezing the program: a worker thread has the engine
// compare copies of the tickets a group at a time while the windows keep painting, a modal
// progress box shows how far it is and its Cancel button stops the check (the last group, once
// begun, is finished and kept). The results are the same as those of one comparison of the
// whole file.
#pragma once

#include "engine/ZebloEngine.h"
#include "textio/core/TicketFile.h"

#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace zeblo::ui {

struct TicketCheckRequest {
  const TicketImage *tickets = nullptr;
  const GameHeader *game = nullptr;
  unsigned minHits = 0, startDraw = 1, endDraw = 1;
  uint32_t mode = Plain;
};

// The results in ticket, then draw order; nothing when the user cancelled. owner owns the
// progress box; engineOwner is the window the engine is given. Memory is needed for one group
// of pairs and the hits, not for every pair of the range. Throws std::bad_alloc when even that
// is not there.
std::optional<std::vector<CompareResult>> checkTickets(QWidget *owner, ZebloWindow engineOwner,
                                                       const TicketCheckRequest &request);

// Test hook: while an instance lives, the progress box is shown at once and the check is
// cancelled after `cancelAfterGroups` groups (never when negative); groups counts them.
class TicketCheckScript {
public:
  explicit TicketCheckScript(int cancelAfterGroups = -1);
  ~TicketCheckScript();
  TicketCheckScript(const TicketCheckScript &) = delete;
  TicketCheckScript &operator=(const TicketCheckScript &) = delete;
  static TicketCheckScript *active();

  int cancelAfterGroups;
  int groups = 0;
  int progressShown = 0; // how many checks showed the progress box

private:
  TicketCheckScript *previous_;
};

} // namespace zeblo::ui

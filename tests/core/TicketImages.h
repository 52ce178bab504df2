// Ticket images for tests: a lotto-style game's ticket file holding the given records, each
// written as {count, picks...}.
#pragma once

#include "tests/engine/TestGame.h"
#include "textio/core/TicketFile.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace zeblo::testing {

inline TicketImage imageWith(std::initializer_list<std::vector<uint8_t>> tickets) {
  TestGame game = TestGame::lotto(6);
  TicketImage image = newTicketImage(GameView(game.data()), "LOTTO.ZEB");
  for (const std::vector<uint8_t> &t : tickets) {
    auto *r = reinterpret_cast<TicketRecord *>(image.data() + 576) + ticketCount(image);
    r->count = t[0];
    std::copy(t.begin() + 1, t.end(), r->picks);
    ++ticketHeader(image).ticketCount;
  }
  return image;
}

} // namespace zeblo::testing

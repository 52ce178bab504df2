// Opens a ticket file from arbitrary bytes for a game of one to three cages and, when it is
// accepted, runs what reads an open ticket file: the ticket list and export texts, the ticket
// check in every compare mode over the game's two draws, and growing and saving the image.
#include "engine/ZebloEngine.h"
#include "playbox/core/TicketListText.h"
#include "textio/core/TicketExport.h"
#include "textio/core/TicketFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A game named as the ticket file says, so that its tickets are taken for this game's.
std::vector<uint8_t> gameFor(const uint8_t *data, size_t size, unsigned cages) {
  std::vector<uint8_t> game(ZEBLO_GAME_HEADER_SIZE + 2 * ZEBLO_DRAW_RECORD_SIZE, 0);
  auto *h = reinterpret_cast<GameHeader *>(game.data());
  h->headerSize = ZEBLO_GAME_HEADER_SIZE;
  h->setCount = uint16_t(cages);
  h->drawCount = 2;
  for (unsigned c = 0; c < cages; ++c)
    h->sets[c] = SetRule{uint8_t(c + 1), uint8_t(c == 0 ? 20 : 1), 0, uint8_t(c == 0 ? 80 : 255), 1, 10};
  constexpr size_t nameAt = offsetof(zeblo::TicketFileHeader, ticketGameName);
  if (size > nameAt)
    std::memcpy(h->fileName, data + nameAt, std::min(size - nameAt, sizeof h->fileName - 1));
  auto *draws = reinterpret_cast<DrawRecord *>(game.data() + ZEBLO_GAME_HEADER_SIZE);
  for (unsigned d = 0; d < 2; ++d) {
    draws[d] = DrawRecord{uint16_t(1994 + d), 1, 1, {}};
    for (unsigned i = 0; i < ZEBLO_MAX_PICKS; ++i)
      draws[d].drawnNumbers[i] = uint8_t(1 + i * 3 + d);
  }
  return game;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  unsigned cages = 1 + unsigned(size % 3);
  std::vector<uint8_t> game = gameFor(data, size, cages);
  zeblo::GameView view(game.data());
  zeblo::Outcome<zeblo::TicketImage> opened =
      zeblo::openTicketBytes(std::vector<uint8_t>(data, data + size), view);
  if (!opened.ok())
    return 0;
  zeblo::TicketImage &tickets = *opened.value;
  zeblo::TicketListText list = zeblo::buildTicketListText(tickets, cages);
  (void)zeblo::buildTicketExportText(tickets, list.text);
  (void)zeblo::ticketComment(tickets);

  std::vector<CompareResult> results(size_t(zeblo::ticketCount(tickets)) * 2 + 1);
  for (uint32_t mode : {Plain, Alternate, Straight, AnyOrder, FrontPair, BackPair}) {
    uint32_t found =
        TicketCompare(nullptr, reinterpret_cast<const TicketFileImage *>(tickets.data()),
                      reinterpret_cast<const GameHeader *>(game.data()), results.data(), 0, 2, 1, mode);
    if (found > results.size() - 1)
      __builtin_trap(); // never more results than ticket-draw pairs
  }
  if (zeblo::growTicketImage(tickets, 5))
    (void)zeblo::savedTicketBytes(tickets);
  return 0; // libFuzzer reserves every other value
}

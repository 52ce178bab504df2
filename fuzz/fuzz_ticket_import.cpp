// Feeds arbitrary text to the ticket import for games of one to three cages, then builds the
// ticket list and export texts of whatever it accepted.
#include "playbox/core/TicketListText.h"
#include "textio/core/TicketExport.h"
#include "textio/core/TicketImport.h"

#include <cstring>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1)
    return 0;
  unsigned cages = 1 + data[0] % 3;
  std::vector<uint8_t> game(ZEBLO_GAME_HEADER_SIZE, 0);
  auto *h = reinterpret_cast<GameHeader *>(game.data());
  h->headerSize = ZEBLO_GAME_HEADER_SIZE;
  h->setCount = uint16_t(cages);
  for (unsigned c = 0; c < cages; ++c)
    h->sets[c] = SetRule{uint8_t(c + 1), uint8_t(c == 0 ? 20 : 1), 0, uint8_t(c == 0 ? 80 : 255), 3, 10};
  std::memcpy(h->fileName, "FUZZ.ZEB", 9);
  std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
  zeblo::Outcome<zeblo::TicketImage> r =
      zeblo::importTicketText(text, zeblo::GameView(game.data()), "FUZZ.ZEB");
  if (r.ok()) {
    zeblo::TicketListText list = zeblo::buildTicketListText(*r.value, cages);
    zeblo::buildTicketExportText(*r.value, list.text);
  }
  return 0;
}

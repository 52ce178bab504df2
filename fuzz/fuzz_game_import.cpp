// Feeds arbitrary bytes to the game text import and, when it accepts them, exports the game.
#include "textio/core/GameTextExport.h"
#include "textio/core/GameTextImport.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string_view text(reinterpret_cast<const char *>(data), size);
  zeblo::Outcome<zeblo::GameImage> result = zeblo::importGameText(text, "fuzz.asc");
  if (result.ok())
    (void)zeblo::buildGameTextExport(result.value->view());
  return 0;
}

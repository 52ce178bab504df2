// Reads arbitrary bytes as the help library and, when it is accepted, turns every panel into
// the help window's HTML and lists what the reader could not show as written.
#include "platform/HelpLibrary.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  zeblo::platform::HelpLibrary library;
  if (!library.parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
    return 0;
  for (const auto &[number, panel] : library.panels())
    (void)zeblo::platform::HelpLibrary::toHtml(panel);
  (void)library.problems();
  return 0;
}

// The library's side of the services the host installs: message boxes, the progress callback
// of a long comparison and the clock that seeds the random tickets.
#pragma once

#include "engine/ZebloEngine.h"

namespace zeblo::engine {

int32_t showMessageBox(ZebloWindow owner, const char *text, const char *title, ZebloButtons buttons,
                       ZebloIcon icon);

// The comparison's progress callback installed on the calling thread, if any.
struct CompareProgress {
  ZebloCompareProgressFn fn = nullptr;
  void *context = nullptr;
};
CompareProgress compareProgress();
uint32_t currentMilliseconds();

} // namespace zeblo::engine

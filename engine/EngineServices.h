// The library's side of the services the host installs: message boxes, the busy hook of a
// long comparison and the clock that seeds the random tickets.
#pragma once

#include "engine/ZebloEngine.h"

namespace zeblo::engine {

int32_t showMessageBox(ZebloWindow owner, const char *text, const char *title, ZebloButtons buttons,
                       ZebloIcon icon);
bool busyHookInstalled();
void reportBusy(ZebloWindow owner, ZebloBusyEvent event);
uint32_t currentMilliseconds();

} // namespace zeblo::engine

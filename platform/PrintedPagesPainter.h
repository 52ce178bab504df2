// Paints a report on the pages of a printer or a PDF writer: on every page a header (the game
// file, what is printed, the date) above a rule, the report's lines in a fixed-width font, and
// the page number below. The print preview, printing and PDF files all go through here.
#pragma once

#include "textio/core/PrintedPages.h"

class QPagedPaintDevice;

namespace zeblo::platform {

// The body's font is 10 points, made smaller (down to 7) until the widest line fits the page;
// what is still wider wraps. The device's page size and margins are used as they are set.
// False when the device cannot be painted on.
bool paintReport(const PrintedReport &report, QPagedPaintDevice &device);

} // namespace zeblo::platform

// A report written as a PDF file, with the pages the print preview shows. Its callers need no
// Qt: the zeblo tool writes its PDF files through here.
#pragma once

#include "base/Outcome.h"
#include "textio/core/PrintedPages.h"

#include <string>

namespace zeblo::platform {

// The report's pages as the bytes of a PDF file, on the paper of the user's locale (Letter where
// the measures are US ones, else A4) with margins of 15 mm. Where no GUI application runs (the
// zeblo tool) one is made on Qt's offscreen platform for the time of the call, so that no display
// is needed.
Outcome<std::string> reportPdf(const PrintedReport &report);

} // namespace zeblo::platform

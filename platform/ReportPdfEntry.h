// The entry point of libzeblo-pdf.so, the PDF writer the zeblo tool loads when it needs it.
#pragma once

#include "base/Message.h"
#include "textio/core/PrintedPages.h"

#include <string>

namespace zeblo::platform {

// The module's file name and its one entry: the report's PDF bytes in pdf, or false and why not.
inline constexpr const char *kReportPdfModule = "libzeblo-pdf.so";
inline constexpr const char *kReportPdfEntry = "zebloReportPdf";
using ReportPdfEntry = bool (*)(const PrintedReport &report, std::string &pdf, Message &failure);

} // namespace zeblo::platform

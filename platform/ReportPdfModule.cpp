// libzeblo-pdf.so: the PDF writer as a module that the zeblo tool loads only when a PDF is asked
// for, so that its other commands start without loading Qt. Built with the tool from the same
// sources, it shares the tool's C++ types; the entry point has a C name to be found by dlsym.
#include "platform/ReportPdf.h"

#include "platform/ReportPdfEntry.h"

extern "C" __attribute__((visibility("default"))) bool
zebloReportPdf(const zeblo::PrintedReport &report, std::string &pdf, zeblo::Message &failure) {
  zeblo::Outcome<std::string> written = zeblo::platform::reportPdf(report);
  if (!written.ok()) {
    failure = written.message.value_or(zeblo::Message{"The PDF file could not be made.", "Export PDF"});
    return false;
  }
  pdf = std::move(*written.value);
  return true;
}

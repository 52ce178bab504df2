#include "cli/PdfOutput.h"

#include "cli/CliSupport.h"

#include "base/FileNames.h"
#include "editing/core/Calendar.h"
#include "platform/ReportPdfEntry.h"

#include <ctime>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace zeblo::cli {

namespace {

CalendarDate today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return CalendarDate{unsigned(local.tm_year + 1900), unsigned(local.tm_mon + 1), unsigned(local.tm_mday)};
}

// The PDF writer, loaded only now: next to the tool (a build), else in the installed private
// library folder. Nothing and the reason when it cannot be loaded.
platform::ReportPdfEntry loadPdfWriter(std::string &error) {
  std::error_code failed;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
  const std::filesystem::path folder = program.parent_path();
  for (const std::filesystem::path &candidate :
       {folder / platform::kReportPdfModule,
        folder / ".." / ZEBLO_LIBRARY_DIR / platform::kReportPdfModule}) {
    if (!std::filesystem::exists(candidate, failed))
      continue;
    // Kept loaded until the tool ends: Qt does not unload.
    void *module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      error = dlerror();
      return nullptr;
    }
    if (void *entry = dlsym(module, platform::kReportPdfEntry))
      return reinterpret_cast<platform::ReportPdfEntry>(entry);
    error = dlerror();
    return nullptr;
  }
  error = std::string(platform::kReportPdfModule) + " is not installed";
  return nullptr;
}

} // namespace

PrintHeader printHeader(const std::string &gamePath, const std::string &title) {
  return PrintHeader{fileNameOf(gamePath), title, dateText(today())};
}

int writePdfOutput(const std::string &path, const PrintHeader &header, std::string_view text) {
  std::string error;
  const platform::ReportPdfEntry writePdf = loadPdfWriter(error);
  if (writePdf == nullptr)
    return refuse(Message{"The PDF writer cannot be loaded: " + error, "Export PDF"});
  std::string pdf;
  Message failure;
  if (!writePdf(PrintedReport{header, reportLines(text)}, pdf, failure))
    return refuse(failure);
  return writeOutput(path, pdf);
}

} // namespace zeblo::cli

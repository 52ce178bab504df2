#include "textio/core/WinnersReport.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace zeblo {
namespace {

__attribute__((format(printf, 2, 3))) void append(std::string &text, const char *format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (n > 0)
    text.append(line, std::min<size_t>(size_t(n), sizeof line - 1));
}

std::string namePart(const std::string &path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

WinnersReport buildWinnersReport(const WinnersReportInput &input) {
  WinnersReport report;
  if (input.results.empty()) {
    report.message =
        Message{"No results to save.", "Information", MessageIcon::Information, MessageButtons::Ok};
    return report;
  }
  std::string &text = report.text;
  append(text, "  Game File Name: %s     Ticket File Name: %s\n\r\n\r", input.gameFileName.c_str(),
         namePart(input.ticketFilePath).c_str());
  append(text, "  Start Draw = %u, End Draw = %u, Total Tickets = %u\n\r\n\r", input.startDraw, input.endDraw,
         input.ticketCount);
  append(text, "  Minimum Hits = %u, Total Wins = %u\n\r\n\r", input.minimumHits,
         unsigned(input.results.size()));
  append(text, "  Ticket#  Draw#  Hits     Ticket#  Draw#  Hits\n\r");
  for (size_t k = 0; k < input.results.size(); k += 2) {
    const CompareResult &left = input.results[k];
    append(text, "   %4u    %4u   %3u", left.ticketNumber, left.drawNumber, left.hits);
    if (k + 1 < input.results.size()) {
      const CompareResult &right = input.results[k + 1];
      append(text, "       %4u    %4u   %3u\n\r", right.ticketNumber, right.drawNumber, right.hits);
    }
  }
  report.ok = true;
  return report;
}

} // namespace zeblo

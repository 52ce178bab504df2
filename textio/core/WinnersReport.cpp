/*
 * Lays out the ticket check's results as text: three summary lines, a heading, then two results
 * per row, read across before down.
 */
#include "textio/core/WinnersReport.h"

#include "base/FileNames.h"
#include "base/FormattedText.h"

namespace zeblo {

Outcome<std::string> buildWinnersReport(const WinnersReportInput &input) {
  if (input.results.empty())
    return Outcome<std::string>::failure(
        Message{"No results to save.", "Information", MessageIcon::Information, MessageButtons::Ok});
  std::string text;
  appendFormatted(text, "  Game File Name: %s     Ticket File Name: %s\n\r\n\r", input.gameFileName.c_str(),
                  fileNameOf(input.ticketFilePath).c_str());
  appendFormatted(text, "  Start Draw = %u, End Draw = %u, Total Tickets = %u\n\r\n\r", input.startDraw,
                  input.endDraw, input.ticketCount);
  // Total Wins is the number of results, not the sum of their hits. The cast is needed because %u
  // takes an unsigned, not a size_t.
  appendFormatted(text, "  Minimum Hits = %u, Total Wins = %u\n\r\n\r", input.minimumHits,
                  unsigned(input.results.size()));
  appendFormatted(text, "  Ticket#  Draw#  Hits     Ticket#  Draw#  Hits\n\r");
  for (size_t k = 0; k < input.results.size(); k += 2) {
    const CompareResult &left = input.results[k];
    appendFormatted(text, "   %4u    %4u   %3u", left.ticketNumber, left.drawNumber, left.hits);
    // Keeps an odd number of results from being read past the end: with 5 results, k = 4 fills
    // only the left half.
    if (k + 1 < input.results.size()) {
      const CompareResult &right = input.results[k + 1];
      appendFormatted(text, "       %4u    %4u   %3u\n\r", right.ticketNumber, right.drawNumber, right.hits);
    }
  }
  return Outcome<std::string>::success(std::move(text));
}

} // namespace zeblo

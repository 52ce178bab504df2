// The winners report: the results of the last ticket check as a two-column text whose lines end
// with a line feed followed by a carriage return.
#pragma once

#include "base/Outcome.h"
#include "engine/TicketRecords.h"

#include <string>
#include <vector>

namespace zeblo {

struct WinnersReportInput {
  std::string gameFileName;   // the game's fileName
  std::string ticketFilePath; // its name part (behind the last "/") is shown
  unsigned startDraw = 0, endDraw = 0, ticketCount = 0, minimumHits = 0;
  std::vector<CompareResult> results;
};

// The report text, or the message "No results to save." when there are no results.
Outcome<std::string> buildWinnersReport(const WinnersReportInput &input);

} // namespace zeblo

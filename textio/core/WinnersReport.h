// The winners report: the results of the last ticket check as a two-column text whose lines end
// with a line feed followed by a carriage return.
#pragma once

#include "engine/ZebloEngine.h"
#include "shell/core/Message.h"

#include <string>
#include <vector>

namespace zeblo {

struct WinnersReportInput {
  std::string gameFileName;   // the game's fileName
  std::string ticketFilePath; // its name part (behind the last "/") is shown
  unsigned startDraw = 0, endDraw = 0, ticketCount = 0, minimumHits = 0;
  std::vector<CompareResult> results;
};

struct WinnersReport {
  bool ok = false;
  Message message; // "No results to save." when there are none
  std::string text;
};

WinnersReport buildWinnersReport(const WinnersReportInput &input);

} // namespace zeblo

/*
 * Builds the report as one string and returns it beside a suggested path. The heading lines come
 * first, then the entries in the order of results, with even indexes in the left column and odd
 * ones in the right.
 */
#include "statistics/core/CombinationReport.h"

#include "base/FileNames.h"
#include "base/FormattedText.h"

#include <cstring>

namespace zeblo {

namespace {

// A right entry brings the column separator and the line end; a left one has neither, so the next
// entry continues its line. A pair fills the place of the third number with spaces, which keeps
// total and last aligned with those of the triples.
void appendEntry(std::string &text, const Combination &c, bool right) {
  const unsigned first = c.first, second = c.second, third = c.third, total = c.total, last = c.last;
  if (c.size == 3)
    appendFormatted(text, right ? "   |  %3u  %3u  %3u  %3u   %3u\n\r" : "  %3u  %3u  %3u  %3u   %3u", first,
                    second, third, total, last);
  else
    appendFormatted(text, right ? "   |  %3u  %3u       %3u   %3u\n\r" : "  %3u  %3u       %3u   %3u", first,
                    second, total, last);
}

} // namespace

Outcome<SuggestedFile> buildCombinationReport(const GameView &game, const std::string &gamePath,
                                              const DrawRange &range, unsigned minHits,
                                              const std::vector<Combination> &results) {
  if (results.empty())
    return Outcome<SuggestedFile>::failure(
        {"No combinations where found.", "Combinations", MessageIcon::Information, MessageButtons::Ok});
  SuggestedFile report{reportPath(gamePath, "EXP"), {}};
  const char *nameField = game.header().fileName;
  // strnlen stops at the size of the field, which may be full and have no terminating zero.
  const std::string fileName(nameField, strnlen(nameField, sizeof game.header().fileName));
  std::string &text = report.text;
  appendFormatted(text, "  Game File Name: %s\n\r\n\r", fileName.c_str());
  appendFormatted(text, "  Start Draw = %u,   End Draw = %u,  Total Draws = %u\n\r\n\r",
                  unsigned(range.startDraw()), unsigned(range.endDraw), unsigned(range.drawsToUse));
  appendFormatted(text, "  Minimum Hits = %u,   Total Combinations Found = %u\n\r\n\r", minHits,
                  unsigned(results.size()));
  text += "  1st# 2nd# 3rd# Total Last  |  1st# 2nd# 3rd# Total Last\n\r";
  for (size_t i = 0; i < results.size(); ++i)
    appendEntry(text, results[i], i % 2 == 1);
  return Outcome<SuggestedFile>::success(std::move(report));
}

} // namespace zeblo

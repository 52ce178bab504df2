#include "statistics/core/HotColdReport.h"

#include "base/FileNames.h"
#include "base/FormattedText.h"

#include <cstring>

namespace zeblo {

namespace {

// What the range's last draw hit: its numbers of the set and the ranks they had before it.
struct EndDrawMarks {
  bool number[256] = {};
  bool hotRank[kRankEntries + 1] = {};
  bool coldRank[kRankEntries + 1] = {};
};

EndDrawMarks endDrawMarks(const GameView &game, const DrawRange &range, unsigned s,
                          const RankPositions &positions) {
  EndDrawMarks marks;
  if (range.endDraw == 0 || range.endDraw > game.drawCount())
    return marks;
  const SetPositions pos = rankedPositions(game, s);
  const DrawRecord &end = game.draw(range.endDraw - 1);
  // The record describing draw endDraw exists only when a draw precedes it.
  const bool ranked =
      range.endDraw >= 2 && positions.allocated() && positions.drawCount() == game.drawCount();
  for (unsigned p = pos.first; p < pos.first + pos.count; ++p) {
    marks.number[end.drawnNumbers[p]] = true;
    if (ranked) {
      marks.hotRank[positions.hotRank(range.endDraw - 2, p)] = true;
      marks.coldRank[positions.coldRank(range.endDraw - 2, p)] = true;
    }
  }
  marks.hotRank[0] = marks.coldRank[0] = false; // rank 0: nothing recorded
  return marks;
}

char mark(bool on, char c) { return on ? c : ' '; }

} // namespace

Outcome<SuggestedFile> buildHotColdReportText(const GameView &game, const std::string &gamePath,
                                              const DrawRange &range, unsigned s, const HotTable &hot,
                                              const ColdTable &cold, const RankPositions &positions) {
  if (s >= game.setCount())
    return Outcome<SuggestedFile>::silentFailure(); // no such set: nothing to write
  SuggestedFile report{reportPath(gamePath, "LST"), {}};
  const SetRule &set = game.set(s + 1);
  const unsigned count = setNumberCount(set);
  const EndDrawMarks marks = endDrawMarks(game, range, s, positions);
  const GameHeader &header = game.header();
  const std::string comment(header.comment, strnlen(header.comment, sizeof header.comment));

  std::string &text = report.text;
  appendFormatted(text, "  Game File Name: %s\n\r", fileNameOf(gamePath).c_str());
  appendFormatted(text, "  %s\n\r", comment.c_str());
  appendFormatted(text, "  Set Number = %u, Cage Number = %u\n\r", s + 1, unsigned(set.cage));
  appendFormatted(text, "  Start Draw = %u,   End Draw = %u,  Total Draws = %u\n\r\n\r",
                  unsigned(range.startDraw()), unsigned(range.endDraw), unsigned(range.drawsToUse));
  text += "     Hot        Draw     |   Cold      Draw | Draw      Statistics\n\r";
  text += "  Pos  Total  Num  Total | Pos  Total  Num  | Num   Total  Avg  Max  Last\n\r";

  for (unsigned r = 1; r <= count; ++r) {
    const unsigned n = set.low + r - 1;
    const HotEntry &hotAt = hot.entries[r - 1];
    const ColdEntry &coldAt = cold.entries[r - 1];
    const HotEntry *hotOfN = nullptr;
    const ColdEntry *coldOfN = nullptr;
    for (unsigned i = 0; i < count && !hotOfN; ++i)
      if (hot.entries[i].number == n)
        hotOfN = &hot.entries[i];
    for (unsigned i = 0; i < count && !coldOfN; ++i)
      if (cold.entries[i].number == n)
        coldOfN = &cold.entries[i];
    const ColdEntry none{};
    if (!coldOfN)
      coldOfN = &none;
    appendFormatted(
        text, "   %2u %c %3u    %2u %c %3u  |  %2u %c %3u    %2u %c|  %2u %c  %3u   %2u    %2u   %2u\n\r", r,
        mark(marks.hotRank[r], 'h'), unsigned(hotAt.rankHits), unsigned(hotAt.number),
        mark(marks.number[hotAt.number], 'd'), unsigned(hotAt.hits), r, mark(marks.coldRank[r], 'c'),
        unsigned(coldAt.rankHits), unsigned(coldAt.number), mark(marks.number[coldAt.number], 'd'), n,
        mark(marks.number[n & 0xFF], 'd'), unsigned(hotOfN ? hotOfN->hits : 0), unsigned(coldOfN->averageGap),
        unsigned(coldOfN->maxGap), unsigned(coldOfN->lastGap));
  }
  return Outcome<SuggestedFile>::success(std::move(report));
}

Outcome<SuggestedFile> buildHotColdReport(const GameView &game, const std::string &gamePath,
                                          const DrawRange &range, unsigned s, HotTable &hot, ColdTable &cold,
                                          RankPositions &positions) {
  hot.mark();
  cold.mark();
  rankHot(game, range.startDraw(), range.endDraw, hot, s);
  rankCold(game, range.startDraw(), range.endDraw, cold, s);
  const Outcome<Done> built = buildPositions(game, range, positions);
  if (!built.ok())
    return Outcome<SuggestedFile>::failure(*built.message);
  countRankHits(game, range, s, positions, hot, cold);
  return buildHotColdReportText(game, gamePath, range, s, hot, cold, positions);
}

} // namespace zeblo

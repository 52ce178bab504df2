/*
 * Turns one set's hot and cold tables into rows and then into a fixed-width text.
 * buildHotColdReport has the tables, positions and rank hits computed first and passes them to
 * buildHotColdReportText, which writes a heading and one line per row from hotColdRows. The rows
 * get their marks from endDrawMarks, which reads the range's last draw once into lookup tables.
 * The text and row functions only read the tables, so whoever calls them directly must have ranked
 * the tables and counted the rank hits for the same set and range.
 */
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

// Collects the marks in one pass, so that each row needs only lookups. An end draw of 0 or past
// the game's last draw leaves every mark off.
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
    // Record j - 1 describes draw j + 1, so the ranks for draw endDraw are in record endDraw - 2.
    // For endDraw 10 that is record 8: the ranks over the draws up to 9 that the numbers of draw
    // 10 had.
    if (ranked) {
      marks.hotRank[positions.hotRank(range.endDraw - 2, p)] = true;
      marks.coldRank[positions.coldRank(range.endDraw - 2, p)] = true;
    }
  }
  // Ranks of 0 were set like the others in the loop; a range of one draw, for example, has no
  // ranking before its end draw.
  marks.hotRank[0] = marks.coldRank[0] = false; // rank 0: nothing recorded
  return marks;
}

char mark(bool on, char c) { return on ? c : ' '; }

} // namespace

std::vector<HotColdRow> hotColdRows(const GameView &game, const DrawRange &range, unsigned s,
                                    const HotTable &hot, const ColdTable &cold,
                                    const RankPositions &positions) {
  std::vector<HotColdRow> rows;
  if (s >= game.setCount())
    return rows;
  // s counts from 0, but game.set counts from 1.
  const SetRule &set = game.set(s + 1);
  const unsigned count = setNumberCount(set);
  const EndDrawMarks marks = endDrawMarks(game, range, s, positions);
  for (unsigned r = 1; r <= count; ++r) {
    HotColdRow row;
    row.rank = r;
    row.number = set.low + r - 1;
    row.hot = hot.entries[r - 1];
    row.cold = cold.entries[r - 1];
    // The rank marks go by the row's place, the number marks by the number now standing there. The
    // two can differ because the ranks date from before the last draw, while the tables include
    // it.
    row.hotRankHit = marks.hotRank[r];
    row.hotNumberHit = marks.number[row.hot.number];
    row.coldRankHit = marks.coldRank[r];
    row.coldNumberHit = marks.number[row.cold.number];
    row.numberHit = marks.number[row.number & 0xFF];
    // The tables are ordered by rank, so the row's own number has to be searched for. If a table
    // does not hold it, its figures stay 0.
    for (unsigned i = 0; i < count; ++i)
      if (hot.entries[i].number == row.number) {
        row.hits = hot.entries[i].hits;
        break;
      }
    for (unsigned i = 0; i < count; ++i)
      if (cold.entries[i].number == row.number) {
        row.averageGap = cold.entries[i].averageGap;
        row.maxGap = cold.entries[i].maxGap;
        row.lastGap = cold.entries[i].lastGap;
        break;
      }
    rows.push_back(row);
  }
  return rows;
}

Outcome<SuggestedFile> buildHotColdReportText(const GameView &game, const std::string &gamePath,
                                              const DrawRange &range, unsigned s, const HotTable &hot,
                                              const ColdTable &cold, const RankPositions &positions) {
  if (s >= game.setCount())
    return Outcome<SuggestedFile>::silentFailure(); // no such set: nothing to write
  SuggestedFile report{reportPath(gamePath, "LST"), {}};
  const SetRule &set = game.set(s + 1);
  const GameHeader &header = game.header();
  // The length is bounded by the field's size, so a comment that fills the field without a
  // terminating zero is not read past its end.
  const std::string comment(header.comment, strnlen(header.comment, sizeof header.comment));

  std::string &text = report.text;
  appendFormatted(text, "  Game File Name: %s\n\r", fileNameOf(gamePath).c_str());
  appendFormatted(text, "  %s\n\r", comment.c_str());
  appendFormatted(text, "  Set Number = %u, Cage Number = %u\n\r", s + 1, unsigned(set.cage));
  appendFormatted(text, "  Start Draw = %u,   End Draw = %u,  Total Draws = %u\n\r\n\r",
                  unsigned(range.startDraw()), unsigned(range.endDraw), unsigned(range.drawsToUse));
  text += "     Hot        Draw     |   Cold      Draw | Draw      Statistics\n\r";
  text += "  Pos  Total  Num  Total | Pos  Total  Num  | Num   Total  Avg  Max  Last\n\r";

  for (const HotColdRow &row : hotColdRows(game, range, s, hot, cold, positions))
    appendFormatted(
        text, "   %2u %c %3u    %2u %c %3u  |  %2u %c %3u    %2u %c|  %2u %c  %3u   %2u    %2u   %2u\n\r",
        row.rank, mark(row.hotRankHit, 'h'), unsigned(row.hot.rankHits), unsigned(row.hot.number),
        mark(row.hotNumberHit, 'd'), unsigned(row.hot.hits), row.rank, mark(row.coldRankHit, 'c'),
        unsigned(row.cold.rankHits), unsigned(row.cold.number), mark(row.coldNumberHit, 'd'), row.number,
        mark(row.numberHit, 'd'), unsigned(row.hits), unsigned(row.averageGap), unsigned(row.maxGap),
        unsigned(row.lastGap));
  return Outcome<SuggestedFile>::success(std::move(report));
}

Outcome<SuggestedFile> buildHotColdReport(const GameView &game, const std::string &gamePath,
                                          const DrawRange &range, unsigned s, HotTable &hot, ColdTable &cold,
                                          RankPositions &positions) {
  const Outcome<Done> built = rankWithPositions(game, range, s, hot, cold, positions);
  // The tables are ranked even when the position block could not be allocated, but no text is
  // written then and the message is passed on.
  if (!built.ok())
    return Outcome<SuggestedFile>::failure(*built.message);
  return buildHotColdReportText(game, gamePath, range, s, hot, cold, positions);
}

} // namespace zeblo

// The wins of a ticket set per tier, the figures of many such sets compared with one, and the
// plainly worded verdict: where a result stands among the results of random ticket sets.
#pragma once

#include "gamefile/core/PrizeTable.h"
#include "playbox/core/HitOdds.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zeblo {

// The ticket comparison of the engine, passed in by the caller that links it: TicketCompare
// without its owner window.
using TicketComparison =
    std::function<uint32_t(const TicketFileImage *image, const GameHeader *game, CompareResult *results,
                           uint32_t minimumHits, uint32_t endDraw, uint32_t startDraw, uint32_t mode)>;

// Called after each random ticket set with the sets done and the sets in all; false cancels.
using BackTestProgress = std::function<bool(unsigned done, unsigned total)>;

// What a result is measured by: the tiers (hits 0 .. maxHits, bonus hits 0 .. maxBonus), the
// hits that make a win, and the prizes when there is a table.
struct TallyRules {
  HitScoring scoring;
  CompareMode mode = Plain;
  unsigned maxHits = 0, maxBonus = 0;
  unsigned minimumHits = 3;
  const PrizeTable *prizes = nullptr;

  unsigned tiers() const { return (maxHits + 1) * (maxBonus + 1); }
  // The hits the Winners Circle would show for a tier: with "Alternate" the bonus hits count.
  unsigned shownHits(unsigned hits, unsigned bonus) const { return hits + (mode == Alternate ? bonus : 0); }
  bool isWin(unsigned hits, unsigned bonus) const { return shownHits(hits, bonus) >= minimumHits; }
};

// Ticket-draw pairs per tier.
struct Tally {
  std::vector<uint64_t> pairs;
  uint64_t wins = 0;
  double moneyOut = 0.0;
};

// Compares the tickets of image with draws start..end (as rules.scoring says) and counts the
// pairs of every tier. results is scratch room for tickets x draws records.
Tally tallyTickets(const TicketComparison &compare, const std::vector<uint8_t> &image, const GameView &game,
                   unsigned start, unsigned end, const TallyRules &rules,
                   std::vector<CompareResult> &results);
// Adds the other's counts.
void addTally(Tally &sum, const Tally &other);
Tally emptyTally(const TallyRules &rules);

// One figure of the tickets beside chance: what they had, what chance gives on average, the
// share of random sets below it (ties counting half), in percent, and the band that holds 95% of
// the random sets.
struct ChanceFigure {
  double observed = 0, expected = 0, percentile = 0, bandLow = 0, bandHigh = 0;
  double below = 0, above = 0; // shares of random sets strictly below and above, in percent
};
ChanceFigure chanceFigure(double observed, double expected, std::vector<double> randomResults);

struct TierFigures {
  unsigned hits = 0, bonusHits = 0;
  double probability = 0; // of one ticket against one draw, averaged over the tickets
  double prize = 0;
  ChanceFigure figure;
};

struct MoneyFigures {
  double in = 0, out = 0, net = 0;
  ChanceFigure outFigure;
};

struct BackTestResult {
  unsigned tickets = 0, draws = 0, randomSets = 0;
  uint64_t pairs = 0;
  unsigned minimumHits = 0;
  std::vector<TierFigures> tiers;
  ChanceFigure wins;
  std::optional<MoneyFigures> money; // with a prize table
  std::string verdict;
};

// "within what chance gives", "better than 97% of random ticket sets: look at how many ways were
// tried before this one" or "worse than 97% of random ticket sets: chance gives such runs too".
std::string verdictText(const ChanceFigure &figure);

// The figures of the observed tally beside the random ones; expected holds per tier the pairs
// chance gives on average and probability the chance of one pair.
BackTestResult summarize(const TallyRules &rules, const Tally &observed, const std::vector<Tally> &random,
                         const std::vector<double> &expected, const std::vector<double> &probability);

} // namespace zeblo

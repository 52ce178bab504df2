/*
 * Sorts the hits of tickets against draws into tiers and measures the outcome against random
 * ticket sets. tallyTickets runs the comparison and fills a Tally, addTally joins tallies, and
 * summarize sets the observed tally beside the random ones through chanceFigure and words the
 * verdict. Tallies, expected counts and probabilities share one index, hits x (maxBonus + 1) +
 * bonus, so they must all come from the same rules.
 */
#include "playbox/core/TierTally.h"

#include <algorithm>
#include <cmath>

namespace zeblo {

namespace {

unsigned compareInto(const TicketComparison &compare, const std::vector<uint8_t> &image, const GameView &game,
                     unsigned start, unsigned end, CompareMode mode, CompareResult *results) {
  // The comparison takes the end of the draw range before its start.
  return compare(reinterpret_cast<const TicketFileImage *>(image.data()), &game.header(), results, 0, end,
                 start, mode);
}

// The figure of every random set for one tier (or the wins, or the money).
template <class Read> std::vector<double> column(const std::vector<Tally> &random, Read read) {
  std::vector<double> values;
  values.reserve(random.size());
  for (const Tally &tally : random)
    values.push_back(read(tally));
  return values;
}

// Rounds down, so 99.7 reads 99% and a share short of 100 is not shown as 100%.
std::string percentText(double share) { return std::to_string(int(std::floor(share))) + "%"; }

} // namespace

Tally emptyTally(const TallyRules &rules) { return Tally{std::vector<uint64_t>(rules.tiers(), 0), 0, 0.0}; }

Tally tallyTickets(const TicketComparison &compare, const std::vector<uint8_t> &image, const GameView &game,
                   unsigned start, unsigned end, const TallyRules &rules,
                   std::vector<CompareResult> &results) {
  Tally tally = emptyTally(rules);
  size_t tickets = reinterpret_cast<const TicketFileImage *>(image.data())->ticketCount;
  // Both ends of the range count, so end must not be below start: 10 tickets against draws 1 to
  // 100 make 1000 pairs.
  size_t pairs = tickets * (end - start + 1);
  // With a bonus mode the buffer holds two runs back to back, the second starting at offset pairs.
  // Entry i and entry pairs + i must mean the same ticket and draw for the subtraction below to
  // hold.
  results.resize(pairs * (rules.scoring.bonusMode ? 2 : 1));
  unsigned found = compareInto(compare, image, game, start, end, rules.scoring.hitsMode, results.data());
  if (rules.scoring.bonusMode)
    compareInto(compare, image, game, start, end, *rules.scoring.bonusMode, results.data() + pairs);
  for (size_t i = 0; i < found; ++i) {
    unsigned hits = std::min(results[i].hits, rules.maxHits);
    unsigned withBonus = rules.scoring.bonusMode ? results[pairs + i].hits : hits;
    // 3 hits in the first run and 4 in the second make a bonus of 1; with maxBonus 1 that is tier
    // 3 x 2 + 1 = 7. A second figure below the first counts as no bonus instead of wrapping
    // around.
    unsigned bonus = std::min(withBonus > hits ? withBonus - hits : 0u, rules.maxBonus);
    ++tally.pairs[hits * (rules.maxBonus + 1) + bonus];
  }
  for (unsigned h = 0; h <= rules.maxHits; ++h)
    for (unsigned b = 0; b <= rules.maxBonus; ++b) {
      uint64_t n = tally.pairs[h * (rules.maxBonus + 1) + b];
      if (rules.isWin(h, b))
        tally.wins += n;
      if (rules.prizes)
        tally.moneyOut += double(n) * rules.prizes->prizeOf(h, b);
    }
  return tally;
}

// The sum should start from emptyTally of the same rules: tiers it has no place for are dropped,
// while wins and money are still added in full.
void addTally(Tally &sum, const Tally &other) {
  for (size_t i = 0; i < sum.pairs.size() && i < other.pairs.size(); ++i)
    sum.pairs[i] += other.pairs[i];
  sum.wins += other.wins;
  sum.moneyOut += other.moneyOut;
}

ChanceFigure chanceFigure(double observed, double expected, std::vector<double> randomResults) {
  ChanceFigure figure;
  figure.observed = observed;
  figure.expected = expected;
  // Without random sets there is nothing to rank against, and the other figures keep their
  // defaults.
  if (randomResults.empty())
    return figure;
  std::sort(randomResults.begin(), randomResults.end());
  const double n = double(randomResults.size());
  auto first = std::lower_bound(randomResults.begin(), randomResults.end(), observed);
  auto last = std::upper_bound(randomResults.begin(), randomResults.end(), observed);
  double below = double(first - randomResults.begin()), equal = double(last - first);
  figure.below = 100.0 * below / n;
  figure.above = 100.0 * (n - below - equal) / n;
  // Ties count half. For random results 0, 1, 1, 3 and an observed 1, one lies below and two are
  // equal, so below and above are both 25 and the percentile is 50.
  figure.percentile = 100.0 * (below + equal / 2.0) / n;
  // The 2.5% and 97.5% places: at least 95% of the random sets lie within the band.
  const size_t top = randomResults.size() - 1;
  // Rounding outward keeps the band wide: 100 sets give places 2 and 97 (0-based), which span 96
  // results, and 20 sets give the smallest and the largest.
  figure.bandLow = randomResults[size_t(std::floor(0.025 * double(top)))];
  figure.bandHigh = randomResults[size_t(std::ceil(0.975 * double(top)))];
  return figure;
}

std::string verdictText(const ChanceFigure &figure) {
  // A result equal to an edge of the band still counts as chance.
  if (figure.observed > figure.bandHigh)
    return (figure.below >= 100.0 ? std::string("better than every random ticket set")
                                  : "better than " + percentText(figure.below) + " of random ticket sets") +
           ": look at how many ways were tried before this one";
  if (figure.observed < figure.bandLow)
    return "worse than " + percentText(figure.above) + " of random ticket sets: chance gives such runs too";
  return "within what chance gives";
}

BackTestResult summarize(const TallyRules &rules, const Tally &observed, const std::vector<Tally> &random,
                         const std::vector<double> &expected, const std::vector<double> &probability) {
  BackTestResult result;
  result.randomSets = unsigned(random.size());
  result.minimumHits = rules.minimumHits;
  double expectedWins = 0, expectedOut = 0;
  for (unsigned h = 0; h <= rules.maxHits; ++h)
    for (unsigned b = 0; b <= rules.maxBonus; ++b) {
      size_t i = h * (rules.maxBonus + 1) + b;
      result.pairs += observed.pairs[i];
      // A tier with chance 0 is still listed when the tickets did score it.
      if (probability[i] <= 0.0 && observed.pairs[i] == 0)
        continue; // a tier these tickets cannot reach
      TierFigures tier{h, b, probability[i], rules.prizes ? rules.prizes->prizeOf(h, b) : 0.0, {}};
      tier.figure = chanceFigure(double(observed.pairs[i]), expected[i],
                                 column(random, [i](const Tally &t) { return double(t.pairs[i]); }));
      expectedWins += rules.isWin(h, b) ? expected[i] : 0.0;
      expectedOut += expected[i] * tier.prize;
      result.tiers.push_back(tier);
    }
  result.wins = chanceFigure(double(observed.wins), expectedWins,
                             column(random, [](const Tally &t) { return double(t.wins); }));
  // Wins decide the verdict unless a prize table with entries is given; then the money paid out
  // does.
  const ChanceFigure *measure = &result.wins;
  if (rules.prizes && !rules.prizes->empty()) {
    MoneyFigures money;
    // A ticket is paid for once per draw it is compared with, so the stake is the number of pairs
    // times the price.
    money.in = double(result.pairs) * rules.prizes->ticketPrice;
    money.out = observed.moneyOut;
    money.net = money.out - money.in;
    money.outFigure =
        chanceFigure(money.out, expectedOut, column(random, [](const Tally &t) { return t.moneyOut; }));
    result.money = money;
    // Taken only after the figures are stored in result, because the local money ends with this
    // block.
    measure = &result.money->outFigure;
  }
  result.verdict = verdictText(*measure);
  return result;
}

} // namespace zeblo

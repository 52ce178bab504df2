/*
 * Tests a way of picking numbers against past draws. runStrategyBackTest checks the request,
 * builds the tickets for all tested draws, tallies each ticket set against its own draw, repeats
 * that with random tickets and passes the tallies to summarize. The tickets come from
 * strategyTickets, which cuts the game with gameBefore, ranks what is left and draws from the
 * resulting pools. One SeededDraw serves the strategy's tickets first and the random runs after
 * them, so the order of the calls decides what a seed produces.
 */
#include "statistics/core/WalkForward.h"

#include "playbox/core/BackTest.h"
#include "statistics/core/Rankings.h"

#include <algorithm>
#include <cstring>

namespace zeblo {

namespace {

// Ranks every draw of the game it is given; the look-back limit takes effect because gameBefore
// has already cut the game. Sets count from 1 here and from 0 in the ranking call.
std::vector<uint8_t> hottest(const GameView &history, unsigned s) {
  HotTable hot;
  hot.mark();
  rankHot(history, 1, history.drawCount(), hot, s - 1);
  std::vector<uint8_t> numbers;
  numbers.reserve(hot.entries.size());
  for (const HotEntry &entry : hot.entries)
    numbers.push_back(entry.number);
  return numbers;
}

// Both cold choices start from the same ranking, cut to as many entries as the set has numbers;
// due only reorders them.
std::vector<uint8_t> coldest(const GameView &history, unsigned s, bool due) {
  ColdTable cold;
  cold.mark();
  rankCold(history, 1, history.drawCount(), cold, s - 1);
  std::vector<ColdEntry> entries(cold.entries.begin(), cold.entries.begin() + setNumberCount(history.set(s)));
  if (due) // the longest absence beyond the average interval first; ties keep the cold order
    std::stable_sort(entries.begin(), entries.end(), [](const ColdEntry &a, const ColdEntry &b) {
      // The signed type lets the difference fall below zero: a gap of 3 against an average of 8
      // gives -5 and sorts after a gap of 12 against 10, which gives 2.
      return int64_t(a.lastGap) - a.averageGap > int64_t(b.lastGap) - b.averageGap;
    });
  std::vector<uint8_t> numbers;
  numbers.reserve(entries.size());
  for (const ColdEntry &entry : entries)
    numbers.push_back(entry.number);
  return numbers;
}

// The first k ranked numbers that lie in the set's range.
std::vector<uint8_t> firstInRange(const std::vector<uint8_t> &ranked, const SetRule &set, unsigned k) {
  // Keeps the ranking's order and may return fewer than k numbers. With a range of 1 to 49 and k =
  // 2, the ranking 60, 7, 12, 30 gives 7, 12.
  std::vector<uint8_t> chosen;
  for (uint8_t n : ranked)
    if (n >= set.low && n <= set.high && chosen.size() < k)
      chosen.push_back(n);
  return chosen;
}

std::vector<uint8_t> countsOf(const std::vector<TicketRecord> &tickets) {
  std::vector<uint8_t> counts;
  counts.reserve(tickets.size());
  for (const TicketRecord &t : tickets)
    counts.push_back(t.count);
  return counts;
}

// Returns nothing when the test can run. Later steps rely on these checks: at least one draw is
// tested, so built.front() exists, and the divisor of the probabilities is not zero.
std::optional<Message> checkStrategy(const GameView &game, const StrategyRequest &request) {
  if (request.startDraw < 2 || request.startDraw > request.endDraw || request.endDraw > game.drawCount())
    return backTestMessage("The draws to test must lie within draws 2 to " +
                           std::to_string(game.drawCount()) + ": every draw needs draws before it.");
  if (request.tickets == 0 || request.randomRuns == 0 || request.history == 0)
    return backTestMessage("The strategy needs tickets, draws to look back at and random runs.");
  if (request.tickets > UINT16_MAX)
    return backTestMessage("Too many tickets for one draw.");
  // These pools hold only zeros, request.numbers of them per cage, so buckets of that size are
  // tried before anything is ranked. The full-range test covers the pools used by the random runs.
  CagePools sized(game.cageCount(), std::vector<uint8_t>(request.numbers));
  if (!ticketFits(game, request.count, sized) || !ticketFits(game, request.count, fullRangePools(game)))
    return backTestMessage("The chosen numbers cannot fill a ticket of " + std::to_string(request.count) +
                           " numbers under the game's rules.");
  return std::nullopt;
}

} // namespace

std::vector<uint8_t> gameBefore(const GameView &game, unsigned draw, unsigned history) {
  // Draw 150 with a history of 100 gives before = 149 and first = 49, so draws 50 to 149 are
  // copied. Draw 0 or 1 gives a header without draws.
  unsigned before = std::min(draw > 0 ? draw - 1 : 0u, game.drawCount());
  unsigned first = before > history ? before - history : 0; // 0-based index of the first draw kept
  const size_t header = game.header().headerSize;
  std::vector<uint8_t> image(game.bytes(), game.bytes() + header);
  const uint8_t *from = game.bytes() + header + size_t(ZEBLO_DRAW_RECORD_SIZE) * first;
  image.insert(image.end(), from, from + size_t(ZEBLO_DRAW_RECORD_SIZE) * (before - first));
  // The copied header still holds the whole game's draw count, which would promise more records
  // than the image has.
  uint16_t kept = uint16_t(before - first);
  std::memcpy(image.data() + offsetof(GameHeader, drawCount), &kept, sizeof kept);
  return image;
}

// Pools follow the order of the cages, so pools[0] belongs to cage 1.
CagePools strategyPools(const GameView &history, NumberChoice choice, unsigned numbers) {
  CagePools pools;
  for (unsigned c = 1; c <= history.cageCount(); ++c) {
    unsigned s = history.governingSet(c);
    std::vector<uint8_t> ranked = choice == NumberChoice::Hottest
                                      ? hottest(history, s)
                                      : coldest(history, s, choice == NumberChoice::Due);
    pools.push_back(firstInRange(ranked, history.set(s), numbers));
  }
  return pools;
}

// Advances the shared generator. If the ranked pools cannot fill a ticket, the pools of all cages
// are replaced, not just the short ones.
std::vector<TicketRecord> strategyTickets(const GameView &game, unsigned draw, const StrategyRequest &request,
                                          SeededDraw &random) {
  std::vector<uint8_t> before = gameBefore(game, draw, request.history);
  GameView history(before.data());
  CagePools pools = strategyPools(history, request.choice, request.numbers);
  std::vector<uint8_t> counts(request.tickets, uint8_t(request.count));
  if (!ticketFits(history, request.count, pools)) // fewer numbers drawn so far than the bucket needs
    pools = fullRangePools(history);
  return drawTicketSet(history, counts, pools, random);
}

Outcome<BackTestResult> runStrategyBackTest(const GameView &game, const StrategyRequest &request,
                                            const TicketComparison &compare,
                                            const BackTestProgress &progress) {
  if (std::optional<Message> refused = checkStrategy(game, request))
    return Outcome<BackTestResult>::failure(*refused);
  Outcome<OddsRules> odds = oddsRules(game, request.mode);
  if (!odds.ok())
    return Outcome<BackTestResult>::failure(*odds.message);
  SeededDraw random(request.seed);
  const unsigned draws = request.endDraw - request.startDraw + 1;
  std::vector<std::vector<TicketRecord>> built;
  // The set for draw d lands at index d - startDraw, which the tally loop below relies on.
  for (unsigned d = request.startDraw; d <= request.endDraw; ++d)
    built.push_back(strategyTickets(game, d, request, random));
  TallyRules rules = tallyRules(game, *odds.value, request.mode, request.minimumHits, request.prizes);
  std::vector<double> expected;
  for (const std::vector<TicketRecord> &tickets : built)
    addExpected(game, *odds.value, rules, tickets, 1, expected);

  std::vector<CompareResult> scratch;
  Tally observed = emptyTally(rules);
  for (unsigned d = request.startDraw; d <= request.endDraw; ++d)
    addTally(observed, tallyTickets(compare, comparisonImage(built[d - request.startDraw]), game, d, d, rules,
                                    scratch));
  // Random tickets take their counts from the first strategy set. strategyTickets asks for the
  // same counts at every draw, so one set speaks for all.
  const CagePools pools = fullRangePools(game);
  const std::vector<uint8_t> counts = countsOf(built.front());
  std::vector<Tally> chance;
  // Each run draws new tickets for every tested draw, so its tally covers the same draws as the
  // observed one. Cancelling drops all tallies made so far.
  for (unsigned r = 0; r < request.randomRuns; ++r) {
    Tally run = emptyTally(rules);
    for (unsigned d = request.startDraw; d <= request.endDraw; ++d)
      addTally(run, tallyTickets(compare, comparisonImage(drawTicketSet(game, counts, pools, random)), game,
                                 d, d, rules, scratch));
    chance.push_back(std::move(run));
    if (progress && !progress(r + 1, request.randomRuns))
      return Outcome<BackTestResult>::silentFailure();
  }
  // Turns expected totals into a chance per ticket and draw: 25 expected over 50 draws of 10
  // tickets gives 25 / 500 = 0.05.
  std::vector<double> probability(expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    probability[i] = expected[i] / (double(draws) * request.tickets);
  BackTestResult result = summarize(rules, observed, chance, expected, probability);
  result.tickets = request.tickets;
  result.draws = draws;
  return Outcome<BackTestResult>::success(std::move(result));
}

} // namespace zeblo

/*
 * Works out the exact chance of each hit count for one ticket. oddsRules decides whether a game
 * and compare mode can be solved and returns the layout with its scoring; ticketOdds takes those
 * rules and chooses the calculation. Cages with several numbers use hypergeometric chances, digit
 * games build the chance up draw position by position. The calculations rely on what oddsRules has
 * checked, so rules must be used with the game they were made for.
 */
#include "playbox/core/HitOdds.h"

#include "base/Combinatorics.h"
#include "playbox/core/TicketPlan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

namespace zeblo {

namespace {

// Inverted limits give 0 instead of a wrapped difference; 1 to 49 gives 49.
unsigned rangeSize(const SetRule &set) { return set.high >= set.low ? unsigned(set.high - set.low) + 1 : 0; }

bool inRange(const SetRule &set, unsigned number) { return number >= set.low && number <= set.high; }

Outcome<OddsRules> notWorkedOut(const std::string &why) {
  return Outcome<OddsRules>::failure(
      Message{"The exact odds of this game's ticket check are not worked out: " + why + ".", "Odds"});
}

bool lottoCage(const SetRule &set) { return set.drawn <= set.playMax; }

Outcome<OddsRules> digitRules(const GameView &game, CompareMode mode) {
  if (mode != Straight && mode != AnyOrder && mode != FrontPair && mode != BackPair)
    return notWorkedOut("digit games are checked straight, in any order or by a pair");
  // One number per cage, in cage order, is what lets the digit calculations find the number of
  // position i at picks[2 * i], with separators between.
  for (unsigned s = 1; s <= game.setCount(); ++s)
    if (game.set(s).cage != s || game.set(s).drawn != 1)
      return notWorkedOut("a digit game draws one number from each cage");
  return Outcome<OddsRules>::success(OddsRules{OddsLayout::Digits, HitScoring{mode, std::nullopt}});
}

Outcome<OddsRules> oneCageRules(const GameView &game, CompareMode mode) {
  if (mode == Plain)
    return Outcome<OddsRules>::success(OddsRules{OddsLayout::OneCage, HitScoring{Plain, std::nullopt}});
  if (mode != Alternate || game.setCount() < 2)
    return notWorkedOut("a game of one cage is checked plain or with its alternates");
  const SetRule &main = game.set(1), &alternate = game.set(2);
  // The combined formula in oneCageOdds treats main and alternate numbers as drawn from one
  // population, so both ranges must be the same.
  if (main.low != alternate.low || main.high != alternate.high)
    return notWorkedOut("the alternate set is drawn from another range than the main set");
  // Keeps `rest` in oneCageOdds from wrapping below zero: 49 numbers with 6 and 1 drawn leave 42.
  if (unsigned(main.drawn) + alternate.drawn > rangeSize(main))
    return notWorkedOut("the cage holds fewer numbers than its sets draw");
  return Outcome<OddsRules>::success(OddsRules{OddsLayout::OneCage, HitScoring{Plain, Alternate}});
}

Outcome<OddsRules> bonusCageRules(const GameView &game, CompareMode mode) {
  if (game.setCount() != 2 || game.set(1).cage != 1 || game.set(2).cage != 2 || game.set(2).drawn != 1 ||
      !lottoCage(game.set(1)) || !lottoCage(game.set(2)))
    return notWorkedOut("of two cages only a main cage and one bonus number are worked out");
  if (mode != Plain)
    return notWorkedOut("this game is checked plain");
  return Outcome<OddsRules>::success(OddsRules{OddsLayout::BonusCage, HitScoring{Plain, Straight}});
}

// The distinct numbers of picks[first .. first + length) within the set's range.
unsigned numbersInRange(const TicketRecord &ticket, unsigned first, unsigned length, const SetRule &set) {
  // Only an earlier place of the same stretch makes a number a repeat: 5, 5, 12 in a range of 1 to
  // 49 count as 2. Numbers outside the range cannot be drawn and are left out.
  unsigned found = 0;
  for (unsigned i = first; i < first + length && i < ZEBLO_TICKET_PICKS; ++i) {
    bool repeated = std::find(ticket.picks + first, ticket.picks + i, ticket.picks[i]) != ticket.picks + i;
    if (!repeated && inRange(set, ticket.picks[i]))
      ++found;
  }
  return found;
}

TierOdds oneCageOdds(const GameView &game, const OddsRules &rules, const TicketRecord &ticket) {
  const SetRule &main = game.set(1);
  unsigned compared = std::min(unsigned(ticket.count), cageQuantity(game, 1, ticket.count));
  unsigned picked = numbersInRange(ticket, 0, compared, main), population = rangeSize(main);
  if (!rules.scoring.bonusMode) {
    std::vector<double> p = hypergeometricOdds(population, main.drawn, picked);
    // The vector has one entry per possible hit count from 0 up, so its size less one is the
    // highest; no valid number still leaves the tier of 0 hits.
    TierOdds odds(unsigned(p.size()) - 1, 0);
    for (unsigned h = 0; h < p.size(); ++h)
      odds(h, 0) = p[h];
    return odds;
  }
  // Main and alternate numbers come from one cage: a multivariate hypergeometric chance.
  unsigned d1 = main.drawn, d2 = game.set(2).drawn, rest = population - d1 - d2;
  TierOdds odds(std::min(d1, picked), std::min(d2, picked));
  // Holds the draw fixed and counts the ways to pick the ticket. With 10 numbers, 3 main and 1
  // alternate drawn and 2 picked, there are 45 ways, and one hit of each kind has the chance 3 * 1
  // * 1 / 45, about 0.067.
  double all = choose(population, picked);
  // The inner limit m + b <= picked keeps picked - m - b from wrapping.
  for (unsigned m = 0; m <= odds.maxHits(); ++m)
    for (unsigned b = 0; b <= odds.maxBonus() && m + b <= picked; ++b)
      odds(m, b) = choose(d1, m) * choose(d2, b) * choose(rest, picked - m - b) / all;
  return odds;
}

TierOdds bonusCageOdds(const GameView &game, const TicketRecord &ticket) {
  const SetRule &main = game.set(1), &bonus = game.set(2);
  unsigned q1 = main.drawn;
  unsigned picked = numbersInRange(ticket, 0, std::min(unsigned(ticket.count), q1), main);
  // The main numbers fill places 0 to q1 - 1 and the separator sits at q1, so with 5 main numbers
  // the bonus number is at 6.
  unsigned bonusPicked = numbersInRange(ticket, q1 + 1, 1, bonus);
  std::vector<double> p = hypergeometricOdds(rangeSize(main), main.drawn, picked);
  std::vector<double> q = hypergeometricOdds(rangeSize(bonus), bonus.drawn, bonusPicked);
  // The two cages are drawn independently, so the chance of a pair of hit counts is the product of
  // the two.
  TierOdds odds(unsigned(p.size()) - 1, unsigned(q.size()) - 1);
  for (unsigned m = 0; m < p.size(); ++m)
    for (unsigned b = 0; b < q.size(); ++b)
      odds(m, b) = p[m] * q[b];
  return odds;
}

// Positions scored one by one (straight, front pair, back pair): the number of hits is a sum of
// independent chances, one per position that counts.
TierOdds positionOdds(const GameView &game, CompareMode mode, const TicketRecord &ticket) {
  unsigned positions = game.setCount();
  // Starts as certainty of no hits and grows by one entry for each position that counts. Two
  // positions with a chance of 0.1 go from {0.9, 0.1} to {0.81, 0.18, 0.01}.
  std::vector<double> p{1.0};
  for (unsigned i = 0; i < positions; ++i) {
    // The back pair is the last two positions: of 4, i = 2 passes as 5 > 4, while i = 1 fails as 4
    // > 4.
    bool counts = mode == Straight || (mode == FrontPair && i < 2) || (mode == BackPair && i + 3 > positions);
    if (!counts)
      continue;
    const SetRule &set = game.set(i + 1);
    // A number outside the set's range can never be drawn, so its position counts as a sure miss.
    double hit = inRange(set, ticket.picks[2 * i]) ? 1.0 / rangeSize(set) : 0.0;
    std::vector<double> next(p.size() + 1, 0.0);
    for (size_t h = 0; h < p.size(); ++h) {
      next[h] += p[h] * (1.0 - hit);
      next[h + 1] += p[h] * hit;
    }
    p = std::move(next);
  }
  TierOdds odds(unsigned(p.size()) - 1, 0);
  for (unsigned h = 0; h < p.size(); ++h)
    odds(h, 0) = p[h];
  return odds;
}

// Any order: a hit for every distinct digit of the ticket that the draw holds anywhere. The
// chance follows the draw position by position, with the set of ticket digits seen so far.
TierOdds anyOrderOdds(const GameView &game, const TicketRecord &ticket) {
  unsigned positions = game.setCount();
  // Repeats are dropped, so a ticket of 1, 1, 2 can reach two hits at most.
  std::vector<uint8_t> digits;
  for (unsigned i = 0; i < positions; ++i)
    if (std::find(digits.begin(), digits.end(), ticket.picks[2 * i]) == digits.end())
      digits.push_back(ticket.picks[2 * i]);
  // Bit j of the index means that digits[j] has appeared in the draw; three digits need 8 states,
  // and the draw starts in state 0.
  std::vector<double> seen(size_t(1) << digits.size(), 0.0);
  seen[0] = 1.0;
  for (unsigned i = 0; i < positions; ++i) {
    const SetRule &set = game.set(i + 1);
    // The digits are distinct, so one drawn number matches at most one of them and the chances
    // simply subtract: three digits within a range of ten leave stay at 0.7.
    double each = 1.0 / rangeSize(set), stay = 1.0;
    std::vector<double> next(seen.size(), 0.0);
    for (size_t j = 0; j < digits.size(); ++j) {
      if (!inRange(set, digits[j]))
        continue;
      stay -= each;
      // Setting a bit that is already set keeps the state, so a digit drawn twice is still one
      // hit.
      for (size_t mask = 0; mask < seen.size(); ++mask)
        next[mask | (size_t(1) << j)] += seen[mask] * each;
    }
    for (size_t mask = 0; mask < seen.size(); ++mask)
      next[mask] += seen[mask] * stay;
    seen = std::move(next);
  }
  TierOdds odds(unsigned(digits.size()), 0);
  // Several states share a hit count and are added together: masks 3, 5 and 6 each mean two hits.
  for (size_t mask = 0; mask < seen.size(); ++mask)
    odds(unsigned(std::popcount(mask)), 0) += seen[mask];
  return odds;
}

// The number with separators of thousands and the given decimals.
std::string groupedNumber(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  size_t point = text.find('.');
  // Works from the right so that inserted commas do not shift the places still to come: 1234567.5
  // gets commas at 4 and then 1, giving 1,234,567.5. Stopping at 3 avoids a leading comma.
  for (size_t at = point == std::string::npos ? text.size() : point; at > 3; at -= 3)
    text.insert(at - 3, ",");
  return text;
}

} // namespace

std::vector<double> hypergeometricOdds(unsigned population, unsigned drawn, unsigned picked) {
  // The length is fixed to the smaller of drawn and picked plus one, which callers use to size
  // their tiers.
  std::vector<double> p = hypergeometricChances(population, drawn, picked);
  p.resize(size_t(std::min(drawn, picked)) + 1, 0.0); // no more hits than numbers drawn
  return p;
}

Outcome<OddsRules> oddsRules(const GameView &game, CompareMode mode) {
  unsigned cages = game.cageCount(), sets = game.setCount();
  // Since each set draws at least one number, passing also means its range is not empty, and the
  // digit calculations can divide by the range size.
  for (unsigned s = 1; s <= sets; ++s)
    if (rangeSize(game.set(s)) < game.set(s).drawn || game.set(s).drawn == 0)
      return notWorkedOut("a set draws more numbers than its range holds");
  if ((cages == 3 || cages == 4) && sets == cages)
    return digitRules(game, mode);
  if (cages == 1)
    return oneCageRules(game, mode);
  return bonusCageRules(game, mode);
}

TierOdds ticketOdds(const GameView &game, const OddsRules &rules, const TicketRecord &ticket) {
  switch (rules.layout) {
  case OddsLayout::OneCage:
    return oneCageOdds(game, rules, ticket);
  case OddsLayout::BonusCage:
    return bonusCageOdds(game, ticket);
  case OddsLayout::Digits:
    // Digit games leave the switch, and the hits mode below chooses between any order and scoring
    // by position.
    break;
  }
  return rules.scoring.hitsMode == AnyOrder ? anyOrderOdds(game, ticket)
                                            : positionOdds(game, rules.scoring.hitsMode, ticket);
}

std::vector<double> setOdds(const GameView &game, unsigned s, unsigned picked) {
  const SetRule &set = game.set(s);
  // More picks than the range has numbers are cut to its size: 60 of 49 is worked out as 49.
  return hypergeometricOdds(rangeSize(set), set.drawn, std::min(picked, rangeSize(set)));
}

std::string oneInText(double probability) {
  // Written as a negated comparison so that a NaN also ends here, as zero does, before the
  // division.
  if (!(probability > 0.0))
    return "never";
  double n = 1.0 / probability;
  // Fewer decimals as the number grows: a chance of 0.02 reads "1 in 50.00", 0.001 reads "1 in
  // 1,000.0", and from a million on there are none.
  return "1 in " + groupedNumber(n, n < 100.0 ? 2 : n < 1e6 ? 1 : 0);
}

} // namespace zeblo

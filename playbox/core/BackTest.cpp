/*
 * Compares a list of tickets with a range of the game's draws and sets the result beside chance.
 * The request is checked first, then the odds rules give each tier's expected wins, the real
 * tickets are tallied, and random sets of the same shape go through the same comparison. One
 * TallyRules value serves the expected figures, the observed tally and the random tallies, so
 * their tiers line up when summarize puts them together. A refusal or a cancel ends the run
 * without a partial result.
 */
#include "playbox/core/BackTest.h"

#include "playbox/core/ChanceTickets.h"

#include <algorithm>

namespace zeblo {

namespace {

std::vector<TicketRecord> ticketList(const TicketImage &image) {
  const TicketRecord *first = ticketRecords(image);
  return std::vector<TicketRecord>(first, first + ticketCount(image));
}

std::optional<Message> checkRequest(const GameView &game, const TicketImage &tickets,
                                    const BackTestRequest &request) {
  // An empty list must stop here, because runBackTest later divides by draws times tickets.
  if (ticketCount(tickets) == 0)
    return Message{"The ticket file is empty.", "No Tickets to Check", MessageIcon::Warning};
  // Passing this test means startDraw is at least 1 and not above endDraw, so the count of draws
  // is at least 1 and cannot wrap.
  if (request.startDraw < 1 || request.startDraw > request.endDraw || request.endDraw > game.drawCount())
    return backTestMessage("The draws to test must lie within the game's draws 1 to " +
                           std::to_string(game.drawCount()) + ".");
  if (request.randomSets == 0)
    return backTestMessage("At least one random ticket set is needed to compare with.");
  return std::nullopt;
}

} // namespace

Message backTestMessage(const std::string &text) { return Message{text, "Back-test"}; }

TallyRules tallyRules(const GameView &game, const OddsRules &odds, CompareMode mode, unsigned minimumHits,
                      const PrizeTable *prizes) {
  // Room for every tier any ticket of the game can reach, random ones included; the tiers that
  // neither chance nor the tickets reach are left out of the figures.
  unsigned maxBonus = odds.scoring.bonusMode && game.setCount() > 1 ? game.set(2).drawn : 0;
  // Without a bonus mode maxBonus stays 0, which leaves one tier for each number of hits.
  return TallyRules{odds.scoring, mode, game.totalPicks(), maxBonus, minimumHits, prizes};
}

void addExpected(const GameView &game, const OddsRules &odds, const TallyRules &rules,
                 const std::vector<TicketRecord> &tickets, unsigned draws, std::vector<double> &expected) {
  // New places start at 0 and old values stay, so a second call adds to the first.
  expected.resize(rules.tiers(), 0.0);
  for (const TicketRecord &ticket : tickets) {
    TierOdds one = ticketOdds(game, odds, ticket);
    // The tiers lie row by row: with maxBonus 1, three hits and one bonus hit go to 3 * 2 + 1 = 7.
    for (unsigned h = 0; h <= rules.maxHits; ++h)
      for (unsigned b = 0; b <= rules.maxBonus; ++b)
        expected[h * (rules.maxBonus + 1) + b] += double(draws) * one.at(h, b);
  }
}

Outcome<BackTestResult> runBackTest(const GameView &game, const TicketImage &tickets,
                                    const BackTestRequest &request, const TicketComparison &compare,
                                    const BackTestProgress &progress) {
  if (std::optional<Message> refused = checkRequest(game, tickets, request))
    return Outcome<BackTestResult>::failure(*refused);
  Outcome<OddsRules> odds = oddsRules(game, request.mode);
  if (!odds.ok())
    return Outcome<BackTestResult>::failure(*odds.message);
  std::vector<TicketRecord> own = ticketList(tickets);
  // Both ends count: draws 5 to 14 make 10.
  const unsigned draws = request.endDraw - request.startDraw + 1;
  TallyRules rules = tallyRules(game, *odds.value, request.mode, request.minimumHits, request.prizes);
  std::vector<double> expected;
  addExpected(game, *odds.value, rules, own, draws, expected);

  std::vector<CompareResult> scratch;
  Tally observed =
      tallyTickets(compare, comparisonImage(own), game, request.startDraw, request.endDraw, rules, scratch);
  std::vector<uint8_t> counts;
  counts.reserve(own.size());
  for (const TicketRecord &ticket : own)
    counts.push_back(ticket.count);
  const CagePools pools = fullRangePools(game);
  // Each shape must pass before drawing starts, since drawTicket takes its quantities from the
  // pools without checking them. The message counts tickets from 1.
  for (size_t t = 0; t < own.size(); ++t)
    if (!ticketFits(game, own[t].count, pools))
      return Outcome<BackTestResult>::failure(backTestMessage(
          "Ticket " + std::to_string(t + 1) + " holds a count of numbers the game's rules cannot make."));
  // One generator runs through all the sets, so an extra or missing random call would change every
  // ticket drawn after it.
  SeededDraw random(request.seed);
  std::vector<Tally> chance;
  chance.reserve(request.randomSets);
  for (unsigned r = 0; r < request.randomSets; ++r) {
    std::vector<TicketRecord> set = drawTicketSet(game, counts, pools, random);
    chance.push_back(tallyTickets(compare, comparisonImage(set), game, request.startDraw, request.endDraw,
                                  rules, scratch));
    if (progress && !progress(r + 1, request.randomSets))
      return Outcome<BackTestResult>::silentFailure();
  }
  std::vector<double> probability(expected.size());
  // Turns expected wins into the average chance of one ticket in one draw: 4 expected wins from 2
  // tickets over 100 draws give 4 / 200 = 0.02.
  for (size_t i = 0; i < expected.size(); ++i)
    probability[i] = expected[i] / (double(draws) * double(own.size()));
  BackTestResult result = summarize(rules, observed, chance, expected, probability);
  result.tickets = unsigned(own.size());
  result.draws = draws;
  return Outcome<BackTestResult>::success(std::move(result));
}

} // namespace zeblo

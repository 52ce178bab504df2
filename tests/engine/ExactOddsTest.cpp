// The exact odds held against the ticket comparison itself: every possible draw of a small game
// is recorded once, the engine checks a ticket against all of them, and the share of draws
// giving each tier must be the worked-out chance.
#include "playbox/core/HitOdds.h"
#include "tests/engine/TestGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

using namespace zeblo;
using zeblo::testing::TestGame;
using zeblo::testing::TestTickets;

namespace {

// Every ascending choice of k numbers of low..high, passed to visit.
void eachChoice(unsigned low, unsigned high, unsigned k, std::vector<uint8_t> &chosen,
                const std::function<void(const std::vector<uint8_t> &)> &visit) {
  // A full choice is handed on and the recursion turns back. With k of 0 this happens at once,
  // with an empty choice.
  if (chosen.size() == k) {
    visit(chosen);
    return;
  }
  // Starting one past the last chosen number keeps the choice ascending, so each combination comes
  // up once: 3 of 1..9 gives 84. A branch with too few numbers left runs out of the loop without a
  // visit.
  for (unsigned n = chosen.empty() ? low : chosen.back() + 1u; n <= high; ++n) {
    chosen.push_back(uint8_t(n));
    eachChoice(low, high, k, chosen, visit);
    chosen.pop_back();
  }
}

// Records every draw of the game: each set an ascending choice from its range, numbers of one
// cage never repeated across its sets.
void addEveryDraw(TestGame &game, unsigned set, std::vector<uint8_t> &numbers) {
  // A copy of the rules: adding a draw may move the game's bytes.
  const GameHeader h = *game.game();
  // With all sets chosen, numbers holds one whole draw, set after set. An empty draw is added
  // first and its record filled in afterwards.
  if (set == h.setCount) {
    game.addDraw({});
    // The address is worked out only after addDraw, which may have moved the bytes. The new record
    // is the last one, so drawCount - 1 records lie between it and the header.
    auto *bytes = reinterpret_cast<uint8_t *>(&game.header());
    auto *last = reinterpret_cast<DrawRecord *>(bytes + game.header().headerSize +
                                                ZEBLO_DRAW_RECORD_SIZE * (game.header().drawCount - 1u));
    std::copy(numbers.begin(), numbers.end(), last->drawnNumbers);
    return;
  }
  const SetRule &rule = h.sets[set];
  std::vector<uint8_t> chosen;
  eachChoice(rule.low, rule.high, rule.drawn, chosen, [&](const std::vector<uint8_t> &choice) {
    // The index at walks to where each earlier set begins in numbers. If an earlier set of the
    // same cage already holds one of the numbers, the return leaves the lambda and drops only this
    // choice. For 3 of 9 plus 1 more from the same cage, 6 numbers stay open to the second set,
    // giving 84 * 6 = 504 draws.
    for (unsigned s = 0, at = 0; s < set; at += h.sets[s].drawn, ++s)
      if (h.sets[s].cage == rule.cage)
        for (uint8_t n : choice)
          if (std::find(numbers.begin() + at, numbers.begin() + at + h.sets[s].drawn, n) !=
              numbers.begin() + at + h.sets[s].drawn)
            return;
    numbers.insert(numbers.end(), choice.begin(), choice.end());
    addEveryDraw(game, set + 1, numbers);
    // Takes this set's numbers off again, so the next choice starts from the same earlier sets.
    numbers.resize(numbers.size() - choice.size());
  });
}

// Expects exactly one ticket, since results has room for one record per draw. A minimum of 0 hits
// lets every draw through, so the entry at index i belongs to draw i + 1 and two runs in different
// modes can be compared entry by entry.
std::vector<uint32_t> engineHits(const TestGame &game, TestTickets &tickets, CompareMode mode) {
  unsigned draws = game.game()->drawCount;
  std::vector<CompareResult> results(draws);
  uint32_t found = TicketCompare(nullptr, tickets.image(), game.game(), results.data(), 0, draws, 1, mode);
  EXPECT_EQ(found, draws);
  std::vector<uint32_t> hits;
  for (const CompareResult &r : results)
    hits.push_back(r.hits);
  return hits;
}

} // namespace

TEST(ExactOdds, EveryPossibleDrawOfASmallGameConfirmsTheOdds) {
  struct Case {
    const char *name;
    TestGame game;
    CompareMode mode;
    uint8_t count;
    std::initializer_list<uint8_t> picks;
  };
  const Case cases[] = {
      {"lotto 3 of 9", TestGame({SetRule{1, 3, 1, 9, 3, 3}}), Plain, 3, {2, 5, 9}},
      {"keno 5 of 12, four played", TestGame({SetRule{1, 5, 1, 12, 1, 4}}), Plain, 4, {1, 4, 7, 12}},
      {"keno 5 of 12, one played", TestGame({SetRule{1, 5, 1, 12, 1, 4}}), Plain, 1, {6}},
      {"alternate of the same cage",
       TestGame({SetRule{1, 3, 1, 9, 3, 3}, SetRule{1, 1, 1, 9, 1, 1}}),
       Alternate,
       3,
       {1, 2, 8}},
      {"alternate game checked plain",
       TestGame({SetRule{1, 3, 1, 9, 3, 3}, SetRule{1, 1, 1, 9, 1, 1}}),
       Plain,
       3,
       {1, 2, 8}},
      {"bonus cage",
       TestGame({SetRule{1, 3, 1, 7, 3, 3}, SetRule{2, 1, 1, 4, 1, 1}}),
       Plain,
       4,
       {1, 3, 6, 0xFF, 2}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The cases are const, and the draws have to be written into a game, so each case works on its
    // own copy.
    TestGame game = c.game;
    std::vector<uint8_t> numbers;
    addEveryDraw(game, 0, numbers);
    TestTickets tickets(1);
    tickets.add(c.count, c.picks);
    // Made after the last draw is in, because adding draws may move the bytes it is built from.
    GameView view(game.data());
    Outcome<OddsRules> rules = oddsRules(view, c.mode);
    ASSERT_TRUE(rules.ok());
    std::vector<uint32_t> hits = engineHits(game, tickets, rules.value->scoring.hitsMode),
                          bonus(hits.size(), 0);
    // The bonus mode counts main and bonus hits together, so the bonus part of a draw is the
    // difference between the two runs. Without a bonus mode it stays 0.
    if (rules.value->scoring.bonusMode) {
      std::vector<uint32_t> withBonus = engineHits(game, tickets, *rules.value->scoring.bonusMode);
      for (size_t i = 0; i < hits.size(); ++i)
        bonus[i] = withBonus[i] - hits[i];
    }
    // Counts the draws by their pair of main and bonus hits. For 3 of 9 the 84 draws split into
    // 20, 45, 18 and 1 for none to three hits, so the chance of two hits must be 18/84.
    std::map<std::pair<unsigned, unsigned>, unsigned> seen;
    for (size_t i = 0; i < hits.size(); ++i)
      ++seen[{hits[i], bonus[i]}];
    TierOdds odds = ticketOdds(view, *rules.value, tickets.record(0));
    double total = 0;
    for (unsigned h = 0; h <= odds.maxHits(); ++h)
      for (unsigned b = 0; b <= odds.maxBonus(); ++b) {
        SCOPED_TRACE(::testing::Message() << h << " hits, " << b << " bonus");
        // A tier that no draw reached is read from the map as 0, so its chance must be 0 too.
        EXPECT_NEAR(odds.at(h, b), double(seen[{h, b}]) / double(hits.size()), 1e-12);
        total += odds.at(h, b);
      }
    // A sum of 1 shows that the tiers up to maxHits and maxBonus leave no chance out.
    EXPECT_NEAR(total, 1.0, 1e-12);
  }
}

TEST(ExactOdds, EveryPossibleDrawOfADigitGameConfirmsEachMode) {
  // Three digits of 0..4 each, and a fourth position of 0..2 in the four-digit case: every
  // draw, position by position.
  for (unsigned digits : {3u, 4u}) {
    TestGame game = TestGame::digits(digits);
    // Narrower ranges keep the number of draws small enough to record them all.
    for (unsigned i = 0; i < digits; ++i)
      game.header().sets[i].high = i == 3 ? 2 : 4;
    std::vector<uint8_t> numbers;
    addEveryDraw(game, 0, numbers);
    // The picks have four different digits, two pairs and one digit four times, so repeated digits
    // are tried in each mode. In the three-digit game the fourth digit is still in the record,
    // beyond the ticket's count.
    for (std::initializer_list<uint8_t> picks : {std::initializer_list<uint8_t>{1, 0xFF, 2, 0xFF, 3, 0xFF, 0},
                                                 {1, 0xFF, 1, 0xFF, 2, 0xFF, 2},
                                                 {4, 0xFF, 4, 0xFF, 4, 0xFF, 4}})
      for (CompareMode mode : {Straight, AnyOrder, FrontPair, BackPair}) {
        SCOPED_TRACE(::testing::Message()
                     << digits << " digits, mode " << mode << ", first digits " << unsigned(*picks.begin()));
        TestTickets tickets(1);
        tickets.add(uint8_t(digits), picks);
        GameView view(game.data());
        Outcome<OddsRules> rules = oddsRules(view, mode);
        ASSERT_TRUE(rules.ok());
        std::vector<uint32_t> hits = engineHits(game, tickets, mode);
        TierOdds odds = ticketOdds(view, *rules.value, tickets.record(0));
        // Digit games are checked on main hits alone, so the bonus index stays 0.
        for (unsigned h = 0; h <= digits; ++h)
          EXPECT_NEAR(odds.at(h, 0), double(std::count(hits.begin(), hits.end(), h)) / double(hits.size()),
                      1e-12)
              << h << " hits";
      }
  }
}

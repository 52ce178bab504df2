// The wheel search, its proof and its figures: small coverings of known optimal size, the proof
// against a check written the plain way, the incremental counts against a recount, the bounds
// and chances against values worked out by hand, the seed and the stop.
#include "playbox/core/Wheel.h"
#include "playbox/core/WheelBounds.h"
#include "playbox/core/WheelCheck.h"
#include "playbox/core/WheelCoverage.h"
#include "playbox/core/WheelRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

using namespace zeblo;

namespace {

std::string shapeName(const WheelShape &s) {
  return "v=" + std::to_string(s.v) + " k=" + std::to_string(s.k) + " t=" + std::to_string(s.t) +
         " m=" + std::to_string(s.m);
}

// Options for a search that ends by its effort, not by the clock.
WheelOptions untimed(uint64_t seed) {
  WheelOptions options;
  options.seed = seed;
  options.seconds = 600;
  return options;
}

// Whether some ticket shares at least t numbers with the target, from sorted number lists.
bool coveredPlainly(const std::vector<std::vector<unsigned>> &tickets, const std::vector<unsigned> &target,
                    unsigned t) {
  return std::any_of(tickets.begin(), tickets.end(), [&](const std::vector<unsigned> &ticket) {
    std::vector<unsigned> shared;
    std::set_intersection(ticket.begin(), ticket.end(), target.begin(), target.end(),
                          std::back_inserter(shared));
    return shared.size() >= t;
  });
}

// Every m-subset of 0 .. v-1, chosen by a permutation of a selector, against every ticket.
bool allCoveredPlainly(const WheelShape &shape, const std::vector<PointMask> &tickets) {
  std::vector<std::vector<unsigned>> lists;
  for (PointMask ticket : tickets)
    lists.push_back(pointsOf(ticket));
  std::vector<bool> chosen(shape.v, false);
  std::fill(chosen.begin(), chosen.begin() + shape.m, true);
  do {
    std::vector<unsigned> target;
    for (unsigned p = 0; p < shape.v; ++p)
      if (chosen[p])
        target.push_back(p);
    if (!coveredPlainly(lists, target, shape.t))
      return false;
  } while (std::prev_permutation(chosen.begin(), chosen.end()));
  return true;
}

PointMask randomTicket(WheelRandom &random, unsigned v, unsigned k) {
  PointMask ticket = 0;
  while (pointCount(ticket) < k)
    ticket |= PointMask(1) << random.below(v);
  return ticket;
}

WheelShape randomShape(WheelRandom &random) {
  WheelShape s;
  s.v = 4 + unsigned(random.below(6));
  s.k = 2 + unsigned(random.below(s.v - 2));
  s.m = 1 + unsigned(random.below(s.k));
  s.t = 1 + unsigned(random.below(s.m));
  return s;
}

} // namespace

// Coverings whose smallest size is known (the Fano plane among them) and "t if m" wheels whose
// lower bound is exact are found at that size, proved, and handed out with their numbers ascending.
TEST(Wheel, SmallCasesReachTheirKnownOptimum) {
  struct Case {
    WheelShape shape;
    size_t optimum;
  };
  const Case cases[] = {
      {{7, 3, 2, 2}, 7},    // the Fano plane
      {{9, 3, 2, 2}, 12},   // the affine plane of order 3
      {{8, 4, 3, 3}, 14},   // the Steiner quadruple system of 8 points
      {{12, 6, 5, 5}, 132}, // the Steiner system S(5,6,12)
      {{10, 3, 1, 3}, 3},   // 1 if 3: tickets must touch all but two numbers
      {{6, 6, 4, 6}, 1},    // one ticket holds every number
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(shapeName(c.shape));
    ASSERT_FALSE(wheelSearchRefusal(c.shape));
    WheelResult wheel = findWheel(c.shape, untimed(1));
    EXPECT_EQ(wheel.tickets.size(), c.optimum);
    EXPECT_EQ(wheel.lowerBound, c.optimum);
    EXPECT_EQ(wheel.end, WheelEnd::LowerBound);
    EXPECT_TRUE(wheel.proved);
    EXPECT_TRUE(allCoveredPlainly(c.shape, wheel.tickets));
    EXPECT_TRUE(std::is_sorted(wheel.tickets.begin(), wheel.tickets.end(),
                               [](PointMask a, PointMask b) { return pointsOf(a) < pointsOf(b); }));
  }
}

// The proof agrees with the plain check on random ticket sets, on complete wheels and on wheels
// that miss by one ticket or by one number moved; what it names as uncovered is uncovered.
TEST(Wheel, ProofAgreesWithAPlainCheck) {
  WheelRandom random(2024);
  for (int round = 0; round < 300; ++round) {
    const WheelShape shape = randomShape(random);
    SCOPED_TRACE(shapeName(shape) + " round " + std::to_string(round));
    std::vector<PointMask> tickets;
    switch (round % 3) {
    case 0: // a few random tickets
      for (uint64_t n = 1 + random.below(6); n > 0; --n)
        tickets.push_back(randomTicket(random, shape.v, shape.k));
      break;
    case 1: // a complete wheel with one ticket taken away
      tickets = findWheel(shape, untimed(round)).tickets;
      tickets.erase(tickets.begin() + long(random.below(tickets.size())));
      break;
    default: { // a complete wheel with one number of one ticket moved
      tickets = findWheel(shape, untimed(round)).tickets;
      PointMask &ticket = tickets[random.below(tickets.size())];
      const PointMask outside = lowPoints(shape.v) & ~ticket;
      if (outside != 0) {
        std::vector<unsigned> in = pointsOf(ticket), out = pointsOf(outside);
        ticket ^= PointMask(1) << in[random.below(in.size())] | PointMask(1) << out[random.below(out.size())];
      }
    }
    }
    const bool plain = allCoveredPlainly(shape, tickets);
    const std::optional<PointMask> missed = uncoveredTarget(shape, tickets);
    EXPECT_EQ(!missed, plain);
    if (missed) {
      EXPECT_EQ(pointCount(*missed), shape.m);
      for (PointMask ticket : tickets)
        EXPECT_LT(pointCount(ticket & *missed), shape.t);
    }
    EXPECT_EQ(isProvedWheel(shape, tickets), plain);
  }
}

// A wheel whose tickets have the wrong size or numbers outside the wheel is not proved.
TEST(Wheel, ProofRefusesMisshapenTickets) {
  const WheelShape shape{5, 2, 1, 2};
  EXPECT_TRUE(isProvedWheel(shape, {0b00011, 0b01100}));
  EXPECT_FALSE(isProvedWheel(shape, {0b00111, 0b01100}));              // three numbers on a ticket of two
  EXPECT_FALSE(isProvedWheel(shape, {0b00011, 0b01100, 0b100000100})); // a number beyond the five
}

// Every move keeps the counts equal to a recount, and its weighed change is the change made.
TEST(Wheel, CoverageCountsFollowEveryMove) {
  const WheelShape shapes[] = {{9, 4, 2, 2}, {10, 5, 2, 4}, {11, 5, 3, 4}};
  for (const WheelShape &shape : shapes) {
    SCOPED_TRACE(shapeName(shape));
    WheelRandom random(7);
    WheelCoverage coverage(shape);
    std::vector<PointMask> tickets;
    for (int i = 0; i < 6; ++i) {
      tickets.push_back(randomTicket(random, shape.v, shape.k));
      coverage.addTicket(tickets.back());
    }
    for (int move = 0; move < 200; ++move) {
      PointMask &ticket = tickets[random.below(tickets.size())];
      const std::vector<unsigned> in = pointsOf(ticket), out = pointsOf(lowPoints(shape.v) & ~ticket);
      const unsigned x = in[random.below(in.size())], y = out[random.below(out.size())];
      const size_t before = coverage.uncoveredCount();
      const long change = coverage.weighSwap(ticket, x, y);
      coverage.makeSwap();
      ticket ^= PointMask(1) << x | PointMask(1) << y;
      ASSERT_EQ(long(coverage.uncoveredCount()) - long(before), change);
    }
    size_t uncovered = 0;
    forEachCombination(shape.v, shape.m, [&](PointMask target) {
      const auto count = uint32_t(std::count_if(tickets.begin(), tickets.end(),
                                                [&](PointMask t) { return covers(t, target, shape.t); }));
      EXPECT_EQ(coverage.coverCount(target), count);
      uncovered += count == 0;
      EXPECT_EQ(coverage.unrank(coverage.rank(target)), target);
    });
    EXPECT_EQ(coverage.uncoveredCount(), uncovered);
  }
}

TEST(Wheel, LowerBounds) {
  struct Case {
    WheelShape shape;
    uint64_t bound;
  };
  const Case cases[] = {
      {{7, 3, 2, 2}, 7},    {{8, 4, 3, 3}, 14},    {{12, 6, 3, 3}, 14}, {{14, 6, 4, 4}, 75},
      {{12, 6, 5, 5}, 132}, {{64, 2, 2, 2}, 2016}, {{10, 3, 1, 3}, 3}, // 1 if 3: ceil((10-3+1)/3)
      {{8, 4, 2, 3}, 2},  // 56 triples, 28 of them met twice by a ticket
      {{20, 6, 3, 5}, 8}, // 15504 / 2036 rounded up
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(shapeName(c.shape));
    EXPECT_EQ(wheelLowerBound(c.shape), c.bound);
  }
  EXPECT_EQ(binomial(64, 32), 1832624140942590534U);
  EXPECT_EQ(schoenheimBound(64, 32, 32), binomial(64, 32));
}

// The chance that at least m of the drawn numbers are among the chosen ones, against the exact
// fractions.
TEST(Wheel, GuaranteeChances) {
  struct Case {
    unsigned population, drawn, chosen, m;
    double chance;
  };
  const Case cases[] = {
      {49, 6, 6, 6, 1.0 / 13983816},
      {49, 6, 10, 3, 52597.0 / 582659},
      {49, 6, 20, 5, 2907.0 / 83237},
      {80, 20, 12, 4, 16854764291.0 / 48782706980},
      {99, 20, 64, 6, 1246755812314.0 / 1246835899659},
      {10, 3, 10, 3, 1.0},
      {49, 6, 3, 4, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.drawn) + " of " + std::to_string(c.population));
    EXPECT_DOUBLE_EQ(guaranteeChance(c.population, c.drawn, c.chosen, c.m), c.chance);
  }
}

TEST(Wheel, ShapesThatCannotBeAWheel) {
  const WheelShape refused[] = {{10, 5, 0, 0}, {10, 5, 4, 3}, {10, 5, 3, 6}, {10, 11, 3, 3}, {65, 6, 3, 3}};
  for (const WheelShape &shape : refused)
    EXPECT_TRUE(wheelShapeError(shape)) << shapeName(shape);
  EXPECT_TRUE(wheelSearchRefusal({64, 6, 6, 6})); // 74,974,368 targets
  EXPECT_FALSE(wheelSearchRefusal({64, 6, 3, 3}));
}

// The same seed gives the same wheel when the search ends by its effort.
TEST(Wheel, SameSeedSameWheel) {
  const WheelShape shape{11, 5, 3, 4};
  WheelResult first = findWheel(shape, untimed(42)), second = findWheel(shape, untimed(42));
  ASSERT_NE(first.end, WheelEnd::TimeUp);
  EXPECT_EQ(first.tickets, second.tickets);
  EXPECT_TRUE(first.proved);
}

// A stop asked for while the search runs ends it with the best wheel completed so far, proved.
TEST(Wheel, StopHandsBackAProvedWheel) {
  const WheelShape shape{16, 6, 4, 4};
  std::stop_source stop;
  WheelOptions options = untimed(3);
  options.stop = stop.get_token();
  std::vector<WheelProgress> reports;
  options.progress = [&](const WheelProgress &progress) {
    reports.push_back(progress);
    stop.request_stop();
  };
  WheelResult wheel = findWheel(shape, options);
  EXPECT_EQ(wheel.end, WheelEnd::Stopped);
  ASSERT_FALSE(reports.empty());
  EXPECT_GE(reports.front().bestSize, wheel.tickets.size());
  EXPECT_GT(wheel.tickets.size(), wheel.lowerBound);
  EXPECT_TRUE(wheel.proved);
  EXPECT_TRUE(isProvedWheel(shape, wheel.tickets));
}

#include "playbox/core/Wheel.h"

#include "playbox/core/WheelBounds.h"
#include "playbox/core/WheelCheck.h"
#include "playbox/core/WheelCoverage.h"
#include "playbox/core/WheelRandom.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace zeblo {

namespace {

using Clock = std::chrono::steady_clock;

// The annealing temperature falls from kHot to kCold by kCooling every cooling step and then
// starts over, so that a search caught in a poor region gets out of it again.
constexpr double kHot = 0.5, kCold = 0.2, kCooling = 0.995;
// Candidate tickets weighed for each target in the quick construction.
constexpr unsigned kCandidates = 4;
constexpr unsigned kMovesPerClockLook = 256;
constexpr double kProgressInterval = 0.1;

PointMask point(unsigned p) { return PointMask(1) << p; }

// The j-th point (from 0) of the mask.
unsigned nthPoint(PointMask mask, uint64_t j) {
  for (; j > 0; --j)
    mask &= mask - 1;
  return unsigned(std::countr_zero(mask));
}

// Tickets in the order of their numbers: the one holding the lowest number where they differ first.
bool ticketBefore(PointMask a, PointMask b) {
  const PointMask differ = a ^ b;
  return (a & differ & (~differ + 1)) != 0;
}

class WheelSearch {
public:
  WheelSearch(const WheelShape &shape, const WheelOptions &options)
      : shape_(shape), options_(options), coverage_(shape), random_(options.seed), started_(Clock::now()) {}

  WheelResult run();

private:
  void construct();
  PointMask completion(PointMask target);
  void dropRedundant();
  void dropWeakest();
  bool anneal(uint64_t moves);
  void move(double temperature);
  bool timeToStop();
  double seconds() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }
  void report();

  WheelShape shape_;
  const WheelOptions &options_;
  WheelCoverage coverage_;
  WheelRandom random_;
  Clock::time_point started_;
  uint64_t lowerBound_ = wheelLowerBound(shape_);
  std::vector<PointMask> tickets_, best_;
  std::vector<size_t> closest_; // tickets nearest to the target of a move
  std::optional<WheelEnd> end_;
  double lastReport_ = 0;
};

WheelResult WheelSearch::run() {
  construct();
  dropRedundant();
  best_ = tickets_;
  while (!end_ && best_.size() > lowerBound_) {
    dropWeakest();
    if (!anneal(uint64_t(options_.effort) * tickets_.size() * shape_.k * (shape_.v - shape_.k + 1)))
      break;
    dropRedundant();
    best_ = tickets_;
    report();
  }
  WheelResult result;
  result.end = end_.value_or(best_.size() <= lowerBound_ ? WheelEnd::LowerBound : WheelEnd::EffortSpent);
  result.tickets = std::move(best_);
  std::sort(result.tickets.begin(), result.tickets.end(), ticketBefore);
  result.lowerBound = lowerBound_;
  result.proved = isProvedWheel(shape_, result.tickets);
  result.seconds = seconds();
  return result;
}

// Each uncovered target gets a ticket that holds it, filled up with other numbers: of a few
// random fillings, the one that covers most targets not yet covered.
void WheelSearch::construct() {
  while (coverage_.uncoveredCount() > 0) {
    const PointMask target = coverage_.uncoveredTarget(random_.below(coverage_.uncoveredCount()));
    PointMask chosen = 0;
    uint64_t chosenGain = 0;
    for (unsigned i = 0; i < kCandidates; ++i) {
      const PointMask candidate = completion(target);
      const uint64_t gain = coverage_.countCovered(candidate, WheelCoverage::Counted::NotYet);
      if (i == 0 || gain > chosenGain)
        chosen = candidate, chosenGain = gain;
      if (shape_.m == shape_.k)
        break;
    }
    coverage_.addTicket(chosen);
    tickets_.push_back(chosen);
  }
}

PointMask WheelSearch::completion(PointMask target) {
  PointMask ticket = target;
  for (unsigned n = shape_.m; n < shape_.k; ++n) {
    const PointMask free = lowPoints(shape_.v) & ~ticket;
    ticket |= point(nthPoint(free, random_.below(shape_.v - n)));
  }
  return ticket;
}

// Removes the tickets every one of whose targets another ticket covers as well.
void WheelSearch::dropRedundant() {
  for (size_t i = tickets_.size(); i-- > 0;)
    if (coverage_.countCovered(tickets_[i], WheelCoverage::Counted::OnlyBySelf) == 0) {
      coverage_.removeTicket(tickets_[i]);
      tickets_.erase(tickets_.begin() + long(i));
    }
}

// Removes the ticket that alone covers the fewest targets.
void WheelSearch::dropWeakest() {
  size_t weakest = 0;
  uint64_t fewest = UINT64_MAX;
  for (size_t i = 0; i < tickets_.size(); ++i) {
    const uint64_t alone = coverage_.countCovered(tickets_[i], WheelCoverage::Counted::OnlyBySelf);
    if (alone < fewest)
      weakest = i, fewest = alone;
  }
  coverage_.removeTicket(tickets_[weakest]);
  tickets_.erase(tickets_.begin() + long(weakest));
}

// Moves points until every target is covered (true) or the moves are spent or the search must end.
bool WheelSearch::anneal(uint64_t moves) {
  double temperature = kHot;
  const uint64_t coolingStep = std::max<uint64_t>(64, tickets_.size() * shape_.k / 4);
  for (uint64_t done = 0; coverage_.uncoveredCount() > 0; ++done) {
    if (done == moves)
      return false;
    if (done % kMovesPerClockLook == 0 && timeToStop())
      return false;
    if (done % coolingStep == 0 && done > 0)
      temperature = temperature * kCooling < kCold ? kHot : temperature * kCooling;
    move(temperature);
  }
  return true;
}

// One step: an uncovered target is taken, one of the tickets that share the most numbers with it
// takes one of its numbers in place of one of its own, and the exchange is kept when it leaves
// no more targets uncovered, or else with the probability exp(-more / temperature).
void WheelSearch::move(double temperature) {
  const PointMask target = coverage_.uncoveredTarget(random_.below(coverage_.uncoveredCount()));
  unsigned most = 0;
  closest_.clear();
  for (size_t i = 0; i < tickets_.size(); ++i) {
    const unsigned shared = pointCount(tickets_[i] & target);
    if (shared > most)
      most = shared, closest_.clear();
    if (shared == most)
      closest_.push_back(i);
  }
  PointMask &ticket = tickets_[closest_[random_.below(closest_.size())]];
  const PointMask leaving = ticket & ~target, coming = target & ~ticket;
  const unsigned x = nthPoint(leaving, random_.below(pointCount(leaving)));
  const unsigned y = nthPoint(coming, random_.below(pointCount(coming)));
  const long more = coverage_.weighSwap(ticket, x, y);
  if (more <= 0 || random_.unit() < std::exp(-double(more) / temperature)) {
    coverage_.makeSwap();
    ticket ^= point(x) | point(y);
  }
}

bool WheelSearch::timeToStop() {
  const double now = seconds();
  if (options_.stop.stop_requested())
    end_ = WheelEnd::Stopped;
  else if (now >= options_.seconds)
    end_ = WheelEnd::TimeUp;
  if (now - lastReport_ >= kProgressInterval)
    report();
  return end_.has_value();
}

void WheelSearch::report() {
  lastReport_ = seconds();
  if (options_.progress)
    options_.progress({best_.size(), tickets_.size(), coverage_.uncoveredCount(), lowerBound_, lastReport_});
}

} // namespace

std::optional<std::string> wheelSearchRefusal(const WheelShape &shape) {
  if (std::optional<std::string> error = wheelShapeError(shape))
    return error;
  const uint64_t targets = binomial(shape.v, shape.m);
  if (targets > kMaxWheelTargets)
    return "a wheel of " + std::to_string(shape.v) + " numbers for " + std::to_string(shape.m) +
           " drawn has " + std::to_string(targets) + " draws to cover, more than the " +
           std::to_string(kMaxWheelTargets) + " a wheel may have";
  return std::nullopt;
}

WheelResult findWheel(const WheelShape &shape, const WheelOptions &options) {
  return WheelSearch(shape, options).run();
}

} // namespace zeblo

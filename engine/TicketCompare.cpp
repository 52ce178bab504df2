// TicketCompare: counts the hits of every ticket on every draw of a range under one of the
// comparison modes and writes the pairs that reach the minimum.
//
// What a mode compares depends only on the game, so it is worked out once per call: Plain and
// Alternate compare the first count bytes of picks with the first set's window of the draw (the
// read position has passed count after the first set), Straight, FrontPair and BackPair compare
// fixed picks bytes with fixed draw windows, and AnyOrder counts the different ticket digits
// found among the first setCount draw positions (a digit is looked for at its first position
// only, and each position scores once). Every pair is then scored with a few table lookups.
#include "engine/EngineServices.h"
#include "engine/TicketRules.h"

#include <algorithm>

namespace zeblo::engine {
namespace {

constexpr unsigned kPumpInterval = 400;

struct GameShape {
  unsigned sets = 0;
  unsigned drawn[ZEBLO_MAX_SETS + 1] = {}; // sets not in use draw nothing
};

GameShape shapeOf(const GameHeader &game) {
  GameShape shape;
  shape.sets = std::min<unsigned>(game.setCount, ZEBLO_MAX_SETS);
  for (unsigned s = 0; s < shape.sets; ++s)
    shape.drawn[s] = game.sets[s].drawn;
  return shape;
}

// Plain and Alternate: hits = for every draw position of the window, how many of the first
// count bytes of picks hold its number.
class WindowScorer {
public:
  explicit WindowScorer(unsigned window) : window_(std::min<unsigned>(window, ZEBLO_MAX_PICKS)) {}
  void prepare(const TicketRecord &ticket) {
    std::memset(counts_, 0, sizeof counts_);
    unsigned n = std::min<unsigned>(ticket.count, ZEBLO_TICKET_PICKS);
    for (unsigned k = 0; k < n; ++k)
      ++counts_[ticket.picks[k]];
  }
  uint32_t score(const uint8_t *drawn) const {
    uint32_t hits = 0;
    if (window_ == ZEBLO_MAX_PICKS) {
      for (unsigned p = 0; p < ZEBLO_MAX_PICKS; ++p)
        hits += counts_[drawn[p]];
    } else {
      for (unsigned p = 0; p < window_; ++p)
        hits += counts_[drawn[p]];
    }
    return hits;
  }

private:
  unsigned window_;
  uint8_t counts_[256];
};

// Straight, FrontPair, BackPair: a fixed list of (picks byte, draw window) comparisons.
class TermScorer {
public:
  void addTerm(unsigned pick, unsigned first, unsigned last) {
    first = std::min<unsigned>(first, ZEBLO_MAX_PICKS);
    last = std::min<unsigned>(last, ZEBLO_MAX_PICKS);
    if (pick < ZEBLO_TICKET_PICKS && first < last && terms_ < ZEBLO_TICKET_PICKS)
      term_[terms_++] = Term{uint8_t(pick), uint8_t(first), uint8_t(last)};
  }
  void prepare(const TicketRecord &ticket) {
    for (unsigned j = 0; j < terms_; ++j)
      value_[j] = ticket.picks[term_[j].pick];
    packed_ = packable();
    if (packed_) {
      // One byte lane per draw position 0..7: the ticket's value and a mask of the lanes used.
      values_ = lanes_ = 0;
      for (unsigned j = 0; j < terms_; ++j) {
        values_ |= uint64_t(value_[j]) << (8 * term_[j].first);
        lanes_ |= uint64_t(0xFF) << (8 * term_[j].first);
      }
    }
  }
  uint32_t score(const uint8_t *drawn) const {
    if (packed_) {
      uint64_t draw;
      std::memcpy(&draw, drawn, sizeof draw);
      uint64_t x = (draw ^ values_) & lanes_;
      uint64_t nonzero = (((x & 0x7F7F7F7F7F7F7F7Full) + 0x7F7F7F7F7F7F7F7Full) | x) & 0x8080808080808080ull;
      return terms_ - uint32_t(__builtin_popcountll(nonzero));
    }
    uint32_t hits = 0;
    for (unsigned j = 0; j < terms_; ++j)
      for (unsigned p = term_[j].first; p < term_[j].last; ++p)
        hits += drawn[p] == value_[j];
    return hits;
  }

private:
  // Every term compares one byte with one of the draw positions 0..7, each position once.
  bool packable() const {
    unsigned used = 0;
    for (unsigned j = 0; j < terms_; ++j) {
      if (term_[j].last != term_[j].first + 1 || term_[j].first >= 8 || (used >> term_[j].first) & 1u)
        return false;
      used |= 1u << term_[j].first;
    }
    return true;
  }

  struct Term {
    uint8_t pick, first, last;
  };
  Term term_[ZEBLO_TICKET_PICKS] = {};
  uint8_t value_[ZEBLO_TICKET_PICKS] = {};
  unsigned terms_ = 0;
  bool packed_ = false;
  uint64_t values_ = 0, lanes_ = 0;
};

TermScorer straightTerms(const GameShape &shape) {
  TermScorer scorer;
  unsigned read = 0, start = 0, end = 0;
  for (unsigned i = 0; i < shape.sets; ++i) {
    end += shape.drawn[i];
    for (unsigned limit = end + i; read < limit && read < ZEBLO_TICKET_PICKS; ++read)
      scorer.addTerm(read, start, end);
    read = std::max(read, end + i) + 1; // the separator
    start = end;
  }
  return scorer;
}

// FrontPair scores the digits of sets 1 and 2, BackPair those of the last two sets; the digit
// of set i sits at picks byte 2i, behind i separators.
TermScorer pairTerms(const GameShape &shape, bool front) {
  TermScorer scorer;
  for (unsigned i = 0; i < shape.sets; ++i)
    if (front ? i <= 1 : i + 3 > shape.sets)
      scorer.addTerm(2 * i, i, i + 1);
  return scorer;
}

class AnyOrderScorer {
public:
  explicit AnyOrderScorer(unsigned sets) : sets_(sets) {}
  void prepare(const TicketRecord &ticket) {
    std::memset(member_, 0, sizeof member_);
    small_ = true;
    digits_ = 0;
    for (unsigned i = 0; i < sets_; ++i) {
      uint8_t v = ticket.picks[2 * i];
      member_[v] = true;
      small_ = small_ && v < 64;
      digits_ |= uint64_t(1) << (v & 63);
    }
  }
  uint32_t score(const uint8_t *drawn) const {
    if (small_) {
      // All ticket digits below 64: the different draw digits form a bit set as well.
      uint64_t seen = 0;
      for (unsigned p = 0; p < sets_; ++p)
        seen |= drawn[p] < 64 ? uint64_t(1) << drawn[p] : 0;
      return uint32_t(__builtin_popcountll(seen & digits_));
    }
    uint32_t hits = 0;
    for (unsigned p = 0; p < sets_; ++p)
      if (member_[drawn[p]] && !alreadyPlaced(drawn, p, drawn[p]))
        ++hits;
    return hits;
  }

private:
  unsigned sets_;
  bool member_[256];
  bool small_ = false;
  uint64_t digits_ = 0;
};

class NoHitsScorer {
public:
  void prepare(const TicketRecord &) {}
  uint32_t score(const uint8_t *) const { return 0; }
};

struct PairRun {
  ZebloWindow owner;
  const TicketRecord *tickets;
  unsigned ticketCount;
  const DrawRecord *draws; // draw 1 first
  unsigned startDraw, endDraw;
  uint32_t minimumHits;
  CompareResult *results;
};

// The scorer and the run's fields are copied into locals so that the result stores cannot be
// taken to change them, which keeps the inner loop in registers.
template <bool pump, class Scorer> uint32_t scoreAllPairs(const PairRun &run, const Scorer &prototype) {
  const unsigned startDraw = run.startDraw, endDraw = run.endDraw;
  const uint32_t minimumHits = run.minimumHits;
  const DrawRecord *const draws = run.draws;
  CompareResult *const results = run.results;
  uint32_t written = 0;
  for (unsigned t = 1; t <= run.ticketCount; ++t) {
    Scorer scorer = prototype;
    scorer.prepare(run.tickets[t - 1]);
    unsigned phase = (t + startDraw) % kPumpInterval;
    for (unsigned d = startDraw; d <= endDraw; ++d) {
      if constexpr (pump) {
        if (phase == 0)
          reportBusy(run.owner, ZEBLO_BUSY_PUMP);
        if (++phase == kPumpInterval)
          phase = 0;
      }
      uint32_t hits = scorer.score(draws[d - 1].drawnNumbers);
      if (hits >= minimumHits)
        results[written++] = CompareResult{t, d, hits};
    }
  }
  return written;
}

template <class Scorer> uint32_t scoreAllPairs(const PairRun &run, const Scorer &scorer) {
  return busyHookInstalled() ? scoreAllPairs<true>(run, scorer) : scoreAllPairs<false>(run, scorer);
}

uint32_t compareInMode(const PairRun &run, const GameShape &shape, uint32_t mode) {
  if (shape.sets == 0) {
    NoHitsScorer none;
    return scoreAllPairs(run, none);
  }
  switch (mode) {
  case Plain:
  case Alternate: {
    WindowScorer scorer(shape.drawn[0] + (mode == Alternate ? shape.drawn[1] : 0));
    return scoreAllPairs(run, scorer);
  }
  case Straight: {
    TermScorer scorer = straightTerms(shape);
    return scoreAllPairs(run, scorer);
  }
  case FrontPair:
  case BackPair: {
    TermScorer scorer = pairTerms(shape, mode == FrontPair);
    return scoreAllPairs(run, scorer);
  }
  case AnyOrder: {
    AnyOrderScorer scorer(shape.sets);
    return scoreAllPairs(run, scorer);
  }
  default: {
    NoHitsScorer none;
    return scoreAllPairs(run, none);
  }
  }
}

} // namespace
} // namespace zeblo::engine

using namespace zeblo::engine;

extern "C" ZEBLO_EXPORT uint32_t TicketCompare(ZebloWindow owner, const TicketFileImage *image,
                                               const GameHeader *gameImage, CompareResult *results,
                                               uint32_t minimumHits, uint32_t endDraw, uint32_t startDraw,
                                               uint32_t mode) {
  if (!image || !gameImage || !results || image->ticketsOffset < sizeof(TicketFileImage))
    return 0;
  startDraw = std::max<uint32_t>(startDraw, 1);
  endDraw = std::min<uint32_t>(endDraw, gameImage->drawCount);
  if (startDraw > endDraw || image->ticketCount == 0)
    return 0;
  const auto *gameBytes = reinterpret_cast<const uint8_t *>(gameImage);
  PairRun run{owner,
              ticketRecords(image),
              image->ticketCount,
              reinterpret_cast<const DrawRecord *>(gameBytes + gameImage->headerSize),
              startDraw,
              endDraw,
              minimumHits,
              results};
  reportBusy(owner, ZEBLO_BUSY_BEGIN);
  uint32_t written = compareInMode(run, shapeOf(*gameImage), mode);
  reportBusy(owner, ZEBLO_BUSY_END);
  return written;
}

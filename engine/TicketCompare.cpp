// TicketCompare: counts the hits of every ticket on every draw of a range under one of the
// comparison modes and writes the pairs that reach the minimum.
//
// What a mode compares depends only on the game, so it is worked out once per call: Plain and
// Alternate compare the first count bytes of picks with the first set's window of the draw (the
// read position has passed count after the first set), Straight, FrontPair and BackPair compare
// fixed picks bytes with fixed draw windows, and AnyOrder counts the different ticket digits
// found among the first setCount draw positions (a digit is looked for at its first position
// only, and each position scores once).
//
// When the draw positions a mode reads fit on the stack column by column (DrawColumns), every
// ticket becomes a short list of (column, value, weight) terms and is scored against 64 draws
// at a time (ColumnScanner); the digit games go this way. Lotto and keno games, terms that
// compare a byte with a window of several positions, and AnyOrder, which asks only whether a
// window holds a digit, are held number by number (DrawBitmaps), and a ticket's hits on 64
// draws are a bit-sliced sum of the words of its numbers (BitSlicedTicket). Both scans are
// built for AVX2 and for the baseline processor and pick one at run time. What is left
// (tickets holding numbers of 128 and more) is scored pair by pair with a few table lookups on
// the draw record.
#include "engine/ColumnScanner.h"
#include "engine/DrawBitmaps.h"
#include "engine/EngineServices.h"
#include "engine/TicketRules.h"

#include <algorithm>
#include <cstring>

namespace zeblo::engine {
namespace {

constexpr unsigned kProgressInterval = 400;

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

// Straight, FrontPair, BackPair: picks bytes each compared with a window [first, last) of draw
// positions, every comparison inside the 17 picks bytes and the 20 draw positions.
struct WindowTerms {
  struct Term {
    uint8_t pick, first, last;
  };
  Term term[ZEBLO_TICKET_PICKS] = {};
  unsigned count = 0;

  void add(unsigned pick, unsigned first, unsigned last) {
    first = std::min<unsigned>(first, ZEBLO_MAX_PICKS);
    last = std::min<unsigned>(last, ZEBLO_MAX_PICKS);
    if (pick < ZEBLO_TICKET_PICKS && first < last && count < ZEBLO_TICKET_PICKS)
      term[count++] = Term{uint8_t(pick), uint8_t(first), uint8_t(last)};
  }
};

class TermScorer {
public:
  explicit TermScorer(const WindowTerms &terms) : terms_(terms.count) {
    std::copy(terms.term, terms.term + terms.count, term_);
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

  using Term = WindowTerms::Term;
  Term term_[ZEBLO_TICKET_PICKS] = {};
  uint8_t value_[ZEBLO_TICKET_PICKS] = {};
  unsigned terms_ = 0;
  bool packed_ = false;
  uint64_t values_ = 0, lanes_ = 0;
};

// Some term compares its byte with more than one draw position.
bool spansWindows(const WindowTerms &terms) {
  return std::any_of(terms.term, terms.term + terms.count,
                     [](const WindowTerms::Term &term) { return term.last - term.first > 1; });
}

WindowTerms straightTerms(const GameShape &shape) {
  WindowTerms terms;
  unsigned read = 0, start = 0, end = 0;
  for (unsigned i = 0; i < shape.sets; ++i) {
    end += shape.drawn[i];
    for (unsigned limit = end + i; read < limit && read < ZEBLO_TICKET_PICKS; ++read)
      terms.add(read, start, end);
    read = std::max(read, end + i) + 1; // the separator
    start = end;
  }
  return terms;
}

// FrontPair scores the digits of sets 1 and 2, BackPair those of the last two sets; the digit
// of set i sits at picks byte 2i, behind i separators.
WindowTerms pairTerms(const GameShape &shape, bool front) {
  WindowTerms terms;
  for (unsigned i = 0; i < shape.sets; ++i)
    if (front ? i <= 1 : i + 3 > shape.sets)
      terms.add(2 * i, i, i + 1);
  return terms;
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

// What the host's progress callback has been told: the pairs scored so far and whether it
// asked to stop.
struct ProgressState {
  ZebloWindow owner;
  CompareProgress service;
  uint64_t total = 0, scored = 0;
  bool stopped = false;

  // Tells the callback, at done pairs; false once it asked to stop.
  bool report(uint64_t done) {
    if (!stopped && service.fn(owner, done, total, service.context) == 0)
      stopped = true;
    return !stopped;
  }
};

struct PairRun {
  ProgressState *progress; // null without a callback
  const TicketRecord *tickets;
  unsigned ticketCount;
  const DrawRecord *draws; // the start draw first
  unsigned startDraw, drawCount;
  uint32_t minimumHits;
  CompareResult *results;
};

bool stopped(const PairRun &run) { return run.progress && run.progress->stopped; }

// The first run index d of ticket t where (t + startDraw + d) is a multiple of 400.
unsigned firstProgressPoint(const PairRun &run, unsigned t) {
  return (kProgressInterval - (t + run.startDraw) % kProgressInterval) % kProgressInterval;
}

// Calls work(from, to) over the run's draws [0, drawCount) for ticket t, cut where (t + d) is a
// multiple of 400: there the host's callback is told before the pair (t, d) is scored, and
// the rest of the ticket is left when it asks to stop.
template <class Work> void inProgressSegments(const PairRun &run, unsigned t, Work &&work) {
  unsigned from = 0;
  if (ProgressState *progress = run.progress) {
    for (unsigned due = firstProgressPoint(run, t); due < run.drawCount; due += kProgressInterval) {
      work(from, due);
      progress->scored += due - from;
      from = due;
      if (!progress->report(progress->scored))
        return;
    }
    progress->scored += run.drawCount - from;
  }
  work(from, run.drawCount);
}

// Scores the pairs of ticket t on their draw records. The scorer and the run's fields are
// copied into locals so that the result stores cannot be taken to change them, which keeps the
// loop in registers.
// Scores the pairs of ticket t with the draws [from, to) of the run, from out on. The scorer
// and the run's fields are copied into locals so that the result stores cannot be taken to
// change them, which keeps the loop in registers.
template <class Scorer>
uint32_t scoreTicketDraws(const PairRun &run, unsigned t, const Scorer &prototype, unsigned from, unsigned to,
                          CompareResult *out) {
  const unsigned startDraw = run.startDraw;
  const uint32_t minimumHits = run.minimumHits;
  const DrawRecord *const draws = run.draws;
  Scorer scorer = prototype;
  scorer.prepare(run.tickets[t - 1]);
  uint32_t written = 0;
  for (unsigned k = from; k < to; ++k) {
    uint32_t hits = scorer.score(draws[k].drawnNumbers);
    if (hits >= minimumHits)
      out[written++] = CompareResult{t, startDraw + k, hits};
  }
  return written;
}

template <class Scorer> uint32_t scoreAllPairs(const PairRun &run, const Scorer &prototype) {
  uint32_t written = 0;
  for (unsigned t = 1; t <= run.ticketCount && !stopped(run); ++t)
    inProgressSegments(run, t, [&](unsigned from, unsigned to) {
      written += scoreTicketDraws(run, t, prototype, from, to, run.results + written);
    });
  return written;
}

// Tells the host's callback of the progress points of ticket t among the draws [from, to),
// about to be scored in one scan that does not go draw by draw. False when it asked to stop.
bool reportProgress(const PairRun &run, unsigned t, unsigned from, unsigned to) {
  ProgressState *progress = run.progress;
  if (!progress)
    return true;
  unsigned due = firstProgressPoint(run, t);
  if (due < from)
    due += (from - due + kProgressInterval - 1) / kProgressInterval * kProgressInterval;
  for (; due < to; due += kProgressInterval)
    if (!progress->report(progress->scored + (due - from)))
      return false;
  progress->scored += to - from;
  return true;
}

// Which picks bytes of a ticket a mode compares with which windows of draw positions, as
// BitSlicedTicket terms: Plain and Alternate the first count bytes with one window, Straight
// and the pairs fixed bytes with fixed windows, AnyOrder the different digits at picks bytes
// 0, 2, 4... with the window of the first setCount positions, each scoring once however often
// the draw holds it.
struct BitPlan {
  enum class Kind { CountedBytes, FixedBytes, DistinctDigits };
  Kind kind = Kind::FixedBytes;
  WindowTerms terms;
  DrawWindow window[DrawBitmaps::kMaxWindows] = {};
  unsigned windows = 0;
  uint8_t windowOf[ZEBLO_TICKET_PICKS] = {}; // of every term

  // One window of the first `positions` draw positions: Plain and Alternate count bytes in it,
  // AnyOrder digits in the first setCount positions.
  static BitPlan firstPositions(Kind kind, unsigned positions) {
    BitPlan plan;
    plan.kind = kind;
    plan.window[0] = DrawWindow{0, uint8_t(std::min<unsigned>(positions, ZEBLO_MAX_PICKS))};
    plan.windows = 1;
    return plan;
  }

  // False when the terms need more windows than the bitmaps hold.
  static bool fixedBytes(const WindowTerms &terms, BitPlan &plan) {
    plan = BitPlan{};
    plan.terms = terms;
    for (unsigned j = 0; j < terms.count; ++j) {
      const DrawWindow w{terms.term[j].first, terms.term[j].last};
      unsigned g = 0;
      while (g < plan.windows && (plan.window[g].first != w.first || plan.window[g].last != w.last))
        ++g;
      if (g == plan.windows) {
        if (plan.windows == DrawBitmaps::kMaxWindows)
          return false;
        plan.window[plan.windows++] = w;
      }
      plan.windowOf[j] = uint8_t(g);
    }
    return plan.windows > 0;
  }

  DrawBitmaps::Repeats repeats() const {
    return kind == Kind::DistinctDigits ? DrawBitmaps::Repeats::Once : DrawBitmaps::Repeats::Count;
  }

  bool prepare(const TicketRecord &ticket, BitSlicedTicket &out) const {
    out.clear();
    if (kind == Kind::CountedBytes)
      return out.add(0, ticket.picks, std::min<unsigned>(ticket.count, ZEBLO_TICKET_PICKS));
    if (kind == Kind::DistinctDigits) {
      uint8_t digit[ZEBLO_MAX_SETS];
      unsigned n = 0;
      for (unsigned i = 0; i < std::min<unsigned>(window[0].last, ZEBLO_MAX_SETS); ++i)
        if (!alreadyPlaced(digit, n, ticket.picks[2 * i]))
          digit[n++] = ticket.picks[2 * i];
      return out.add(0, digit, n);
    }
    for (unsigned g = 0; g < windows; ++g) {
      uint8_t values[ZEBLO_TICKET_PICKS];
      unsigned n = 0;
      for (unsigned j = 0; j < terms.count; ++j)
        if (windowOf[j] == g)
          values[n++] = ticket.picks[terms.term[j].pick];
      if (!out.add(g, values, n))
        return false;
    }
    return true;
  }
};

// Ticket t against the draws [from, to) of the run, which start the chunk held in bitmaps at
// draw chunkStart; the fallback scores a ticket that the bitmaps cannot.
template <class Scorer>
uint32_t scoreTicketInChunk(const PairRun &run, const BitPlan &plan, const DrawBitmaps &bitmaps,
                            unsigned chunkStart, unsigned t, unsigned from, unsigned to,
                            const Scorer &fallback, CompareResult *out) {
  if (!reportProgress(run, t, from, to))
    return 0;
  BitSlicedTicket ticket;
  if (!plan.prepare(run.tickets[t - 1], ticket))
    return scoreTicketDraws(run, t, fallback, from, to, out);
  return ticket.scan(bitmaps, run.draws + chunkStart, plan.window, from - chunkStart, to - chunkStart,
                     run.minimumHits, t, run.startDraw + chunkStart, out);
}

// Every pair scored through DrawBitmaps. When the run's draws do not fit one chunk, the tickets
// go in blocks: each ticket of a block collects its results chunk by chunk in a slot of
// drawCount records behind those already written (the caller's array holds ticketCount x
// drawCount records), and the slots are then closed up in ticket order.
template <class Scorer>
uint32_t compareByBitmaps(const PairRun &run, const BitPlan &plan, const Scorer &fallback) {
  DrawBitmaps bitmaps;
  const unsigned chunk = DrawBitmaps::chunkDraws(plan.windows);
  uint32_t written = 0;
  if (run.drawCount <= chunk) {
    bitmaps.fill(run.draws, run.drawCount, plan.window, plan.windows, plan.repeats());
    for (unsigned t = 1; t <= run.ticketCount && !stopped(run); ++t)
      written +=
          scoreTicketInChunk(run, plan, bitmaps, 0, t, 0, run.drawCount, fallback, run.results + written);
    return written;
  }
  constexpr unsigned kBlock = 64;
  for (unsigned first = 1; first <= run.ticketCount && !stopped(run); first += kBlock) {
    const unsigned last = std::min(run.ticketCount, first + kBlock - 1);
    CompareResult *const slots = run.results + written;
    uint32_t filled[kBlock] = {};
    for (unsigned start = 0; start < run.drawCount && !stopped(run); start += chunk) {
      const unsigned end = std::min(run.drawCount, start + chunk);
      bitmaps.fill(run.draws + start, end - start, plan.window, plan.windows, plan.repeats());
      for (unsigned t = first; t <= last && !stopped(run); ++t) {
        CompareResult *slot = slots + size_t(t - first) * run.drawCount;
        filled[t - first] +=
            scoreTicketInChunk(run, plan, bitmaps, start, t, start, end, fallback, slot + filled[t - first]);
      }
    }
    for (unsigned t = first; t <= last; ++t) {
      std::memmove(run.results + written, slots + size_t(t - first) * run.drawCount,
                   sizeof(CompareResult) * filled[t - first]);
      written += filled[t - first];
    }
  }
  return written;
}

// The draw positions a mode reads, as DrawColumns, and how a ticket turns into ColumnScanner
// terms. A plan without columns does not serve the game.
struct ColumnPlan {
  enum class Kind {
    Window, // Plain, Alternate: every distinct number of the first count picks bytes, weighted
            // by how often it occurs, against every column
    Terms,  // Straight, FrontPair, BackPair: picks byte `pick` against column `column`
  };
  struct Compare {
    uint8_t pick, column;
  };
  Kind kind = Kind::Terms;
  uint8_t position[ZEBLO_MAX_PICKS] = {};
  unsigned columns = 0;
  Compare compare[ColumnScanner::kMaxTerms] = {};
  unsigned compares = 0;

  unsigned columnOf(unsigned p) {
    for (unsigned c = 0; c < columns; ++c)
      if (position[c] == p)
        return c;
    position[columns] = uint8_t(p);
    return columns++;
  }
};

// A ticket adds at most window x 17 terms, each weighing at most 17.
ColumnPlan windowPlan(unsigned window) {
  ColumnPlan plan;
  plan.kind = ColumnPlan::Kind::Window;
  if (window * ZEBLO_TICKET_PICKS <= std::min(ColumnScanner::kMaxTerms, ColumnScanner::kMaxHits))
    for (unsigned p = 0; p < window; ++p)
      plan.columnOf(p);
  return plan;
}

ColumnPlan termsPlan(const WindowTerms &terms) {
  ColumnPlan plan;
  plan.kind = ColumnPlan::Kind::Terms;
  for (unsigned j = 0; j < terms.count; ++j)
    for (unsigned p = terms.term[j].first; p < terms.term[j].last; ++p) {
      if (plan.compares == ColumnScanner::kMaxTerms)
        return ColumnPlan{};
      plan.compare[plan.compares++] = ColumnPlan::Compare{terms.term[j].pick, uint8_t(plan.columnOf(p))};
    }
  return plan;
}

void addTicketTerms(const ColumnPlan &plan, const TicketRecord &ticket, ColumnScanner &scanner) {
  const uint8_t *picks = ticket.picks;
  switch (plan.kind) {
  case ColumnPlan::Kind::Window: {
    const unsigned n = std::min<unsigned>(ticket.count, ZEBLO_TICKET_PICKS);
    for (unsigned k = 0; k < n; ++k) {
      if (alreadyPlaced(picks, k, picks[k]))
        continue;
      uint8_t times = uint8_t(std::count(picks + k, picks + n, picks[k]));
      for (unsigned c = 0; c < plan.columns; ++c)
        scanner.add(c, picks[k], times);
    }
    break;
  }
  case ColumnPlan::Kind::Terms:
    for (unsigned j = 0; j < plan.compares; ++j)
      scanner.add(plan.compare[j].column, picks[plan.compare[j].pick], 1);
    break;
  }
}

// Scores every pair 64 draws at a time. False, with nothing written, when the plan does
// not serve the game, its columns of the run's draws do not fit on the stack, or the minimum
// lies beyond what the scanner counts.
bool compareByColumns(const PairRun &run, const ColumnPlan &plan, uint32_t &written) {
  if (run.minimumHits > ColumnScanner::kMaxHits)
    return false;
  DrawColumns columns;
  if (!columns.fill(run.draws, run.drawCount, plan.position, plan.columns))
    return false;
  ColumnScanner scanner(columns);
  const auto minimum = uint8_t(run.minimumHits);
  written = 0;
  for (unsigned t = 1; t <= run.ticketCount && !stopped(run); ++t) {
    scanner.clear();
    addTicketTerms(plan, run.tickets[t - 1], scanner);
    inProgressSegments(run, t, [&](unsigned from, unsigned to) {
      written += scanner.scan(from, to, minimum, t, run.startDraw, run.results + written);
    });
  }
  return true;
}

uint32_t compareInMode(const PairRun &run, const GameShape &shape, uint32_t mode) {
  uint32_t written = 0;
  if (shape.sets == 0) {
    NoHitsScorer none;
    return scoreAllPairs(run, none);
  }
  switch (mode) {
  case Plain:
  case Alternate: {
    const unsigned window =
        std::min<unsigned>(shape.drawn[0] + (mode == Alternate ? shape.drawn[1] : 0), ZEBLO_MAX_PICKS);
    if (compareByColumns(run, windowPlan(window), written))
      return written;
    return compareByBitmaps(run, BitPlan::firstPositions(BitPlan::Kind::CountedBytes, window),
                            WindowScorer(window));
  }
  case Straight:
  case FrontPair:
  case BackPair: {
    const WindowTerms terms = mode == Straight ? straightTerms(shape) : pairTerms(shape, mode == FrontPair);
    // Bytes compared with windows of several positions cost the columns a term per position,
    // the bitmaps one term per byte.
    BitPlan plan;
    const bool fixed = BitPlan::fixedBytes(terms, plan);
    if (!(fixed && spansWindows(terms)) && compareByColumns(run, termsPlan(terms), written))
      return written;
    if (fixed)
      return compareByBitmaps(run, plan, TermScorer(terms));
    TermScorer scorer(terms);
    return scoreAllPairs(run, scorer);
  }
  case AnyOrder:
    return compareByBitmaps(run, BitPlan::firstPositions(BitPlan::Kind::DistinctDigits, shape.sets),
                            AnyOrderScorer(shape.sets));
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
  const auto *draws = reinterpret_cast<const DrawRecord *>(gameBytes + gameImage->headerSize);
  const unsigned drawCount = endDraw - startDraw + 1;
  ProgressState progress{owner, compareProgress(), uint64_t(image->ticketCount) * drawCount};
  PairRun run{progress.service.fn ? &progress : nullptr,
              ticketRecords(image),
              image->ticketCount,
              draws + (startDraw - 1),
              startDraw,
              drawCount,
              minimumHits,
              results};
  const uint32_t written = compareInMode(run, shapeOf(*gameImage), mode);
  return progress.stopped ? 0 : written;
}

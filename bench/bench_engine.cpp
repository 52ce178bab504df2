// Speed of the ticket engine against the rules applied step by step, byte by byte: ticket
// comparison of 500 tickets in every mode on every kind of game (a keno game, a lotto game
// with a bonus number from the same cage, a three-digit game), and 1,400 random tickets into an
// empty file. Each benchmark first checks that the library and the step-by-step loop give
// identical results; the table at the end gives the ratios.
#include "bench/RatioReporter.h"
#include "engine/ZebloEngine.h"
#include "tests/engine/LiteralEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Both the ticket records and the results buffer are sized from this count, the buffer as tickets
// times draws.
constexpr unsigned kTickets = 500;

enum class Kind { Keno, Lotto, Digits };

// The byte vectors own the memory, and header() and image() cast their start anew at each call, so
// a moved Workload keeps no stale pointer.
struct Workload {
  unsigned draws = 0;
  std::vector<uint8_t> game, tickets;
  std::vector<CompareResult> results;
  const GameHeader *header() const { return reinterpret_cast<const GameHeader *>(game.data()); }
  TicketFileImage *image() { return reinterpret_cast<TicketFileImage *>(tickets.data()); }
};

// `count` different numbers of low .. high, the first `sorted` of them ascending.
std::vector<uint8_t> distinctNumbers(std::mt19937 &rng, unsigned low, unsigned high, unsigned count,
                                     unsigned sorted) {
  // Needs sorted <= count <= high - low + 1: with a larger count the resize below would append
  // zeros as if they were drawn numbers.
  std::vector<uint8_t> pool;
  for (unsigned n = low; n <= high; ++n)
    pool.push_back(uint8_t(n));
  std::shuffle(pool.begin(), pool.end(), rng);
  // Sorts the front of the shuffled pool only. A lotto draw asks for 7 numbers with 6 sorted, so
  // six come out ascending and the seventh, the bonus number, stays where the shuffle put it.
  std::sort(pool.begin(), pool.begin() + sorted);
  pool.resize(count);
  return pool;
}

// Keno: 20 of 1 .. 80, tickets of 10. Lotto: 6 of 1 .. 49 and a bonus number of the same cage,
// tickets of 6. Digits: three cages of one digit 0 .. 9.
Workload makeWorkload(Kind kind) {
  // The fixed seed gives each kind the same game and tickets on every run, so times of different
  // runs can be compared.
  std::mt19937 rng(7);
  Workload w;
  w.draws = kind == Kind::Keno ? 4000 : 2000;
  w.game.assign(ZEBLO_GAME_HEADER_SIZE + ZEBLO_DRAW_RECORD_SIZE * w.draws, 0);
  auto *h = reinterpret_cast<GameHeader *>(w.game.data());
  h->headerSize = ZEBLO_GAME_HEADER_SIZE;
  h->drawCount = uint16_t(w.draws);
  switch (kind) {
  case Kind::Keno:
    h->setCount = 1;
    h->sets[0] = SetRule{1, 20, 1, 80, 3, 10};
    break;
  case Kind::Lotto:
    h->setCount = 2;
    h->sets[0] = SetRule{1, 6, 1, 49, 6, 6};
    // Cage 1 again, as in the first set, so the bonus number must differ from the six. The digit
    // sets below use cages 1, 2 and 3, so their digits may repeat.
    h->sets[1] = SetRule{1, 1, 1, 49, 6, 6};
    break;
  case Kind::Digits:
    h->setCount = 3;
    for (unsigned s = 0; s < 3; ++s)
      h->sets[s] = SetRule{uint8_t(s + 1), 1, 0, 9, 1, 1};
    break;
  }
  for (unsigned d = 0; d < w.draws; ++d) {
    // The numbers start after the four date bytes of a record, which stay zero here.
    uint8_t *n = w.game.data() + ZEBLO_GAME_HEADER_SIZE + ZEBLO_DRAW_RECORD_SIZE * d + 4;
    std::vector<uint8_t> numbers =
        kind == Kind::Keno ? distinctNumbers(rng, 1, 80, 20, 20)
        : kind == Kind::Lotto
            ? distinctNumbers(rng, 1, 49, 7, 6)
            : std::vector<uint8_t>{uint8_t(rng() % 10), uint8_t(rng() % 10), uint8_t(rng() % 10)};
    std::memcpy(n, numbers.data(), numbers.size());
  }
  w.tickets.assign(ZEBLO_TICKETS_OFFSET + ZEBLO_TICKET_RECORD_SIZE * kTickets, 0);
  w.image()->ticketsOffset = ZEBLO_TICKETS_OFFSET;
  w.image()->ticketCount = kTickets;
  auto *records = reinterpret_cast<TicketRecord *>(w.tickets.data() + ZEBLO_TICKETS_OFFSET);
  for (unsigned t = 0; t < kTickets; ++t) {
    TicketRecord &r = records[t];
    if (kind == Kind::Digits) {
      r.count = 3;
      // The digits go to places 0, 2 and 4 with 0xFF between them, so five bytes are copied
      // although count is 3. Keno and lotto picks are packed without gaps.
      const uint8_t picks[5] = {uint8_t(rng() % 10), 0xFF, uint8_t(rng() % 10), 0xFF, uint8_t(rng() % 10)};
      std::memcpy(r.picks, picks, 5);
    } else {
      r.count = kind == Kind::Keno ? 10 : 6;
      const auto numbers = distinctNumbers(rng, 1, kind == Kind::Keno ? 80 : 49, r.count, r.count);
      std::memcpy(r.picks, numbers.data(), r.count);
    }
  }
  // Room for every ticket matching every draw: 500 x 4,000 = 2,000,000 results for keno, 1,000,000
  // for the other two.
  w.results.resize(size_t(kTickets) * w.draws);
  return w;
}

Workload &workload(Kind kind) {
  // The first call builds all three games and they stay for the whole run. Callers share one
  // results buffer per kind, and each comparison overwrites it.
  static Workload keno = makeWorkload(Kind::Keno), lotto = makeWorkload(Kind::Lotto),
                  digits = makeWorkload(Kind::Digits);
  return kind == Kind::Keno ? keno : kind == Kind::Lotto ? lotto : digits;
}

bool sameResults(Workload &w, uint32_t minimum, uint32_t mode) {
  std::vector<CompareResult> literal(w.results.size());
  uint32_t a = TicketCompare(nullptr, w.image(), w.header(), w.results.data(), minimum, w.draws, 1, mode);
  uint32_t b =
      zeblo::literal::ticketCompare(w.image(), w.header(), literal.data(), minimum, w.draws, 1, mode);
  // The counts are compared first, then only the first a results, since entries beyond them may be
  // left over from an earlier comparison.
  return a == b && std::memcmp(w.results.data(), literal.data(), sizeof(CompareResult) * a) == 0;
}

void compareBench(benchmark::State &state, Kind kind, uint32_t minimum, uint32_t mode, bool literal) {
  Workload &w = workload(kind);
  // Runs before the timed loop, so neither the check nor the building of the games counts in the
  // figures.
  if (!sameResults(w, minimum, mode)) {
    state.SkipWithError("the library and the step-by-step loop disagree");
    return;
  }
  for (auto _ : state) {
    uint32_t n =
        literal ? zeblo::literal::ticketCompare(w.image(), w.header(), w.results.data(), minimum, w.draws, 1,
                                                mode)
                : TicketCompare(nullptr, w.image(), w.header(), w.results.data(), minimum, w.draws, 1, mode);
    benchmark::DoNotOptimize(n);
  }
  // The total of pairs over all iterations, which kIsRate divides by the time taken. Keno adds
  // 2,000,000 pairs per iteration, lotto and digits 1,000,000, so the rate compares kinds with
  // different draw counts.
  state.counters["pairs/s"] = benchmark::Counter(double(kTickets) * w.draws * double(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

// Every mode on every kind of game, ours right before the literal loop. The minimum is one
// that a fair share of the pairs reaches.
const bool registered = [] {
  struct NamedKind {
    const char *name;
    Kind kind;
    uint32_t minimum;
  };
  struct NamedMode {
    const char *name;
    uint32_t mode;
  };
  // Registers 3 x 6 x 2 = 36 benchmarks while the static variable is initialised, before main runs
  // them. The lambda captures by value because the loop variables are gone by then.
  for (const NamedKind k : {NamedKind{"keno", Kind::Keno, 4}, NamedKind{"lotto", Kind::Lotto, 2},
                            NamedKind{"digits", Kind::Digits, 2}})
    for (const NamedMode m : {NamedMode{"Plain", Plain}, NamedMode{"Alternate", Alternate},
                              NamedMode{"Straight", Straight}, NamedMode{"AnyOrder", AnyOrder},
                              NamedMode{"FrontPair", FrontPair}, NamedMode{"BackPair", BackPair}})
      for (int literal : {0, 1})
        benchmark::RegisterBenchmark(
            (std::string("Compare/") + k.name + "/" + m.name + "/literal:" + std::to_string(literal)).c_str(),
            [=](benchmark::State &state) { compareBench(state, k.kind, k.minimum, m.mode, literal); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3)
            ->ReportAggregatesOnly();
  return true;
}();

// A constant time, so that the library, which gets it through the clock hook, and the literal
// loop, which gets it as an argument, can produce the same tickets.
uint32_t fixedClock(void *) { return 424242; }

void BM_CreateRandomTickets(benchmark::State &state) {
  constexpr int kNew = 1400;
  std::vector<uint8_t> game(ZEBLO_GAME_HEADER_SIZE, 0);
  auto *h = reinterpret_cast<GameHeader *>(game.data());
  h->headerSize = ZEBLO_GAME_HEADER_SIZE;
  h->setCount = 1;
  h->sets[0] = SetRule{1, 6, 1, 49, 6, 6};
  BucketCage bucket[ZEBLO_BUCKET_CAGES] = {};
  for (uint8_t n = 1; n <= 49; ++n)
    bucket[0].numbers[bucket[0].count++] = n;
  // Five records more than the tickets asked for. The check compares the whole buffers, so a
  // difference past the last ticket shows too.
  std::vector<uint8_t> mine(ZEBLO_TICKETS_OFFSET + ZEBLO_TICKET_RECORD_SIZE * (kNew + 5));
  std::vector<uint8_t> literal(mine.size());
  // Clearing also wipes ticketsOffset, so it is set again each time. The buffer keeps its size,
  // and the returned pointer stays good.
  auto reset = [](std::vector<uint8_t> &image) {
    std::fill(image.begin(), image.end(), 0);
    reinterpret_cast<TicketFileImage *>(image.data())->ticketsOffset = ZEBLO_TICKETS_OFFSET;
    return reinterpret_cast<TicketFileImage *>(image.data());
  };
  ZebloSetClock(fixedClock, nullptr);
  CreateRandomNumberTickets(nullptr, reset(mine), h, bucket, kNew, 6, 1);
  zeblo::literal::createRandomTickets(reset(literal), h, bucket, kNew, 6, 1, fixedClock(nullptr));
  if (mine != literal) {
    state.SkipWithError("the library and the step-by-step loop disagree");
    return;
  }
  bool useLiteral = state.range(0);
  for (auto _ : state) {
    // Without the reset, the second iteration would start from a file that already holds tickets.
    // Its cost is timed on both sides alike.
    TicketFileImage *image = reset(mine);
    if (useLiteral)
      zeblo::literal::createRandomTickets(image, h, bucket, kNew, 6, 1, fixedClock(nullptr));
    else
      CreateRandomNumberTickets(nullptr, image, h, bucket, kNew, 6, 1);
    benchmark::DoNotOptimize(image->ticketCount);
  }
  ZebloSetClock(nullptr, nullptr);
}
// Arg(0) times the library and Arg(1) the literal loop, named literal:0 and literal:1 like the
// comparison benchmarks.
BENCHMARK(BM_CreateRandomTickets)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("literal")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

} // namespace

ZEBLO_BENCHMARK_MAIN()

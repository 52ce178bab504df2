// Speed of the ticket engine against the rules applied step by step, byte by byte: ticket
// comparison of a keno game in Plain mode and of a three-digit game in every mode (ticket-draw
// pairs per second), and 1,400 random tickets into an empty file. Each benchmark
// first checks that the library and the step-by-step loop give identical results.
#include "engine/ZebloEngine.h"
#include "tests/engine/LiteralEngine.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr unsigned kTickets = 1500;
constexpr unsigned kDraws = 10000;

struct Workload {
  std::vector<uint8_t> game, tickets;
  std::vector<CompareResult> results;
  const GameHeader *header() const { return reinterpret_cast<const GameHeader *>(game.data()); }
  TicketFileImage *image() { return reinterpret_cast<TicketFileImage *>(tickets.data()); }
};

Workload makeWorkload(bool keno) {
  std::mt19937 rng(7);
  Workload w;
  w.game.assign(ZEBLO_GAME_HEADER_SIZE + ZEBLO_DRAW_RECORD_SIZE * kDraws, 0);
  auto *h = reinterpret_cast<GameHeader *>(w.game.data());
  h->headerSize = ZEBLO_GAME_HEADER_SIZE;
  h->drawCount = kDraws;
  unsigned sets = keno ? 1 : 3;
  h->setCount = uint16_t(sets);
  for (unsigned s = 0; s < sets; ++s)
    h->sets[s] = keno ? SetRule{1, 20, 1, 80, 3, 10} : SetRule{uint8_t(s + 1), 1, 0, 9, 1, 1};
  for (unsigned d = 0; d < kDraws; ++d) {
    uint8_t *n = w.game.data() + ZEBLO_GAME_HEADER_SIZE + ZEBLO_DRAW_RECORD_SIZE * d + 4;
    if (keno) {
      std::vector<uint8_t> pool(80);
      for (unsigned i = 0; i < 80; ++i)
        pool[i] = uint8_t(i + 1);
      std::shuffle(pool.begin(), pool.end(), rng);
      std::sort(pool.begin(), pool.begin() + 20);
      std::memcpy(n, pool.data(), 20);
    } else {
      for (unsigned i = 0; i < 3; ++i)
        n[i] = uint8_t(rng() % 10);
    }
  }
  w.tickets.assign(ZEBLO_TICKETS_OFFSET + ZEBLO_TICKET_RECORD_SIZE * kTickets, 0);
  w.image()->ticketsOffset = ZEBLO_TICKETS_OFFSET;
  w.image()->ticketCount = kTickets;
  auto *records = reinterpret_cast<TicketRecord *>(w.tickets.data() + ZEBLO_TICKETS_OFFSET);
  for (unsigned t = 0; t < kTickets; ++t) {
    TicketRecord &r = records[t];
    if (keno) {
      std::vector<uint8_t> pool(80);
      for (unsigned i = 0; i < 80; ++i)
        pool[i] = uint8_t(i + 1);
      std::shuffle(pool.begin(), pool.end(), rng);
      std::sort(pool.begin(), pool.begin() + 10);
      r.count = 10;
      std::memcpy(r.picks, pool.data(), 10);
    } else {
      r.count = 3;
      const uint8_t picks[5] = {uint8_t(rng() % 10), 0xFF, uint8_t(rng() % 10), 0xFF, uint8_t(rng() % 10)};
      std::memcpy(r.picks, picks, 5);
    }
  }
  w.results.resize(size_t(kTickets) * kDraws);
  return w;
}

Workload &kenoWorkload() {
  static Workload w = makeWorkload(true);
  return w;
}
Workload &digitWorkload() {
  static Workload w = makeWorkload(false);
  return w;
}

bool sameResults(Workload &w, uint32_t minimum, uint32_t mode) {
  std::vector<CompareResult> literal(w.results.size());
  uint32_t a = TicketCompare(nullptr, w.image(), w.header(), w.results.data(), minimum, kDraws, 1, mode);
  uint32_t b = zeblo::literal::ticketCompare(w.image(), w.header(), literal.data(), minimum, kDraws, 1, mode);
  return a == b && std::memcmp(w.results.data(), literal.data(), sizeof(CompareResult) * a) == 0;
}

void compareBench(benchmark::State &state, Workload &w, uint32_t minimum, uint32_t mode, bool literal) {
  if (!sameResults(w, minimum, mode)) {
    state.SkipWithError("the library and the step-by-step loop disagree");
    return;
  }
  for (auto _ : state) {
    uint32_t n =
        literal
            ? zeblo::literal::ticketCompare(w.image(), w.header(), w.results.data(), minimum, kDraws, 1, mode)
            : TicketCompare(nullptr, w.image(), w.header(), w.results.data(), minimum, kDraws, 1, mode);
    benchmark::DoNotOptimize(n);
  }
  state.counters["pairs/s"] =
      benchmark::Counter(double(kTickets) * kDraws * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ComparePlainKeno(benchmark::State &state) {
  compareBench(state, kenoWorkload(), 4, Plain, state.range(0));
}
BENCHMARK(BM_ComparePlainKeno)->Arg(0)->Arg(1)->ArgName("literal")->Unit(benchmark::kMillisecond);

void BM_CompareDigits(benchmark::State &state) {
  compareBench(state, digitWorkload(), 2, uint32_t(state.range(0)), state.range(1));
}
BENCHMARK(BM_CompareDigits)
    ->ArgsProduct({{Plain, Alternate, Straight, AnyOrder, FrontPair, BackPair}, {0, 1}})
    ->ArgNames({"mode", "literal"})
    ->Unit(benchmark::kMillisecond);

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
  std::vector<uint8_t> mine(ZEBLO_TICKETS_OFFSET + ZEBLO_TICKET_RECORD_SIZE * (kNew + 5));
  std::vector<uint8_t> literal(mine.size());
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
    TicketFileImage *image = reset(mine);
    if (useLiteral)
      zeblo::literal::createRandomTickets(image, h, bucket, kNew, 6, 1, fixedClock(nullptr));
    else
      CreateRandomNumberTickets(nullptr, image, h, bucket, kNew, 6, 1);
    benchmark::DoNotOptimize(image->ticketCount);
  }
  ZebloSetClock(nullptr, nullptr);
}
BENCHMARK(BM_CreateRandomTickets)->Arg(0)->Arg(1)->ArgName("literal")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

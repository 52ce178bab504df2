// Small builders for the ticket tests: a game image with chosen sets and draws, and a ticket
// file image with room for more tickets.
#pragma once

#include "engine/ZebloEngine.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace zeblo::testing {

class TestGame {
public:
  explicit TestGame(std::initializer_list<SetRule> sets, const std::string &fileName = "LOTTO.ZEB")
      : bytes_(ZEBLO_GAME_HEADER_SIZE, 0) {
    GameHeader &h = header();
    h.headerSize = ZEBLO_GAME_HEADER_SIZE;
    h.setCount = uint16_t(sets.size());
    unsigned i = 0;
    for (const SetRule &s : sets)
      h.sets[i++] = s;
    std::strncpy(h.fileName, fileName.c_str(), sizeof h.fileName - 1);
    std::memcpy(h.signature, ZEBLO_GAME_SIGNATURE, 12);
  }

  // A one-cage lotto: one set drawing `drawn` of 1..high, played as `drawn`.
  static TestGame lotto(uint8_t drawn, uint8_t high = 49) {
    return TestGame({SetRule{1, drawn, 1, high, drawn, drawn}});
  }
  // A digit game: `digits` cages of one number 0..9 each.
  static TestGame digits(unsigned digits) {
    TestGame g(std::initializer_list<SetRule>{});
    g.header().setCount = uint16_t(digits);
    for (unsigned i = 0; i < digits; ++i)
      g.header().sets[i] = SetRule{uint8_t(i + 1), 1, 0, 9, 1, 1};
    return g;
  }

  void addDraw(std::initializer_list<uint8_t> numbers) {
    DrawRecord record{};
    record.year = 2024;
    record.month = 1;
    record.day = 1;
    unsigned i = 0;
    for (uint8_t n : numbers)
      record.drawnNumbers[i++] = n;
    const auto *raw = reinterpret_cast<const uint8_t *>(&record);
    bytes_.insert(bytes_.end(), raw, raw + sizeof record);
    ++header().drawCount;
  }

  GameHeader &header() { return *reinterpret_cast<GameHeader *>(bytes_.data()); }
  const GameHeader *game() const { return reinterpret_cast<const GameHeader *>(bytes_.data()); }
  const uint8_t *data() const { return bytes_.data(); }

private:
  std::vector<uint8_t> bytes_;
};

class TestTickets {
public:
  explicit TestTickets(unsigned room = 20)
      : bytes_(ZEBLO_TICKETS_OFFSET + ZEBLO_TICKET_RECORD_SIZE * room, 0) {
    image()->ticketsOffset = ZEBLO_TICKETS_OFFSET;
  }
  TicketFileImage *image() { return reinterpret_cast<TicketFileImage *>(bytes_.data()); }
  unsigned count() { return image()->ticketCount; }
  TicketRecord &record(unsigned i) {
    return reinterpret_cast<TicketRecord *>(bytes_.data() + ZEBLO_TICKETS_OFFSET)[i];
  }
  // Stores a ticket as given (count, then the picks bytes) and counts it.
  void add(uint8_t count, std::initializer_list<uint8_t> picks) {
    TicketRecord &r = record(image()->ticketCount++);
    r = TicketRecord{};
    r.count = count;
    unsigned i = 0;
    for (uint8_t p : picks)
      r.picks[i++] = p;
  }
  std::vector<uint8_t> picks(unsigned i) { return {record(i).picks, record(i).picks + ZEBLO_TICKET_PICKS}; }
  std::vector<uint8_t> &bytes() { return bytes_; }

private:
  std::vector<uint8_t> bytes_;
};

// picks bytes padded with zeros to 17.
inline std::vector<uint8_t> picksOf(std::initializer_list<uint8_t> values) {
  std::vector<uint8_t> v(values);
  v.resize(ZEBLO_TICKET_PICKS, 0);
  return v;
}

} // namespace zeblo::testing

// Reading follows the text's own rules: everything up to the first Ctrl-Z; only digits, blanks,
// commas, carriage returns and line feeds, except that after a line feed everything up to the
// next digit is passed over; the commas of the first line give the number of cages. Each ticket
// is read from its own line only, so a line with fewer cages leaves the later cages empty and
// never takes numbers from the next line; a line with numbers for more cages than the game has
// is refused. Every number must fit its byte and the range of its cage, and the numbers and
// separators of a line must fit the 17 picks bytes; all of it is checked before a byte is
// stored. A text in the form of our own ticket export is read as its ticket lines alone.
#include "textio/core/TicketImport.h"

#include "base/FormattedText.h"
#include "textio/core/ImportText.h"
#include "textio/core/TicketExport.h"

#include <algorithm>

namespace zeblo {
namespace {

constexpr char kCtrlZ = 0x1A;
constexpr char kLineMark = '|';
constexpr unsigned kNumbersPerCage = 20;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAllowed(char c) { return isDigit(c) || c == ' ' || c == ',' || c == '\r' || c == '\n' || c == kCtrlZ; }

Message refusal(const std::string &text, const char *title) {
  return Message{text, title, MessageIcon::Error, MessageButtons::Ok};
}

// Checks the characters and marks every counted line end with "|"; lines is the number of
// tickets.
bool checkText(std::string &text, unsigned &lines, Message &message) {
  lines = 0;
  if (text.size() <= 1)
    return true;
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '\n') {
      ++lines;
      text[i++] = kLineMark;
      while (i < text.size() && !isDigit(text[i]))
        ++i;
    } else if (isAllowed(c)) {
      ++i;
    } else {
      message = refusal(formatText("  Line %u,  Character = '%c'", lines + 1, c),
                        "Invalid Character in Import File");
      return false;
    }
  }
  return true;
}

unsigned cagesOnFirstLine(const std::string &text) {
  size_t end = std::min(text.find(kLineMark), text.size());
  return 1 + unsigned(std::count(text.begin(), text.begin() + std::ptrdiff_t(end), ','));
}

const SetRule *governingSet(const GameView &game, unsigned cage) {
  for (unsigned s = 1; s <= game.setCount(); ++s)
    if (game.set(s).cage == cage)
      return &game.set(s);
  return nullptr;
}

class LineReader {
public:
  LineReader(const std::string &text, size_t begin, size_t end) : text_(text), pos_(begin), end_(end) {}

  void skipBlanks() {
    while (pos_ < end_ && (text_[pos_] == ' ' || text_[pos_] == '\r'))
      ++pos_;
  }
  bool atNumber() {
    skipBlanks();
    return pos_ < end_ && isDigit(text_[pos_]);
  }
  // A number, saturated far above any byte value.
  unsigned number() {
    unsigned long long v = 0;
    while (pos_ < end_ && isDigit(text_[pos_]))
      v = std::min<unsigned long long>(v * 10 + unsigned(text_[pos_++] - '0'), UINT32_MAX);
    return unsigned(v);
  }
  void skipComma() {
    skipBlanks();
    if (pos_ < end_ && text_[pos_] == ',')
      ++pos_;
  }
  bool holdsDigits() const {
    return std::any_of(text_.begin() + std::ptrdiff_t(pos_), text_.begin() + std::ptrdiff_t(end_), isDigit);
  }

private:
  const std::string &text_;
  size_t pos_, end_;
};

// Reads ticket `line` (1-based) from text[begin, end) into record.
bool readTicket(LineReader reader, unsigned line, unsigned cages, const GameView &game, TicketRecord &record,
                Message &message) {
  const char *kInvalid = "Invalid Character in Import File";
  unsigned at = 0;
  for (unsigned c = 1; c <= cages; ++c) {
    if (c > 1) {
      if (at >= ZEBLO_TICKET_PICKS) {
        message = refusal(formatText("  Line = %u,  More numbers than a ticket can hold.", line),
                          "Invalid Import File");
        return false;
      }
      record.picks[at++] = ZEBLO_CAGE_SEPARATOR;
    }
    const SetRule *rule = governingSet(game, c);
    for (unsigned k = 0; k < kNumbersPerCage && reader.atNumber(); ++k) {
      unsigned v = reader.number();
      if (v > 255 || !rule || v < rule->low || v > rule->high) {
        message = refusal(formatText("  Line = %u,  Character = '%u'", line, v), kInvalid);
        return false;
      }
      if (at >= ZEBLO_TICKET_PICKS) {
        message = refusal(formatText("  Line = %u,  More numbers than a ticket can hold.", line),
                          "Invalid Import File");
        return false;
      }
      record.picks[at++] = uint8_t(v);
      ++record.count;
    }
    reader.skipComma();
  }
  if (reader.holdsDigits()) {
    message = refusal("Number of cages do not match the game file.", "Invalid Import File");
    return false;
  }
  return true;
}

} // namespace

Outcome<TicketImage> importTicketText(std::string_view input, const GameView &game,
                                      std::string_view gameFileName) {
  Message message;
  std::string text(input.substr(0, std::min(input.find(kCtrlZ), input.size())));
  // Our own ticket export comes back as its tickets: its comment and the positions are passed over.
  if (std::optional<std::string> lines = ticketLinesOfExport(text))
    text = std::move(*lines);
  unsigned tickets = 0;
  if (!checkText(text, tickets, message))
    return Outcome<TicketImage>::failure(message);
  unsigned cages = cagesOnFirstLine(text);
  if (cages != game.cageCount())
    return Outcome<TicketImage>::failure(
        refusal("Number of cages do not match the game file.", "Invalid Import File"));
  if (tickets > kMaxTickets)
    return Outcome<TicketImage>::failure(
        refusal(formatText("More than %u tickets in the import file.", kMaxTickets), "Invalid Import File"));
  TicketImage image = newTicketImage(game, gameFileName);
  image.assign(image.begin(), image.begin() + ZEBLO_TICKETS_OFFSET);
  image.resize(ZEBLO_TICKETS_OFFSET + ZEBLO_TICKET_RECORD_SIZE * (size_t(tickets) + 5), 0);
  ticketHeader(image).ticketCount = uint16_t(tickets);
  auto *records = reinterpret_cast<TicketRecord *>(image.data() + ZEBLO_TICKETS_OFFSET);
  size_t pos = 0;
  for (unsigned i = 1; i <= tickets; ++i) {
    size_t end = std::min(text.find(kLineMark, pos), text.size());
    if (!readTicket(LineReader(text, pos, end), i, cages, game, records[i - 1], message))
      return Outcome<TicketImage>::failure(message);
    pos = end + 1;
    while (pos < text.size() && !isDigit(text[pos]))
      ++pos;
  }
  return Outcome<TicketImage>::success(std::move(image));
}

Outcome<TicketImage> importTicketFile(const std::string &path, const GameView &game,
                                      std::string_view gameFileName) {
  Outcome<std::string> text = readImportText(path, "Play Import");
  if (!text.ok())
    return Outcome<TicketImage>::failure(*text.message);
  return importTicketText(*text.value, game, gameFileName);
}

} // namespace zeblo

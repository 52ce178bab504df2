/*
 * Builds a game image from a text of draws. importGameText cuts and checks the text, splits it
 * into draw lines and takes the number of sets from the commas of the first. Each line then passes
 * through readDrawLine, checkNumbers and storeDraw in that order, since storeDraw narrows values
 * and fills a fixed array on the strength of the earlier checks. storeDraw also gathers ranges,
 * cages and weekdays in one shared header, which is finished after the last line. The first
 * refusal ends the import with its message.
 */
#include "textio/core/GameTextImport.h"

#include "base/FileNames.h"
#include "base/FormattedText.h"
#include "editing/core/Calendar.h"
#include "gamefile/core/GameRecord.h"
#include "textio/core/GameTextReader.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zeblo {

namespace {

constexpr char kCtrlZ = 0x1A;
constexpr unsigned kMaxSpaceRun = 5;
constexpr size_t kMaxDraws = 0xFFFF; // drawCount is 16 bits wide

constexpr const char *kInvalidCharacterTitle = "Invalid Character or Extra Spaces in Import File";
constexpr const char *kDataErrorTitle = "Data Error in Import File";
constexpr const char *kImportErrorTitle = "Import File Error";

Message errorMessage(std::string text, const char *title) {
  return Message{std::move(text), title, MessageIcon::Error, MessageButtons::Ok};
}

Message dataError(unsigned line) { return errorMessage(formatText("  Line = %u", line), kDataErrorTitle); }

Message dataError(unsigned line, const std::string &reason) {
  return errorMessage(formatText("  Line = %u\n\n", line) + reason, kDataErrorTitle);
}

bool isAllowed(char c) {
  return (c >= '0' && c <= '9') || c == ' ' || c == '/' || c == ',' || c == '-' || c == '\r' || c == '\n';
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Checks every character; lines are counted by runs of line ends, so blank lines do not count.
std::optional<Message> checkCharacters(std::string_view text) {
  unsigned line = 1;
  unsigned spaceRun = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // The run tested is the one before c: five spaces pass, while after six the next character is
    // refused, and it is that character the message names.
    if (!isAllowed(c) || spaceRun > kMaxSpaceRun)
      return errorMessage(formatText("  Line = %u,  Character = '%c'", line, c), kInvalidCharacterTitle);
    spaceRun = c == ' ' ? spaceRun + 1 : 0;
    if (c == '\n') {
      // The whole run of line ends is consumed at once and adds one line, and only when text
      // follows it. The loop's own ++i then lands on next.
      size_t next = i + 1;
      while (next < text.size() && isLineEnd(text[next]))
        ++next;
      if (next < text.size())
        ++line;
      i = next - 1;
    }
  }
  return std::nullopt;
}

// The lines that hold a draw: blank lines and lines of nothing but spaces are passed over.
std::vector<std::string_view> drawLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    // The last line may lack a line feed; find then gives npos and the text's size takes its
    // place. A CR before the line feed stays in the view, and the reader skips it.
    size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (line.find_first_not_of(" \r") != std::string_view::npos)
      lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// 0..48 are 2000..2048, 49..99 are 1949..1999.
long fullYear(long year) {
  if (year >= 0 && year <= 48)
    return year + 2000;
  if (year >= 49 && year <= 99)
    return year + 1900;
  return year;
}

// Values stay long until they have been checked, so that an oversized number is refused instead of
// wrapping into a byte.
struct ImportLine {
  long year = 0, month = 0, day = 0;
  std::vector<std::vector<long>> sets;
};

// Reads the numbers of setCount sets, separated by commas; anything else on the line refuses it.
std::optional<Message> readSets(GameTextReader &reader, unsigned setCount, unsigned line, ImportLine &draw) {
  draw.sets.assign(setCount, {});
  for (unsigned j = 0; j < setCount; ++j) {
    long value = 0;
    // Reading stops at the first thing that is not a number, normally the comma: "3 11, 7" gives
    // {3, 11} and {7}. An empty set gets through here and is refused by checkNumbers. In "11-12"
    // the second number is read as -12 and refused there as well.
    while (reader.readNumber(value))
      draw.sets[j].push_back(value);
    reader.skipBlanks();
    bool last = j + 1 == setCount;
    if (!last && reader.peek() == ',') {
      reader.skipCharacter();
      continue;
    }
    if (last && reader.atEnd())
      break;
    // A comma after the last set, or a line that ends early, means the wrong number of sets; other
    // leftovers are unreadable numbers.
    if (reader.peek() == ',' || reader.atEnd())
      return dataError(line, formatText("The line does not hold the %u sets of the first line.", setCount));
    return dataError(line, "The numbers of the line cannot be read.");
  }
  return std::nullopt;
}

std::optional<Message> readDrawLine(std::string_view text, unsigned setCount, unsigned line,
                                    long previousYear, ImportLine &draw) {
  GameTextReader reader(text);
  if (!reader.readDate(draw.month, draw.day, draw.year))
    return dataError(line);
  // Expanded before the comparison with the previous line, so that 99 followed by 00 counts as
  // 1999 followed by 2000, in ascending order.
  draw.year = fullYear(draw.year);
  if (draw.month < 1 || draw.month > 12 || draw.day < 1 || draw.day > 31 || draw.year < 1 ||
      draw.year > 0xFFFF)
    return dataError(line);
  // Only years are compared; the order of months and days within a year is not checked.
  if (line > 1 && draw.year < previousYear)
    return dataError(line);
  return readSets(reader, setCount, line, draw);
}

// The layout of every line must be that of the first: the same count of numbers in each set,
// at most 20 numbers in all, each fitting its byte.
std::optional<Message> checkNumbers(const ImportLine &draw, const std::vector<size_t> &firstCounts,
                                    unsigned line) {
  size_t total = 0;
  for (const auto &set : draw.sets)
    total += set.size();
  // This bound is what keeps storeDraw within the record's array of numbers.
  if (total > ZEBLO_MAX_PICKS)
    return errorMessage(formatText("  Line = %u\n\nThe line holds %zu numbers; a draw holds at most %d.",
                                   line, total, ZEBLO_MAX_PICKS),
                        kImportErrorTitle);
  for (size_t j = 0; j < draw.sets.size(); ++j) {
    size_t count = draw.sets[j].size();
    if (count == 0)
      return dataError(line, formatText("Set %zu holds no numbers.", j + 1));
    // firstCounts is empty while the first line is checked, so that line sets the layout instead
    // of being compared.
    if (!firstCounts.empty() && count != firstCounts[j])
      return dataError(line, formatText("Set %zu holds %zu numbers; on the first line it holds %zu.", j + 1,
                                        count, firstCounts[j]));
    for (long value : draw.sets[j])
      if (value < 0 || value > 255)
        return dataError(line, formatText("The number %ld is not between 0 and 255.", value));
  }
  return std::nullopt;
}

// By default a play has as many numbers as are drawn, so 6 drawn gives 6 to 6. The exceptions are
// 20 drawn, which gives 3 to 10, 10 drawn, which gives 7, and 8 drawn, which gives 6.
void setPlayTotals(SetRule &rule, unsigned drawn) {
  rule.drawn = uint8_t(drawn);
  rule.playMin = rule.playMax = uint8_t(drawn);
  if (drawn == 20) {
    rule.playMin = 3;
    rule.playMax = 10;
  } else if (drawn == 10) {
    rule.playMin = rule.playMax = 7;
  } else if (drawn == 8) {
    rule.playMin = rule.playMax = 6;
  }
}

// Stores one line as a draw record and lets it widen the set rules of the header.
DrawRecord storeDraw(const ImportLine &line, GameHeader &header) {
  DrawRecord draw{};
  draw.year = uint16_t(line.year);
  draw.month = uint8_t(line.month);
  draw.day = uint8_t(line.day);
  unsigned position = 0;
  for (unsigned j = 0; j < line.sets.size(); ++j) {
    // The rule is shared by all lines and its cage is only ever raised. In "3 11 17, 11" the
    // second 11 moves set 2 to cage 2, and later lines without a repeat leave it there.
    SetRule &rule = header.sets[j];
    setPlayTotals(rule, unsigned(line.sets[j].size()));
    unsigned first = position;
    for (long value : line.sets[j]) {
      uint8_t number = uint8_t(value);
      rule.low = std::min(rule.low, number);
      rule.high = std::max(rule.high, number);
      // A number repeated from earlier on the line means this set has a drum of its own.
      if (j > 0 && rule.cage < j + 1 &&
          std::find(draw.drawnNumbers, draw.drawnNumbers + position, number) != draw.drawnNumbers + position)
        rule.cage = uint8_t(j + 1);
      draw.drawnNumbers[position++] = number;
    }
    // Sorts this set's numbers alone; sorting across sets would lose which number belongs to which
    // set.
    std::sort(draw.drawnNumbers + first, draw.drawnNumbers + position);
  }
  header.daysPlayed |= weekdayBit(weekdayOf(draw.year, draw.month, draw.day));
  return draw;
}

// Sets drawn from the same cage share the larger of their play totals.
void equalizePlayTotalsPerCage(GameHeader &header, unsigned setCount) {
  // Both sets of a pair are updated, so the largest total travels on to later pairs. Sets of 6 and
  // 1 numbers in one cage both end with 6.
  for (unsigned j = 0; j < setCount; ++j)
    for (unsigned k = j + 1; k < setCount; ++k) {
      SetRule &a = header.sets[j];
      SetRule &b = header.sets[k];
      if (a.cage != b.cage)
        continue;
      a.playMin = b.playMin = std::max(a.playMin, b.playMin);
      a.playMax = b.playMax = std::max(a.playMax, b.playMax);
    }
}

GameHeader freshHeader() {
  GameHeader header{};
  header.headerSize = ZEBLO_GAME_HEADER_SIZE;
  // The bounds start crossed, so the first number from 1 to 99 replaces both: 17 gives low 17 and
  // high 17. All sets begin in cage 1 until a repeated number separates them.
  for (SetRule &rule : header.sets) {
    rule.cage = 1;
    rule.low = 99;
    rule.high = 1;
  }
  std::memcpy(header.signature, ZEBLO_GAME_SIGNATURE, sizeof header.signature);
  return header;
}

} // namespace

std::string importedGameFileName(std::string_view textPath) {
  std::string name = fileNameOf(std::string(textPath));
  size_t dot = name.find('.');
  if (dot == std::string::npos)
    dot = name.size(), name += '.';
  // Everything after the first dot goes, so "a.b.txt" becomes "a.ZEB".
  name.replace(dot + 1, std::string::npos, "ZEB");
  // The cut also bounds the copy into the header's fileName in importGameText.
  return name.substr(0, 32);
}

std::string importedGameName(const std::string &textPath) {
  return folderOf(textPath) + importedGameFileName(textPath);
}

Outcome<GameImage> importGameText(std::string_view text, std::string_view textPath) {
  text = text.substr(0, std::min(text.find(kCtrlZ), text.size()));
  // Leading line ends are removed so that the count in checkCharacters starts at the first line
  // with text.
  text.remove_prefix(std::min(text.find_first_not_of("\r\n"), text.size()));
  if (std::optional<Message> error = checkCharacters(text))
    return Outcome<GameImage>::failure(*error);
  std::vector<std::string_view> lines = drawLines(text);
  if (lines.empty())
    return Outcome<GameImage>::failure(errorMessage("The file holds no draws.", kImportErrorTitle));
  // Beyond this limit the cast to the 16-bit drawCount would wrap.
  if (lines.size() > kMaxDraws)
    return Outcome<GameImage>::failure(
        errorMessage(formatText("The file holds more than %zu draws.", kMaxDraws), kImportErrorTitle));
  // Commas separate sets, so one comma means two sets.
  size_t setCount = 1 + size_t(std::count(lines[0].begin(), lines[0].end(), ','));
  if (setCount > ZEBLO_MAX_SETS)
    return Outcome<GameImage>::failure(errorMessage(
        formatText("The first line holds %zu sets; a game has at most %d.", setCount, ZEBLO_MAX_SETS),
        kImportErrorTitle));

  GameHeader header = freshHeader();
  std::vector<DrawRecord> draws;
  draws.reserve(lines.size());
  std::vector<size_t> firstCounts;
  long previousYear = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    unsigned line = unsigned(i + 1);
    ImportLine draw;
    std::optional<Message> error = readDrawLine(lines[i], unsigned(setCount), line, previousYear, draw);
    if (!error)
      error = checkNumbers(draw, firstCounts, line);
    if (error)
      return Outcome<GameImage>::failure(*error);
    // Filled only after the first line has passed its checks; each later line is held to these
    // counts.
    if (firstCounts.empty())
      for (const auto &set : draw.sets)
        firstCounts.push_back(set.size());
    previousYear = draw.year;
    draws.push_back(storeDraw(draw, header));
  }
  // Has to wait for the last line, because any line may still move a set to another cage.
  equalizePlayTotalsPerCage(header, unsigned(setCount));

  std::string fileName = importedGameFileName(textPath);
  std::memcpy(header.fileName, fileName.data(), fileName.size());
  std::strcpy(header.comment, "your game description");
  header.setCount = uint16_t(setCount);
  header.drawCount = uint16_t(draws.size());

  // Room for five more draws, as the GameBox keeps for a game it has just built.
  std::optional<GameImage> image =
      GameImage::allocate(ZEBLO_GAME_HEADER_SIZE + ZEBLO_DRAW_RECORD_SIZE * (draws.size() + 5));
  if (!image)
    return Outcome<GameImage>::failure(importMemoryMessage());
  // The records follow the header directly. The spare room at the end is not counted in drawCount.
  std::memcpy(image->data(), &header, sizeof header);
  std::memcpy(image->data() + ZEBLO_GAME_HEADER_SIZE, draws.data(), ZEBLO_DRAW_RECORD_SIZE * draws.size());
  return Outcome<GameImage>::success(std::move(*image));
}

Message importMemoryMessage() { return errorMessage("Cannot allocate memory", "File Import"); }

} // namespace zeblo

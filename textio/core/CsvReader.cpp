/*
 * Turns CSV text into a table in one forward pass. readCsv drops the byte order mark, has
 * detectCsvDelimiter choose the delimiter and runs a CsvScanner over the rest. Inside it, scan
 * asks readRow for rows, readRow asks readField for fields, and they all move the same position_
 * and line_. An empty optional means success; a Message from the lowest level is passed up
 * unchanged and ends the scan without a table.
 */
#include "textio/core/CsvReader.h"

#include <array>

namespace zeblo {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A line of spaces trims down to the same single empty field and counts as blank too; a line of
// just "," has two fields and is kept.
bool isBlankRow(const CsvRow &row) { return row.fields.size() == 1 && row.fields[0].empty(); }

// Reads the text field by field; position and line follow the characters consumed.
class CsvScanner {
public:
  CsvScanner(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

  Outcome<CsvTable> scan() {
    CsvTable table;
    table.delimiter = delimiter_;
    while (position_ < text_.size()) {
      CsvRow row;
      // Taken before reading, because a quoted field may carry the row over several lines.
      row.line = line_;
      if (std::optional<Message> refused = readRow(row))
        return Outcome<CsvTable>::failure(*refused);
      if (!isBlankRow(row))
        table.rows.push_back(std::move(row));
    }
    return Outcome<CsvTable>::success(std::move(table));
  }

private:
  // One row up to its line end (or the end of the text).
  std::optional<Message> readRow(CsvRow &row) {
    while (true) {
      std::string field;
      if (std::optional<Message> refused = readField(row, field))
        return refused;
      row.fields.push_back(std::move(field));
      // Tested after the field is stored, so a text ending in a delimiter, such as "a,", still
      // gives its last, empty field.
      if (position_ >= text_.size())
        return std::nullopt;
      char c = text_[position_++];
      if (c == '\r' && position_ < text_.size() && text_[position_] == '\n')
        c = text_[position_++];
      if (c == '\n' || c == '\r') {
        ++line_;
        return std::nullopt;
      }
      // otherwise c is the delimiter: the next field follows
    }
  }

  std::optional<Message> readField(const CsvRow &row, std::string &field) {
    size_t start = position_;
    size_t quote = start;
    // With a tab as delimiter, a tab here ends an empty field and must not be skipped as a blank.
    while (quote < text_.size() && (text_[quote] == ' ' || text_[quote] == '\t') &&
           text_[quote] != delimiter_)
      ++quote;
    if (quote < text_.size() && text_[quote] == '"')
      return readQuoted(row, quote, field);
    while (position_ < text_.size() && !endsField(text_[position_]))
      ++position_;
    field = trimmed(text_.substr(start, position_ - start));
    return std::nullopt;
  }

  std::optional<Message> readQuoted(const CsvRow &row, size_t quote, std::string &field) {
    // The field is not in the row yet, hence the + 1. The starting line is kept because an
    // unclosed quote runs line_ on to the end of the text.
    unsigned column = unsigned(row.fields.size()) + 1, startLine = line_;
    position_ = quote + 1;
    while (true) {
      if (position_ >= text_.size())
        return csvMessage(startLine, column, "the quoted field is never closed");
      char c = text_[position_++];
      if (c == '"') {
        if (position_ < text_.size() && text_[position_] == '"') {
          field += '"';
          ++position_;
          continue;
        }
        break;
      }
      if (c == '\n')
        ++line_;
      field += c;
    }
    while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t') &&
           text_[position_] != delimiter_)
      ++position_;
    if (position_ < text_.size() && !endsField(text_[position_]))
      return csvMessage(line_, column, "text follows the closing quote");
    return std::nullopt;
  }

  bool endsField(char c) const { return c == delimiter_ || c == '\n' || c == '\r'; }

  std::string_view text_;
  char delimiter_;
  size_t position_ = 0;
  unsigned line_ = 1;
};

} // namespace

Message csvMessage(unsigned line, unsigned column, const std::string &what) {
  return Message{"Line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what,
                 csvImportTitle};
}

Message csvMessage(unsigned line, const std::string &what) {
  return Message{"Line " + std::to_string(line) + ": " + what, csvImportTitle};
}

char detectCsvDelimiter(std::string_view text) {
  constexpr std::array<char, 3> kDelimiters = {',', ';', '\t'};
  std::array<unsigned, 3> counts{};
  bool quoted = false;
  for (char c : text) {
    // A doubled quote flips the state twice and leaves it as it was.
    if (c == '"')
      quoted = !quoted;
    else if (!quoted && (c == '\n' || c == '\r')) {
      if (counts != std::array<unsigned, 3>{})
        break; // the first line that holds a delimiter decides
    } else if (!quoted)
      for (size_t i = 0; i < kDelimiters.size(); ++i)
        counts[i] += c == kDelimiters[i];
  }
  size_t best = 0;
  // A tie goes to the earlier entry: "a;b,c;d" counts 1, 2, 0 and gives the semicolon, while
  // "a;b,c" gives the comma.
  for (size_t i = 1; i < kDelimiters.size(); ++i)
    if (counts[i] > counts[best])
      best = i;
  return kDelimiters[best];
}

Outcome<CsvTable> readCsv(std::string_view text) {
  // Left in place, the mark would become part of the first field and hide a quote that opens it.
  if (text.starts_with(kByteOrderMark))
    text.remove_prefix(kByteOrderMark.size());
  return CsvScanner(text, detectCsvDelimiter(text)).scan();
}

} // namespace zeblo

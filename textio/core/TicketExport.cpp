#include "textio/core/TicketExport.h"

#include <vector>

namespace zeblo {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The numbers of a ticket list line ("%3u)" then "%3u" numbers with ", " between cages),
// without its position; nothing when the line is not one.
std::optional<std::string_view> listLineNumbers(std::string_view line) {
  size_t at = line.find_first_not_of(' ');
  if (at == std::string_view::npos || !isDigit(line[at]))
    return std::nullopt;
  while (at < line.size() && isDigit(line[at]))
    ++at;
  if (at == line.size() || line[at] != ')')
    return std::nullopt;
  std::string_view numbers = line.substr(at + 1);
  if (numbers.find_first_not_of("0123456789 ,\r") != std::string_view::npos)
    return std::nullopt;
  return numbers;
}

// The text's lines that a line feed ends; what follows the last one is not a line.
std::vector<std::string_view> endedLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

} // namespace

Outcome<std::string> buildTicketExportText(const TicketImage &image, const std::string &ticketListText) {
  if (image.size() < sizeof(TicketFileHeader) || ticketCount(image) == 0)
    return Outcome<std::string>::failure(
        Message{"No tickets to export.", "Information", MessageIcon::Information, MessageButtons::Ok});
  return Outcome<std::string>::success(ticketComment(image) + "\n\n" + ticketListText);
}

std::optional<std::string> ticketLinesOfExport(std::string_view text) {
  const std::vector<std::string_view> lines = endedLines(text);
  // The list is the run of list lines at the end; the comment and its blank line lie before it.
  size_t first = lines.size();
  while (first > 0 && listLineNumbers(lines[first - 1]))
    --first;
  const bool blankBefore = first == 0 || lines[first - 1].find_first_not_of('\r') == std::string_view::npos;
  if (first == lines.size() || !blankBefore)
    return std::nullopt;
  std::string numbers;
  for (size_t k = first; k < lines.size(); ++k) {
    numbers += *listLineNumbers(lines[k]);
    numbers += '\n';
  }
  return numbers;
}

} // namespace zeblo

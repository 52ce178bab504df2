#include "textio/core/PrintedPages.h"

#include <algorithm>
#include <cstddef>

namespace zeblo {

namespace {

constexpr char kCtrlZ = 0x1A;
constexpr unsigned kTabStop = 8;

// The line cut into rows of at most `columns` characters.
std::vector<std::string> rowsOf(const std::string &line, unsigned columns) {
  if (columns == 0 || line.size() <= columns)
    return {line};
  std::vector<std::string> rows;
  for (size_t at = 0; at < line.size(); at += columns)
    rows.push_back(line.substr(at, columns));
  return rows;
}

} // namespace

std::vector<std::string> reportLines(std::string_view text) {
  text = text.substr(0, text.find(kCtrlZ));
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      lines.push_back(std::move(line));
      line.clear();
      // The other half of a CR LF or LF CR pair ends the same line.
      if (i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != c)
        ++i;
    } else if (c == '\t') {
      line.append(kTabStop - line.size() % kTabStop, ' ');
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
      line += c;
    }
  }
  if (!line.empty())
    lines.push_back(std::move(line));
  return lines;
}

std::vector<PrintedPage> layOutPages(const std::vector<std::string> &lines, PageFormat format) {
  const size_t room = std::max(1u, format.linesPerPage);
  std::vector<PrintedPage> pages(1);
  for (const std::string &line : lines) {
    std::vector<std::string> rows = rowsOf(line, format.columns);
    const size_t used = pages.back().rows.size();
    // A line that does not fit on what is left of the page starts the next one.
    if (used > 0 && used + rows.size() > room)
      pages.emplace_back();
    for (std::string &row : rows) {
      if (pages.back().rows.size() == room) // only a line longer than a whole page gets here
        pages.emplace_back();
      pages.back().rows.push_back(std::move(row));
    }
  }
  return pages;
}

std::string pageNumberText(unsigned page, unsigned pages) {
  return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

unsigned widestLine(const std::vector<std::string> &lines) {
  unsigned widest = 0;
  for (const std::string &line : lines)
    widest = std::max(widest, unsigned(line.size()));
  return widest;
}

} // namespace zeblo

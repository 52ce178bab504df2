// A report laid out on printed pages: its text as lines, the header every page carries, and the
// lines of each page, so that printing, the print preview and PDF files break pages alike. Texts
// are the program's single-byte (Latin-1) texts: one byte is one character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeblo {

// What every page's header says: the game file's name, what is printed, and the date.
struct PrintHeader {
  std::string gameFile;
  std::string title;
  std::string date;
};

// What is printed, as the header names it.
inline constexpr const char *kDrawListTitle = "Draw List";
inline constexpr const char *kTicketListTitle = "Ticket List";
inline constexpr const char *kWinnersReportTitle = "Winners Report";
inline constexpr const char *kHotColdReportTitle = "Hot/Cold Report";
inline constexpr const char *kCombinationsReportTitle = "Combinations Report";

// A report to print: its header and its lines, set in a fixed-width font.
struct PrintedReport {
  PrintHeader header;
  std::vector<std::string> lines;
};

// The lines of a report's text: LF, CR LF and LF CR each end a line, a Ctrl-Z ends the text,
// tabs stop every 8 columns and other control characters are left out. A last line without an
// ending counts; no line is made after the last ending.
std::vector<std::string> reportLines(std::string_view text);

// The room on a page, in characters of the fixed-width font.
struct PageFormat {
  unsigned columns = 80;      // 0: lines are never wrapped
  unsigned linesPerPage = 60; // at least 1
};

// The rows printed on one page.
struct PrintedPage {
  std::vector<std::string> rows;
};

// Lays the lines out on pages. A line wider than the page continues on the rows below it, and
// the rows of one line are never parted by a page break unless the line alone fills more than a
// page. A report without lines still has one (empty) page.
std::vector<PrintedPage> layOutPages(const std::vector<std::string> &lines, PageFormat format);

// The footer of every page: "Page 2 of 5".
std::string pageNumberText(unsigned page, unsigned pages);

// The widest line, in characters.
unsigned widestLine(const std::vector<std::string> &lines);

} // namespace zeblo

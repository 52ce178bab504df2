// PDF pages written by the tool, read back with pdftotext as a reader would: every line of the
// text form is on the pages, in order and whole, under the header and over the page numbers.
#include "CliFixture.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace clitest;

namespace {

// The text of a PDF as `pdftotext -layout` gives it; pages end with a form feed.
std::string pdfText(const std::filesystem::path &pdf) {
  std::string text;
  const std::string command = "pdftotext -layout " + quoted(pdf) + " - 2>/dev/null";
  if (FILE *pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
      text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

// The line with its runs of blanks made one blank and none at either end: pdftotext keeps
// the columns, but not always the exact count of blanks between them.
std::string squeezed(const std::string &line) {
  std::istringstream words(line);
  std::string word, result;
  while (words >> word)
    result += (result.empty() ? "" : " ") + word;
  return result;
}

// The squeezed non-empty lines of a text whose lines end with LF, CR LF or LF CR.
std::vector<std::string> textLines(const std::string &text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text + '\n') {
    if (c != '\n' && c != '\r') {
      line += c;
      continue;
    }
    if (!squeezed(line).empty())
      lines.push_back(squeezed(line));
    line.clear();
  }
  return lines;
}

std::vector<std::string> pagesOf(const std::string &text) {
  std::vector<std::string> pages;
  std::string::size_type start = 0, end;
  while ((end = text.find('\f', start)) != std::string::npos) {
    pages.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pages;
}

// Checks the pages against the text form: each page opens with the header and ends with its
// number, and the lines between are the text's lines, in order, each whole and once.
void expectPagesHold(const std::string &pdf, const std::string &text, const std::string &header) {
  const std::vector<std::string> pages = pagesOf(pdf);
  ASSERT_FALSE(pages.empty());
  std::vector<std::string> printed;
  for (size_t i = 0; i < pages.size(); ++i) {
    std::vector<std::string> lines = textLines(pages[i]);
    ASSERT_GE(lines.size(), 2u) << "page " << i + 1;
    EXPECT_EQ(lines.front(), header) << "page " << i + 1;
    EXPECT_EQ(lines.back(), "Page " + std::to_string(i + 1) + " of " + std::to_string(pages.size()));
    printed.insert(printed.end(), lines.begin() + 1, lines.end() - 1);
  }
  EXPECT_EQ(printed, textLines(text));
}

std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::to_string(local.tm_year + 1900) + "/" + std::to_string(local.tm_mon + 1) + "/" +
         std::to_string(local.tm_mday);
}

} // namespace

TEST_F(CliTickets, ListsAndReportsAsPdfPages) {
  struct Case {
    std::string command; // without --format and -o
    const char *title;
  };
  const std::string check = "tickets check " + quoted(game) + " " + quoted(tickets) + " --start 1 --end 12";
  const Case cases[] = {
      {"list " + quoted(game), "Draw List"},
      {"report hotcold " + quoted(game), "Hot/Cold Report"},
      {"report hotcold " + quoted(game) + " --set 2 --end 11 --draws 10", "Hot/Cold Report"},
      {"report combos " + quoted(game) + " --min-hits 3", "Combinations Report"},
      {check + " --min-hits 3", "Winners Report"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.command);
    const ToolResult plain = runZeblo(c.command);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    const std::filesystem::path pdf = folder / "out.pdf";
    const ToolResult written = runZeblo(c.command + " --format pdf -o " + quoted(pdf));
    ASSERT_EQ(written.exitCode, 0) << written.err;
    EXPECT_TRUE(written.out.empty());
    EXPECT_EQ(readFile(pdf).rfind("%PDF-", 0), 0u);
    expectPagesHold(pdfText(pdf), plain.out, "game.zeb " + std::string(c.title) + " " + today());
  }
}

TEST(CliPdf, ALongListBreaksAcrossPagesBetweenLines) {
  // The keno-style sample: 730 draws of twenty numbers, many pages.
  const std::filesystem::path game =
      std::filesystem::path(ZEBLO_SOURCE_DIR) / "data" / "samples" / "#XNYW10.ZEB";
  TempFolder folder;
  const ToolResult text = runZeblo("list " + quoted(game));
  ASSERT_EQ(text.exitCode, 0) << text.err;
  const ToolResult written =
      runZeblo("list " + quoted(game) + " --format pdf -o " + quoted(folder / "l.pdf"));
  ASSERT_EQ(written.exitCode, 0) << written.err;
  const std::string pdf = pdfText(folder / "l.pdf");
  EXPECT_GT(pagesOf(pdf).size(), 5u);
  expectPagesHold(pdf, text.out, "#XNYW10.ZEB Draw List " + today());
}

TEST_F(CliGame, PdfIsWrittenOnlyToANamedFileOfAReport) {
  struct Case {
    std::string arguments;
    const char *error;
  };
  const Case cases[] = {
      {"list " + quoted(game) + " --format pdf", "--format pdf writes a file: name it with -o FILE"},
      {"report hotcold " + quoted(game) + " --format pdf", "-o FILE"},
      {"export " + quoted(game) + " --format pdf -o " + quoted(folder / "x.pdf"), "text or csv"},
  };
  for (const Case &c : cases) {
    const ToolResult refused = runZeblo(c.arguments);
    EXPECT_EQ(refused.exitCode, 2) << c.arguments;
    EXPECT_TRUE(refused.out.empty()) << c.arguments;
    EXPECT_NE(refused.err.find(c.error), std::string::npos) << refused.err;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "x.pdf"));
}

TEST_F(CliGame, PdfNeedsNoDisplay) {
  // The tool makes its pages on Qt's offscreen platform, whatever the session names.
  const std::filesystem::path pdf = folder / "nodisplay.pdf";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb " +
                              std::string(ZEBLO_BIN_DIR) + "/zeblo list " + quoted(game) +
                              " --format pdf -o " + quoted(pdf) + " 2>&1";
  FILE *pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
    output.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << output;
  EXPECT_EQ(output, "");
  EXPECT_NE(pdfText(pdf).find("Draw List"), std::string::npos);
}

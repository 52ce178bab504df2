// CSV import and the results for other tools: import-csv, export --format csv, and the csv/json
// forms of list, the reports and the ticket check, compared with the figures of their text.
#include "CliFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using namespace clitest;
using nlohmann::json;

namespace {

const char *const kSamples[] = {"#XFLCA3.ZEB", "#XFLPL4.ZEB", "#XNYLOT.ZEB", "#XNYTK5.ZEB", "#XNYW10.ZEB",
                                "#XPNSP7.ZEB", "#XPWRBL.ZEB", "#XSWLOT.ZEB", "#XTXLOT.ZEB"};

// The numbers of a text, read left to right; letters, "|", ")" and "," count as blanks.
std::vector<unsigned> numbersIn(const std::string &text) {
  // Signs and points become blanks too, so "-3" reads as 3 and "2.5" as 2 and 5. That suits these
  // reports, whose figures are compared as whole numbers.
  std::string cleaned;
  for (char c : text)
    cleaned += (c >= '0' && c <= '9') ? c : ' ';
  std::istringstream in(cleaned);
  std::vector<unsigned> numbers;
  // The loop ends at the first failed read, which is normally the end of the text. A figure too
  // large for unsigned would also end it and drop the rest.
  for (unsigned n = 0; in >> n;)
    numbers.push_back(n);
  return numbers;
}

// The lines of a report whose lines end with LF CR, from the first one after the given head.
std::vector<std::string> linesAfter(const std::string &text, const std::string &head) {
  std::vector<std::string> lines;
  size_t start = text.find(head);
  // A missing head gives an empty list rather than a failure, so callers have to check the number
  // of rows before they rely on them.
  if (start == std::string::npos)
    return lines;
  start = text.find('\n', start) + 1;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Cutting at LF leaves the CR of an LF CR pair at the front of the next line. A blank line is
    // then a lone CR and is dropped, while a kept line may still begin with one, which counts in
    // any offset into it.
    if (line.find_first_not_of("\r") != std::string::npos)
      lines.push_back(line);
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  return lines;
}

// Adds nothing to CliGame. The name gives these tests a suite of their own while they inherit the
// imported twelve-draw game.
class CliCsv : public CliGame {};

} // namespace

// The CSV export of every sample, imported into a copy that holds only the first draw, gives the
// sample back byte for byte.
TEST(SampleGames, CsvExportImportsBackToTheSameFile) {
  TempFolder folder;
  for (const char *name : kSamples) {
    SCOPED_TRACE(name);
    std::filesystem::path sample = std::filesystem::path(ZEBLO_SOURCE_DIR) / "data" / "samples" / name;
    std::string original = readFile(sample);
    // A game file is a 160-byte header followed by 24 bytes for each draw. More than one draw is
    // required here, or the import would have nothing to add.
    ASSERT_GT(original.size(), 160u + 24u);
    std::string firstDraw = original.substr(0, 160 + 24);
    // The count in the header has to agree with the single record left after the cut.
    firstDraw[6] = 1; // drawCount, little-endian
    firstDraw[7] = 0;
    writeFile(folder / "copy.zeb", firstDraw);
    ToolResult exported =
        runZeblo("export --format csv " + quoted(sample) + " -o " + quoted(folder / "draws.csv"));
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    ToolResult imported =
        runZeblo("import-csv " + quoted(folder / "copy.zeb") + " " + quoted(folder / "draws.csv"));
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    // The one skipped line is the first draw, which the copy already holds. The count of added
    // draws differs by sample, so only the text after it is matched.
    EXPECT_NE(imported.out.find(" added, 1 skipped"), std::string::npos) << imported.out;
    // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files. Equality covers
    // the header as well, so the import must also bring the draw count back to the sample's.
    EXPECT_TRUE(readFile(folder / "copy.zeb") == original);
  }
}

TEST_F(CliCsv, ImportCsvAddsChecksAndRefusesWithoutWriting) {
  const std::string before = readFile(game);
  // The lines are out of date order on purpose, and 12 February is already the game's last draw.
  // The 19 and the 16 cannot be months, which settles day.month.year for the whole file, including
  // the ambiguous 12.02.
  writeFile(folder / "more.csv", "Datum;Z1;Z2;Z3;Z4;Z5;Z6;Zusatz\r\n"
                                 "19.02.1994;5;9;21;30;33;44;6\r\n"
                                 "12.02.1994;1;15;24;31;42;47;10\r\n"
                                 "16.02.1994;2;7;14;25;38;49;11\r\n");
  ToolResult dry = runZeblo("import-csv " + quoted(game) + " " + quoted(folder / "more.csv") + " --dry-run");
  ASSERT_EQ(dry.exitCode, 0) << dry.err;
  // The column text reads date; six numbers of set 1; bonus number of set 2. The dry run has to
  // report the same counts as a real import would.
  EXPECT_EQ(dry.out, "columns 1;2-7;8 (the first line names the columns)\n"
                     "dates read as day.month.year (dmy)\n"
                     "2 draws added, 1 skipped (already in the game) (dry run: nothing written)\n");
  EXPECT_TRUE(readFile(game) == before);

  ToolResult added = runZeblo("import-csv " + quoted(game) + " " + quoted(folder / "more.csv"));
  ASSERT_EQ(added.exitCode, 0) << added.err;
  ToolResult list = runZeblo("list " + quoted(game));
  // The 16th comes before the 19th although the file has them the other way round: new draws are
  // added in date order.
  EXPECT_NE(list.out.find("  13)Feb.16,1994  2  7 14 25 38 49, 11 *\n  14)Feb.19,1994"), std::string::npos)
      << list.out;

  // The game now holds 14 draws, so the refusal below is measured against this state and not
  // against the one at the start.
  const std::string afterAdd = readFile(game);
  // Column 1 is the date, so the sixth number, 50, stands in column 7. The other numbers are
  // within range, and this one is enough to refuse the import.
  writeFile(folder / "bad.csv", "2/23/1994,1,2,3,4,5,50,9\n");
  ToolResult refused = runZeblo("import-csv " + quoted(game) + " " + quoted(folder / "bad.csv"));
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "CSV Import: Line 1, column 7: 50 lies outside the range 1 to 49 of set 1\n");
  EXPECT_TRUE(readFile(game) == afterAdd);
  // The file is still the bad one that gave exit code 1. Getting 2 here shows that a malformed
  // option is reported ahead of the fault in the data.
  EXPECT_EQ(
      runZeblo("import-csv " + quoted(game) + " " + quoted(folder / "bad.csv") + " --dates xy").exitCode, 2);
  EXPECT_EQ(
      runZeblo("import-csv " + quoted(game) + " " + quoted(folder / "bad.csv") + " --columns '1;x'").exitCode,
      2);

  // -o: a new game with the rules of GAME and only the file's draws; GAME stays as it is.
  ToolResult fresh = runZeblo("import-csv " + quoted(game) + " " + quoted(folder / "more.csv") +
                              " --columns '1;2-8'" + " -o " + quoted(folder / "new.zeb"));
  ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
  // Nothing is skipped this time: the new game starts without draws, so 12 February is no
  // duplicate.
  EXPECT_NE(fresh.out.find("3 draws added, 0 skipped"), std::string::npos);
  EXPECT_TRUE(readFile(game) == afterAdd);
  ToolResult newList = runZeblo("list --format csv " + quoted(folder / "new.zeb"));
  // The single run of columns 2-8 is divided by the rules of the game, six numbers to set 1 and
  // the seventh to set 2.
  EXPECT_EQ(newList.out, "draw,date,set1_1,set1_2,set1_3,set1_4,set1_5,set1_6,set2_1\n"
                         "1,1994-02-12,1,15,24,31,42,47,10\n"
                         "2,1994-02-16,2,7,14,25,38,49,11\n"
                         "3,1994-02-19,5,9,21,30,33,44,6\n");
}

// The text form is the reference: each figure is read out of the printed rows and compared with
// the JSON of the same command.
TEST_F(CliCsv, JsonCarriesTheFiguresOfTheText) {
  ToolResult listText = runZeblo("list " + quoted(game));
  json list = json::parse(runZeblo("list --format json " + quoted(game)).out);
  ASSERT_EQ(list["draws"].size(), 12u);
  std::istringstream lines(listText.out);
  std::string line;
  for (const json &draw : list["draws"]) {
    ASSERT_TRUE(std::getline(lines, line));
    // The first 16 characters hold the draw number and date, as in "   1)Jan. 5,1994". Without the
    // cut their digits would count as drawn numbers. What remains of that line gives 3 11 17 28 35
    // 42 7, the order in which the JSON sets are flattened.
    std::vector<unsigned> expected = numbersIn(line.substr(16));
    std::vector<unsigned> got;
    for (const json &set : draw["sets"])
      for (const json &n : set)
        got.push_back(n.get<unsigned>());
    EXPECT_EQ(got, expected) << line;
  }
  EXPECT_EQ(list["draws"][11]["date"], "1994-02-12");

  std::string hotText = runZeblo("report hotcold " + quoted(game)).out;
  json hot = json::parse(runZeblo("report hotcold --format json " + quoted(game)).out);
  std::vector<std::string> rows = linesAfter(hotText, "  Pos  Total");
  ASSERT_EQ(hot["rows"].size(), 49u);
  // One row for each number from 1 to 49. Both sizes are asserted because the loop uses one index
  // for the two lists.
  ASSERT_EQ(rows.size(), 49u);
  for (size_t r = 0; r < rows.size(); ++r) {
    const json &row = hot["rows"][r];
    std::vector<unsigned> expected = numbersIn(rows[r]);
    // The order is that of the printed columns from left to right, so it must change with the
    // report's layout. The rank is there twice because the row prints it for the hot and again for
    // the cold ranking.
    std::vector<unsigned> got = {row["rank"],
                                 row["hot"]["rankHits"],
                                 row["hot"]["number"],
                                 row["hot"]["hits"],
                                 row["rank"],
                                 row["cold"]["rankHits"],
                                 row["cold"]["number"],
                                 row["number"]["number"],
                                 row["number"]["hits"],
                                 row["number"]["averageGap"],
                                 row["number"]["maxGap"],
                                 row["number"]["lastGap"]};
    EXPECT_EQ(got, expected) << rows[r];
    // In the text, a "d" and two blanks mark a number of the last draw. The search starts at
    // offset 50 so that nothing further left in the row can match.
    EXPECT_EQ(row["number"]["inLastDraw"].get<bool>(), rows[r].find("d  ", 50) != std::string::npos)
        << rows[r];
  }
  std::string hotCsv = runZeblo("report hotcold --format csv " + quoted(game)).out;
  EXPECT_EQ(hotCsv.substr(0, 30), "rank,hot_number,hot_hits,hot_r");
  // One heading line and 49 rows.
  EXPECT_EQ(std::count(hotCsv.begin(), hotCsv.end(), '\n'), 50);

  std::string comboText = runZeblo("report combos --min-hits 3 " + quoted(game)).out;
  json combos = json::parse(runZeblo("report combos --min-hits 3 --format json " + quoted(game)).out);
  std::vector<std::vector<unsigned>> entries;
  for (const std::string &row : linesAfter(comboText, "  1st#"))
    for (size_t start = 0; start <= row.size();) {
      // A printed row holds several combinations side by side, parted by bars. With no bar left,
      // min() turns npos into the row's end: "a|b" gives the pieces at 0 and 2, then start becomes
      // 4 and the loop ends.
      size_t bar = std::min(row.find('|', start), row.size());
      entries.push_back(numbersIn(row.substr(start, bar - start)));
      start = bar + 1;
    }
  ASSERT_FALSE(combos["combinations"].empty());
  // Together with the check for an empty list, this keeps the loop below from passing without
  // comparing anything, and keeps its index within both lists.
  ASSERT_EQ(combos["combinations"].size(), entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    std::vector<unsigned> got = combos["combinations"][i]["numbers"].get<std::vector<unsigned>>();
    // A text entry lists its numbers first, then the total and the last draw, so the JSON fields
    // are appended in that order.
    got.push_back(combos["combinations"][i]["total"]);
    got.push_back(combos["combinations"][i]["last"]);
    EXPECT_EQ(got, entries[i]);
  }
  EXPECT_EQ(combos["minimumHits"], 3);

  // These tickets repeat draws 1 and 4 of the game, so the check is certain to find wins.
  writeFile(folder / "t.pas", "3 11 17 28 35 42\n1 8 14 27 39 45\n");
  ASSERT_EQ(runZeblo("tickets import " + quoted(game) + " " + quoted(folder / "t.pas") + " -o " +
                     quoted(folder / "t.pla"))
                .exitCode,
            0);
  std::string check =
      "tickets check " + quoted(game) + " " + quoted(folder / "t.pla") + " --start 1 --end 12";
  std::vector<unsigned> winsText;
  // Each win prints as ticket, draw and hits. All rows run into one flat list, which the JSON side
  // builds in the same field order.
  for (const std::string &row : linesAfter(runZeblo(check).out, "  Ticket#"))
    for (unsigned n : numbersIn(row))
      winsText.push_back(n);
  json wins = json::parse(runZeblo(check + " --format json").out);
  std::vector<unsigned> winsJson;
  for (const json &win : wins["wins"])
    for (const char *field : {"ticket", "draw", "hits"})
      winsJson.push_back(win[field]);
  EXPECT_EQ(winsJson, winsText);
  EXPECT_EQ(wins["totalWins"], wins["wins"].size());
  // The first win is ticket 1 on draw 1, played on 5 January.
  EXPECT_EQ(wins["wins"][0]["date"], "1994-01-05");
  EXPECT_EQ(runZeblo(check + " --format xml").exitCode, 2);
  // JSON is a form of lists and reports; export refuses it as a usage error.
  EXPECT_EQ(runZeblo("export --format json " + quoted(game)).exitCode, 2);
}

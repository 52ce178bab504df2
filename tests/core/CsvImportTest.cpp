/*
 * Covers the way from CSV text to draws in a game and back. readCsv splits the text into a table,
 * planCsvImport applies a column mapping and a date order to produce a plan, and appendCsvDraws
 * turns game and plan into a new image; planCsvText covers reading and planning in one call.
 * Failures travel as a message inside an Outcome, so a result's value is used after its ok()
 * check. Most tests start from one small game with a single draw, against which new lines count as
 * added, skipped or refused.
 */
#include "textio/core/CsvColumns.h"
#include "textio/core/CsvDates.h"
#include "textio/core/CsvDrawExport.h"
#include "textio/core/CsvDrawImport.h"
#include "textio/core/CsvReader.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zeblo {
namespace {

// A game of three numbers 1..9 and a bonus ball 1..5 from a cage of its own, holding one draw.
GameImage smallGame() {
  // The image is moved out of the temporary Outcome. Its rules are set before the draw is added,
  // so that the four bytes are read as three numbers and a bonus.
  GameImage game = std::move(*GameImage::createNew().value);
  GameHeader &h = game.header();
  h.setCount = 2;
  h.sets[0] = SetRule{1, 3, 1, 9, 3, 3};
  h.sets[1] = SetRule{2, 1, 1, 5, 1, 1};
  const uint8_t first[] = {1, 2, 3, 4};
  // appendDraw answers with something that is true on failure, so false means the draw was added.
  // The bonus 4 lies outside 1, 2, 3 but could repeat one of them, as it has its own cage.
  EXPECT_FALSE(game.appendDraw(2024, 3, 2, first));
  return game;
}

// A draw as it must be stored: an ISO date, then the three numbers of the first set in rising
// order, then the bonus.
struct Added {
  const char *date;
  std::vector<uint8_t> numbers;
};

// One readable text with what it must lead to. added leaves out the draw the game starts with and
// is in date order, whatever the order of the lines; certain tells whether the dates themselves
// rule out the other orders.
struct GoodCase {
  const char *name;
  std::string text;
  std::vector<Added> added;
  unsigned skipped;
  DateOrder order;
  bool certain;
};

TEST(CsvImport, GoodLayoutsAddTheirNewDrawsInDateOrder) {
  const std::vector<Added> two = {{"2024-03-06", {2, 5, 7, 1}}, {"2024-03-09", {4, 8, 9, 5}}};
  // 03/09/2024 fits both month first and day first, so slashes lead to Us and dots to Dmy without
  // certainty. In 13/03/2024 the 13 can be no month, which makes Dmy certain even with slashes.
  const GoodCase cases[] = {
      {"iso with header", "date,n1,n2,n3,bonus\n2024-03-09,9,4,8,5\n2024-03-06,7,5,2,1\n", two, 0,
       DateOrder::Iso, true},
      {"us, CR LF, BOM",
       "\xEF\xBB\xBF"
       "Draw Date,A,B,C,Bonus\r\n03/09/2024,4,8,9,5\r\n03/06/2024,2,5,7,1\r\n",
       two, 0, DateOrder::Us, false},
      {"day first, semicolons, quotes",
       "\"Datum\";\"Z1\";\"Z2\";\"Z3\";\"Zusatz\"\n\"09.03.2024\";4;8;9;5\n"
       "\"06.03.2024\";2;5;7;1\n",
       two, 0, DateOrder::Dmy, false},
      {"tabs, no header, draw number first", "7\t2024-03-06\t2\t5\t7\t1\n8\t2024-03-09\t4\t8\t9\t5\n", two, 0,
       DateOrder::Iso, true},
      {"13th decides the day-first order",
       "13/03/2024,1,2,3,4\n06/03/2024,2,5,7,1\n",
       {{"2024-03-06", {2, 5, 7, 1}}, {"2024-03-13", {1, 2, 3, 4}}},
       0,
       DateOrder::Dmy,
       true},
      {"draw already in the game is skipped",
       "date,a,b,c,d\n2024-03-02,3,2,1,4\n2024-03-06,2,5,7,1\n",
       {{"2024-03-06", {2, 5, 7, 1}}},
       1,
       DateOrder::Iso,
       true},
      {"a line repeated in the file is skipped",
       "2024-03-06,2,5,7,1\n2024-03-06,7,5,2,1\n\n",
       {{"2024-03-06", {2, 5, 7, 1}}},
       1,
       DateOrder::Iso,
       true},
      {"quoted field with the delimiter and a time",
       "\"date, time\",a,b,c,d\n\"2024-03-06 20:00\",2,5,7,1\n",
       {{"2024-03-06", {2, 5, 7, 1}}},
       0,
       DateOrder::Iso,
       true},
  };
  for (const GoodCase &c : cases) {
    SCOPED_TRACE(c.name);
    GameImage game = smallGame();
    // Neither a mapping nor a date order is given, so both have to be worked out from the text.
    Outcome<CsvImportPlan> plan = planCsvText(game.view(), c.text, std::nullopt, std::nullopt);
    ASSERT_TRUE(plan.ok()) << plan.message->text;
    EXPECT_EQ(plan.value->dates.order, c.order);
    EXPECT_EQ(plan.value->dates.certain, c.certain);
    EXPECT_EQ(plan.value->skipped, c.skipped);
    Outcome<GameImage> result = appendCsvDraws(game.view(), *plan.value);
    ASSERT_TRUE(result.ok());
    GameView view = result.value->view();
    ASSERT_EQ(view.drawCount(), 1 + c.added.size());
    for (size_t i = 0; i < c.added.size(); ++i) {
      // Index 0 is the draw of 2024-03-02 that the game began with, so the added ones start at 1.
      const DrawRecord &d = view.draw(unsigned(i) + 1);
      EXPECT_EQ(isoDateText({d.year, d.month, d.day}), c.added[i].date);
      EXPECT_EQ(std::vector<uint8_t>(d.drawnNumbers, d.drawnNumbers + 4), c.added[i].numbers);
    }
  }
}

TEST(CsvImport, BrokenFilesNameTheLineAndColumn) {
  const struct {
    const char *text;
    const char *message;
  } cases[] = {
      {"date,a,b,c,d\n2024-03-06,2,5,7\n", "Line 2, column 5: missing: the line has 4 columns"},
      {"date,a,b,c,d\n2024-03-06,2,5,7,1\n2024-03-09,2,5,10,1\n",
       "Line 3, column 4: 10 lies outside the range 1 to 9 of set 1"},
      {"2024-03-06,2,5,7,1\n2024-13-09,2,5,8,1\n",
       "Line 2, column 1: '2024-13-09' is no date of the form year-month-day"},
      {"2024-03-06,2,5,x,1\n", "Line 1, column 4: 'x' is no number from 0 to 99"},
      {"2024-03-06,2,5,7,1\n2024-03-06,2,5,8,1\n",
       "Line 2: the draw of 2024-03-06 is already there with other numbers"},
      {"2024-03-02,2,5,8,1\n", "Line 1: the draw of 2024-03-02 is already there with other numbers"},
      {"2024-03-01,2,5,8,1\n",
       "Line 1: the draw of 2024-03-01 is not in the game and comes before its last draw of "
       "2024-03-02"},
      {"2024-03-06,2,5,5,1\n", "Line 1: Duplicate Draw Number = 5"},
      {"date,\"a\"x,b\n", "Line 1, column 2: text follows the closing quote"},
      {"date,a\n2024-03-06,\"2\n", "Line 2, column 2: the quoted field is never closed"},
      {"date,a,b,c,d\n", "The file holds no draws."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    GameImage game = smallGame();
    // The mapping is fixed here: column 1 is the date, 2 to 4 the first set and 5 the bonus. The
    // columns named in the messages then do not depend on guessing.
    CsvMapping mapping{1, {{2, 3, 4}, {5}}};
    Outcome<CsvTable> table = readCsv(c.text);
    // Quoting errors already come from readCsv, the others from the plan. Wrapping the reader's
    // message in a failed plan lets one set of checks serve both.
    Outcome<CsvImportPlan> plan = table.ok() ? planCsvImport(game.view(), *table.value, mapping, std::nullopt)
                                             : Outcome<CsvImportPlan>::failure(*table.message);
    ASSERT_FALSE(plan.ok());
    EXPECT_EQ(plan.message->text, c.message);
    EXPECT_EQ(plan.message->title, "CSV Import");
  }
}

TEST(CsvImport, MappingIsWrittenReadAndFittedToTheGame) {
  std::string error;
  // The date column comes first, then one group of columns per set, with semicolons between
  // groups. Blanks are accepted on reading and left out when the mapping is written back.
  std::optional<CsvMapping> mapping = parseCsvMapping(" 1 ; 2-4 ; 6", error);
  ASSERT_TRUE(mapping) << error;
  EXPECT_EQ(*mapping, (CsvMapping{1, {{2, 3, 4}, {6}}}));
  EXPECT_EQ(csvMappingText(*mapping), "1;2-4;6");
  EXPECT_EQ(csvMappingText(CsvMapping{3, {{1, 2, 5, 7, 8}}}), "3;1-2,5,7-8");

  GameImage game = smallGame();
  std::optional<CsvMapping> flat = parseCsvMapping("1;2-5", error);
  ASSERT_TRUE(flat);
  // One group of four columns is split by the game's rules into three and one. A mapping that
  // already has two groups but too few columns is refused.
  EXPECT_EQ(fitMappingToGame(*flat, game.view(), error), (CsvMapping{1, {{2, 3, 4}, {5}}}));
  EXPECT_FALSE(fitMappingToGame(CsvMapping{1, {{2, 3}, {5}}}, game.view(), error));
  EXPECT_EQ(error, "the columns give 3 numbers in 2 sets; the game draws 3, 1 in 2 sets");

  for (const char *bad : {"1", "x;2", "1;2-", "1;5-3", "1;0", "1;1-21"})
    EXPECT_FALSE(parseCsvMapping(bad, error)) << bad;
  // A chosen order reads the dates its own way.
  Outcome<CsvImportPlan> us = planCsvText(game.view(), "03/13/2024,2,5,7,1\n", std::nullopt, DateOrder::Dmy);
  ASSERT_FALSE(us.ok());
  EXPECT_EQ(us.message->text, "Line 1, column 1: '03/13/2024' is no date of the form day.month.year");
}

TEST(CsvImport, DatesInEachLayout) {
  EXPECT_EQ(parseCsvDate("2024-03-09", DateOrder::Iso), (CalendarDate{2024, 3, 9}));
  EXPECT_EQ(parseCsvDate("3/9/24", DateOrder::Us), (CalendarDate{2024, 3, 9}));
  EXPECT_EQ(parseCsvDate("09.03.1994", DateOrder::Dmy), (CalendarDate{1994, 3, 9}));
  EXPECT_EQ(parseCsvDate("29.02.2024", DateOrder::Dmy), (CalendarDate{2024, 2, 29}));
  // Each text must fail in all three orders, so one order accepting it is enough to fail the
  // check.
  for (const char *bad :
       {"29.02.2023", "24-13-09", "2024/03-09", "2024-3-9x", "", "2024-00-01", "12345-01-01"})
    EXPECT_FALSE(parseCsvDate(bad, DateOrder::Iso) || parseCsvDate(bad, DateOrder::Dmy) ||
                 parseCsvDate(bad, DateOrder::Us))
        << bad;
  // No single order reads both dates, so none is chosen.
  EXPECT_FALSE(chooseDateOrder({"2024-03-09", "09.03.2024"}));
}

TEST(CsvImport, NewGameTakesItsRulesFromTheDraws) {
  Outcome<CsvTable> table = readCsv("date,a,b,c,bonus\n2024-03-09,4,8,9,4\n2024-03-06,2,5,7,1\n");
  ASSERT_TRUE(table.ok());
  Outcome<GameImage> game =
      importCsvGame(*table.value, CsvMapping{1, {{2, 3, 4}, {5}}}, std::nullopt, "/x/lotto.csv");
  ASSERT_TRUE(game.ok()) << game.message->text;
  GameView view = game.value->view();
  EXPECT_EQ(view.drawCount(), 2u);
  EXPECT_EQ(view.setCount(), 2u);
  // Low and High are the smallest and largest numbers seen in the set's columns: 4, 8, 9 and 2, 5,
  // 7 give 2 to 9.
  EXPECT_EQ(view.set(1).low, 2);
  EXPECT_EQ(view.set(1).high, 9);
  EXPECT_EQ(view.set(2).cage, 2); // the bonus 4 repeats a number of set 1
  EXPECT_STREQ(view.header().fileName, "lotto.ZEB");
  // The draw of the 6th stands second in the text but first in the game, because draws are stored
  // by date.
  EXPECT_EQ(view.draw(0).day, 6);
}

TEST(CsvImport, ExportReadsBackToTheSameDraws) {
  GameImage game = smallGame();
  const uint8_t second[] = {4, 5, 9, 2};
  ASSERT_FALSE(game.appendDraw(2024, 3, 6, second));
  std::string csv = buildGameCsvExport(game.view());
  EXPECT_EQ(csv, "date,set1_1,set1_2,set1_3,set2_1\n2024-03-02,1,2,3,4\n2024-03-06,4,5,9,2\n");
  EXPECT_EQ(buildGameCsvExport(game.view(), true).substr(0, 15), "draw,date,set1_");

  // The copy keeps the rules but holds no draws, so all the lines of the export count as new when
  // read back.
  Outcome<GameImage> empty = emptyCopyOfGame(game.view());
  ASSERT_TRUE(empty.ok());
  Outcome<CsvImportPlan> plan = planCsvText(empty.value->view(), csv, std::nullopt, std::nullopt);
  ASSERT_TRUE(plan.ok());
  Outcome<GameImage> back = appendCsvDraws(empty.value->view(), *plan.value);
  ASSERT_TRUE(back.ok());
  // Equal lengths are asserted first, so the byte comparison stays within both images. It covers
  // the header as well as the draws.
  ASSERT_EQ(back.value->usedLength(), game.usedLength());
  EXPECT_EQ(std::memcmp(back.value->data(), game.data(), game.usedLength()), 0);
}

} // namespace
} // namespace zeblo

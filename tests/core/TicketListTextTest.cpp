/*
 * Checks the text list of tickets, both built whole and made a line at a time. Images come from
 * imageWith or are altered by hand, so that counts can disagree with the numbers or with the size
 * of the block. The list must then keep to the bytes that are there.
 */
#include "playbox/core/TicketListText.h"
#include "tests/core/TicketImages.h"

#include <gtest/gtest.h>

using namespace zeblo;
using zeblo::testing::imageWith;

namespace {

TEST(TicketList, OneLinePerTicketWithCagesSeparated) {
  TicketImage image = imageWith({{6, 3, 9, 17, 22, 31, 40}, {6, 1, 7, 12, 19, 30, 0xFF, 7}});
  TicketListText list = buildTicketListText(image, 1);
  // The first line is 4 characters of position, six columns of 3 and a line feed, 23 in all.
  EXPECT_EQ(list.text.substr(0, 23), "  1)  3  9 17 22 31 40\n");
  EXPECT_TRUE(list.hasNumbers);
  list = buildTicketListText(imageWith({{6, 1, 7, 12, 19, 30, 0xFF, 7}}), 2);
  EXPECT_EQ(list.text, "  1)  1  7 12 19 30,   7\n");
}

// Positions of more than three digits widen their column, as "%3u" does.
TEST(TicketList, WideValuesKeepAllTheirDigits) {
  TicketImage image = imageWith({});
  // A new image has room for 100 records, so it must grow before the loop writes 1000. The pointer
  // is taken afterwards because growth can move the bytes.
  growTicketImage(image, 1000);
  auto *records = reinterpret_cast<TicketRecord *>(image.data() + 576);
  for (unsigned t = 0; t < 1000; ++t)
    records[t] = TicketRecord{1, {7}};
  ticketHeader(image).ticketCount = 1000;
  const std::string text = buildTicketListText(image, 1).text;
  EXPECT_EQ(text.substr(0, 8), "  1)  7\n");
  EXPECT_EQ(text.substr(text.size() - 9), "1000)  7\n");
}

TEST(TicketList, CountsThatDoNotMatchTheNumbersStayInsidePicks) {
  TicketImage image = imageWith({{250, 1, 2}, {0}});
  TicketListText list = buildTicketListText(image, 6);
  // A count of 250 is held to the 17 picks, 4 + 51 + 1 = 56 characters. The ticket without numbers
  // still gets five columns for six cages, 4 + 15 + 1 = 20.
  EXPECT_EQ(list.text.size(), (4u + 17u * 3u + 1u) + (4u + 5u * 3u + 1u));
  EXPECT_TRUE(list.hasNumbers);
  EXPECT_FALSE(buildTicketListText(imageWith({{0}}), 1).hasNumbers);
  // A count beyond the block is not followed.
  image.resize(576 + 18);
  // The header still counts two tickets, but one record is left, so one line comes out.
  std::string shortBlock = buildTicketListText(image, 1).text;
  EXPECT_EQ(shortBlock.substr(0, 4), "  1)");
  EXPECT_EQ(std::count(shortBlock.begin(), shortBlock.end(), '\n'), 1);
}

// The list made a line at a time says what the whole text says, line for line, and no more.
TEST(TicketList, LinesOnDemandMatchTheWholeText) {
  struct Case {
    TicketImage image;
    unsigned cages;
  };
  TicketImage cut = imageWith({{6, 1, 2, 3, 4, 5, 6}, {6, 7, 8, 9, 10, 11, 12}});
  cut.resize(576 + 18); // a count beyond the block
  const Case cases[] = {
      {imageWith({{6, 3, 9, 17, 22, 31, 40}, {6, 1, 7, 12, 19, 30, 0xFF, 7}}), 1},
      {imageWith({{6, 1, 7, 12, 19, 30, 0xFF, 7}, {0}}), 2},
      {imageWith({{250, 1, 2}}), 6},
      {imageWith({}), 1},
      {cut, 1},
  };
  for (const Case &c : cases) {
    TicketListText whole = buildTicketListText(c.image, c.cages);
    std::string joined;
    for (size_t t = 0; t < listedTicketCount(c.image); ++t)
      joined += ticketListLine(c.image, t, c.cages) + '\n';
    EXPECT_EQ(joined, whole.text);
    EXPECT_EQ(ticketsHaveNumbers(c.image), whole.hasNumbers);
    // The index just behind the last ticket gives an empty line.
    EXPECT_EQ(ticketListLine(c.image, listedTicketCount(c.image), c.cages), "");
  }
}

} // namespace

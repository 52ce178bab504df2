/*
 * Checks that an export is the image's comment, two line feeds and a list made beforehand, and
 * that an image without tickets gives a message instead.
 */
#include "textio/core/TicketExport.h"
#include "playbox/core/TicketListText.h"
#include "tests/core/TicketImages.h"

#include <gtest/gtest.h>

using namespace zeblo;
using zeblo::testing::imageWith;

namespace {

TEST(TicketExport, CommentTwoLineFeedsThenTheList) {
  TicketImage image = imageWith({{6, 3, 9, 17, 22, 31, 40}});
  std::string list = buildTicketListText(image, 1).text;
  Outcome<std::string> out = buildTicketExportText(image, list);
  ASSERT_TRUE(out.ok());
  // The comment ends in a line feed of its own, so three stand in a row.
  EXPECT_EQ(*out.value, "Game File: LOTTO.ZEB\n\n\n  1)  3  9 17 22 31 40\n");
  out = buildTicketExportText(imageWith({}), "");
  EXPECT_FALSE(out.ok());
  EXPECT_EQ(out.message,
            (Message{"No tickets to export.", "Information", MessageIcon::Information, MessageButtons::Ok}));
}

} // namespace

/*
 * Tests a table of ten open dialog windows, each kept with its command number, and the lookup of
 * fixed dialog settings by number. A full table answers -1, and an unknown window has command 0.
 */
#include "shell/core/ModelessDialogRegistry.h"
#include "shell/core/HostedDialogs.h"

#include <gtest/gtest.h>

using namespace zeblo;

TEST(EditingDialogRegistry, TenEntriesAndNoMore) {
  ModelessDialogRegistry<int *> registry;
  int windows[11] = {};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(registry.add(uint16_t(2600 + i), &windows[i]), i);
  EXPECT_TRUE(registry.full());
  EXPECT_EQ(registry.add(3136, &windows[10]), -1);
  EXPECT_EQ(registry.commandOf(&windows[10]), 0);
  // The refused eleventh window must not have overwritten an entry.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(registry.entries()[size_t(i)].window, &windows[i]);

  // A freed entry is used again; a window not in the table is not removed.
  EXPECT_TRUE(registry.remove(&windows[3]));
  EXPECT_FALSE(registry.remove(&windows[3]));
  // The new window takes the freed place 3 and the others do not move up, so an index stays valid
  // while its window is open.
  EXPECT_EQ(registry.add(3136, &windows[10]), 3);
  EXPECT_EQ(registry.commandOf(&windows[10]), 3136);
  EXPECT_EQ(registry.commandOf(nullptr), 0);
}

TEST(EditingDialogRegistry, HostedDialogs) {
  const HostedDialog *range = hostedDialog(hosted::RangeSelector);
  ASSERT_TRUE(range);
  EXPECT_EQ(range->templateId, 300);
  EXPECT_STREQ(range->profileKey, "RANGEDLGSWP");
  EXPECT_FALSE(range->locksEditing);
  const HostedDialog *view = hostedDialog(hosted::GameInfoView);
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->locksEditing);
  EXPECT_FALSE(view->rangeButton);
  EXPECT_STREQ(view->profileKey, "VIEWDLGSWP");
  EXPECT_EQ(hostedDialog(1100), nullptr);
}

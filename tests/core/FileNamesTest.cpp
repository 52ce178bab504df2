/*
 * Checks that a path splits after its last slash into folder and file name.
 */
#include "base/FileNames.h"

#include <gtest/gtest.h>

using namespace zeblo;

TEST(FileNames, FolderAndFileNameOfAPath) {
  struct Case {
    const char *path, *folder, *fileName;
  };
  const Case cases[] = {
      {"/games/LOTTO.ZEB", "/games/", "LOTTO.ZEB"},
      {"LOTTO.ZEB", "", "LOTTO.ZEB"},
      {"/LOTTO.ZEB", "/", "LOTTO.ZEB"},
      {"a/b.c/", "a/b.c/", ""},
      {"", "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(folderOf(c.path), c.folder);
    EXPECT_EQ(fileNameOf(c.path), c.fileName);
    // The folder keeps its slash, so joining both parts restores the path.
    EXPECT_EQ(folderOf(c.path) + fileNameOf(c.path), c.path);
  }
}

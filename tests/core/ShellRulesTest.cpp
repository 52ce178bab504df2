#include "shell/core/CommandLine.h"
#include "shell/core/DrawListScroll.h"
#include "shell/core/GameEditingLock.h"
#include "shell/core/ProfileSettings.h"

#include <gtest/gtest.h>

using namespace zeblo;

TEST(CommandLine, GameFileFollowsTheTable) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> game;
  } cases[] = {
      {{}, std::nullopt},
      {{"A.ZEB"}, "A.ZEB"},
      {{"A.ZEB", "B.ZEB"}, "B.ZEB"},
      {{"A.ZEB", "B.ZEB", "C.ZEB"}, "B.ZEB"},
      {{"-x"}, std::nullopt},
      {{"-x", "A.ZEB"}, "A.ZEB"},
      {{"-x", "A.ZEB", "B.ZEB"}, "B.ZEB"},
      {{"-x", "A.ZEB", "B.ZEB", "C.ZEB"}, "B.ZEB"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(gameFileFromArguments(c.arguments), c.game) << c.arguments.size();
}

TEST(ProfileSettings, ScreenChangeForgetsPositionsAndStoresTheNewSize) {
  MemoryProfileStore store;
  writeU32(store, kProfileApplication, "XRIGHT", 1024);
  writeU32(store, kProfileApplication, "YTOP", 768);
  storeProgramVersion(store);
  store.write(kPositionsApplication, "SWPF", ProfileBytes(36, 1));

  EXPECT_EQ(checkScreenAndVersion(store, 1024, 768), kProgramVersion);
  EXPECT_TRUE(store.read(kPositionsApplication, "SWPF")) << "same screen keeps positions";

  EXPECT_EQ(checkScreenAndVersion(store, 1920, 1080), kProgramVersion);
  EXPECT_FALSE(store.read(kPositionsApplication, "SWPF"));
  EXPECT_EQ(readU32(store, kProfileApplication, "XRIGHT"), 1920u);
  EXPECT_EQ(readU32(store, kProfileApplication, "YTOP"), 1080u);
}

TEST(ProfileSettings, MissingVersionForgetsPositionsOnce) {
  MemoryProfileStore store;
  writeU32(store, kProfileApplication, "XRIGHT", 800);
  writeU32(store, kProfileApplication, "YTOP", 600);
  store.write(kPositionsApplication, "FONT", ProfileBytes(56, 1));
  uint32_t stored = checkScreenAndVersion(store, 800, 600);
  EXPECT_EQ(stored, 0u);
  EXPECT_TRUE(versionAccepted(stored));
  EXPECT_FALSE(store.read(kPositionsApplication, "FONT"));
  storeProgramVersion(store);
  store.write(kPositionsApplication, "FONT", ProfileBytes(56, 1));
  checkScreenAndVersion(store, 800, 600);
  EXPECT_TRUE(store.read(kPositionsApplication, "FONT"));
}

TEST(ProfileSettings, LaterVersionIsRefused) {
  EXPECT_TRUE(versionAccepted(1010));
  EXPECT_TRUE(versionAccepted(900));
  EXPECT_FALSE(versionAccepted(1011));
}

TEST(ProfileSettings, ClosingMessageKey) {
  MemoryProfileStore store;
  EXPECT_TRUE(closingMessageWanted(store));
  setClosingMessageWanted(store, false);
  EXPECT_FALSE(closingMessageWanted(store));
  EXPECT_EQ(store.read(kProfileApplication, "CLOSEMSG"), (ProfileBytes{'N', 'O', 0}));
  setClosingMessageWanted(store, true);
  EXPECT_TRUE(closingMessageWanted(store));
}

TEST(DrawListScroll, RebuildShowsTheLastDraws) {
  DrawListScroll scroll;
  scroll.afterRebuild(100, 20, 6);
  EXPECT_EQ(scroll.topLine, 81);
  EXPECT_EQ(scroll.lineWidth, 40);
  scroll.afterRebuild(7, 20, 7);
  EXPECT_EQ(scroll.topLine, 1);
}

TEST(DrawListScroll, PageDownLandsOnTheLastFullPage) {
  DrawListScroll scroll;
  scroll.afterRebuild(100, 20, 6);
  scroll.topLine = 1;
  EXPECT_TRUE(scroll.pageDown(20));
  EXPECT_EQ(scroll.topLine, 21);
  scroll.topLine = 70;
  EXPECT_TRUE(scroll.pageDown(20));
  EXPECT_EQ(scroll.topLine, 81);
  EXPECT_FALSE(scroll.pageDown(20));
  EXPECT_EQ(scroll.lineDown(20), 0);
  EXPECT_TRUE(scroll.pageUp(20));
  EXPECT_EQ(scroll.topLine, 61);
  scroll.topLine = 5;
  EXPECT_TRUE(scroll.pageUp(20));
  EXPECT_EQ(scroll.topLine, 1);
  EXPECT_EQ(scroll.lineUp(), 0);
}

TEST(DrawListScroll, PaintPullsBackButNeverBelowOne) {
  DrawListScroll scroll;
  scroll.afterRebuild(100, 20, 6);
  scroll.topLine = 95;
  scroll.clampForPaint(20);
  EXPECT_EQ(scroll.topLine, 81);
  scroll.afterRebuild(5, 20, 6);
  scroll.topLine = 3;
  scroll.clampForPaint(20);
  EXPECT_EQ(scroll.topLine, 1);
}

TEST(DrawListScroll, ColumnsStopAtTheLineEnd) {
  DrawListScroll scroll;
  scroll.afterRebuild(10, 20, 6); // lineWidth 40
  EXPECT_EQ(scroll.columnRight(30), 1);
  EXPECT_EQ(scroll.firstColumn, 2);
  EXPECT_TRUE(scroll.pageRight(30));
  EXPECT_EQ(scroll.firstColumn, 11);
  EXPECT_EQ(scroll.columnRight(30), 0);
  EXPECT_TRUE(scroll.pageLeft(30));
  EXPECT_EQ(scroll.firstColumn, 1);
  EXPECT_EQ(scroll.trackHorizontal(4), 4);
  EXPECT_EQ(scroll.firstColumn, 5);
}

TEST(DrawListScroll, CellWidthsAndCharWidth) {
  auto widths = drawListCellWidths(9);
  EXPECT_EQ(widths[14], 9);
  EXPECT_EQ(widths[15], 18);
  EXPECT_EQ(widths[16], 9);
  EXPECT_EQ(drawListCharWidth(7, 16), 7 + 4 + 2);
  EXPECT_EQ(drawListCharWidth(8, 8), 10);
}

TEST(DrawListScroll, FitShowsWholeLines) {
  FitInput in;
  in.frame = {20, 100, 553, 300};
  in.previous = in.frame;
  in.frameExtraHeight = 60;
  in.clientHeight = 240;
  in.lineCount = 100;
  in.lineHeight = 15;
  FrameRect fitted = fitFrameToWholeLines(in);
  // 178 pixels of list area hold 11 whole lines.
  EXPECT_EQ(fitted.height, 11 * 15 + kTopStripHeight + 60);
  EXPECT_EQ(fitted.y, 100);
  in.lineCount = 3;
  EXPECT_EQ(fitFrameToWholeLines(in).height, 3 * 15 + kTopStripHeight + 60);
}

TEST(GameEditingLock, CountsAndNeverGoesBelowZero) {
  GameEditingLock lock;
  EXPECT_FALSE(lock.unlock());
  EXPECT_TRUE(lock.lock());
  EXPECT_TRUE(lock.lock());
  EXPECT_TRUE(lock.unlock());
  EXPECT_FALSE(lock.unlock());
}

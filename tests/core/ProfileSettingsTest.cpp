#include "shell/core/ProfileSettings.h"

#include <gtest/gtest.h>

using namespace zeblo;

TEST(ProfileSettings, ScreenChangeForgetsPositionsAndStoresTheNewSize) {
  MemoryProfileStore store;
  writeU32(store, kProfileApplication, "XRIGHT", 1024);
  writeU32(store, kProfileApplication, "YTOP", 768);
  storeProgramVersion(store);
  store.write(kPositionsApplication, kGameBoxPositionKey, ProfileBytes(36, 1));

  EXPECT_EQ(checkScreenAndVersion(store, 1024, 768), kProgramVersion);
  EXPECT_TRUE(store.read(kPositionsApplication, kGameBoxPositionKey)) << "same screen keeps positions";

  EXPECT_EQ(checkScreenAndVersion(store, 1920, 1080), kProgramVersion);
  EXPECT_FALSE(store.read(kPositionsApplication, kGameBoxPositionKey));
  EXPECT_EQ(readU32(store, kProfileApplication, "XRIGHT"), 1920u);
  EXPECT_EQ(readU32(store, kProfileApplication, "YTOP"), 1080u);
}

TEST(ProfileSettings, MissingVersionForgetsPositionsOnce) {
  MemoryProfileStore store;
  writeU32(store, kProfileApplication, "XRIGHT", 800);
  writeU32(store, kProfileApplication, "YTOP", 600);
  store.write(kPositionsApplication, kListFontKey, ProfileBytes(56, 1));
  uint32_t stored = checkScreenAndVersion(store, 800, 600);
  EXPECT_EQ(stored, 0u);
  EXPECT_TRUE(versionAccepted(stored));
  EXPECT_FALSE(store.read(kPositionsApplication, kListFontKey));
  storeProgramVersion(store);
  store.write(kPositionsApplication, kListFontKey, ProfileBytes(56, 1));
  checkScreenAndVersion(store, 800, 600);
  EXPECT_TRUE(store.read(kPositionsApplication, kListFontKey));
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

#include "shell/core/ProgramState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The program finds its help library and icons next to itself (build folder, distribution folder,
// a user's copy) and otherwise in the installed data folder.
TEST(StartupPaths, DataFolderNextToTheProgramOrInstalled) {
  struct Case {
    std::vector<std::string> present;
    const char *dataDirectory, *ticketDirectory;
  };
  const Case cases[] = {
      {{"/opt/z/PMZEBLO.HLP", "/opt/share/zeblo/PMZEBLO.HLP"}, "/opt/z/", ""},
      {{"/opt/share/zeblo/PMZEBLO.HLP"}, "/opt/z/../share/zeblo/", ""},
      {{}, "/opt/z/", ""},
      {{"/opt/z/PLAY/"}, "/opt/z/", "/opt/z/PLAY/"},
  };
  for (const Case &c : cases) {
    auto exists = [&](const std::string &path) {
      std::string normal = path;
      if (size_t at = normal.find("z/../"); at != std::string::npos)
        normal.erase(at, 5);
      return std::find(c.present.begin(), c.present.end(), normal) != c.present.end();
    };
    zeblo::StartupPaths paths = zeblo::StartupPaths::derive("/opt/z/pmzeblo", exists);
    EXPECT_EQ(paths.programDirectory, "/opt/z/");
    EXPECT_EQ(paths.dataDirectory, c.dataDirectory);
    EXPECT_EQ(paths.gameIconPath, std::string(c.dataDirectory) + "zeblo-game.svg");
    EXPECT_EQ(paths.ticketDirectory, c.ticketDirectory);
  }
}

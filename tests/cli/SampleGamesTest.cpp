/*
 * Checks the sample games stored in the source tree: the tool must find no problems in them, and
 * the generator must produce the same bytes again. Both tests go through one list of names, so a
 * sample added there gets both checks.
 */
#include "CliRun.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace clitest;

namespace {

const char *const kSamples[] = {"#XFLCA3.ZEB", "#XFLPL4.ZEB", "#XNYLOT.ZEB", "#XNYTK5.ZEB", "#XNYW10.ZEB",
                                "#XPNSP7.ZEB", "#XPWRBL.ZEB", "#XSWLOT.ZEB", "#XTXLOT.ZEB"};

std::filesystem::path samplePath(const char *name) {
  return std::filesystem::path(ZEBLO_SOURCE_DIR) / "data" / "samples" / name;
}

} // namespace

TEST(SampleGames, EveryGameOpensWithoutProblems) {
  for (const char *name : kSamples) {
    ToolResult check = runZeblo("check " + quoted(samplePath(name)));
    EXPECT_EQ(check.exitCode, 0) << name << ": " << check.err;
    EXPECT_NE(check.out.find("draws checked, no problems"), std::string::npos) << name;
  }
}

TEST(SampleGames, GeneratorMakesTheSameBytes) {
  TempFolder folder;
  std::string command =
      std::string(ZEBLO_BIN_DIR) + "/zeblo_make_samples " + quoted(folder.path()) + " >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Comparing inside EXPECT_TRUE keeps the binary contents of both files out of the failure
  // message.
  for (const char *name : kSamples)
    EXPECT_TRUE(readFile(folder / name) == readFile(samplePath(name)))
        << name << " differs from its generator";
}

// Whole outputs of the tool against the golden folders: tests/golden/<case>/ holds the inputs,
// `args` (the arguments, one line, run from the case's folder) and `expected` (standard output,
// byte for byte). A new case is a new folder.
#include "tests/cli/CliRun.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

using namespace clitest;
namespace fs = std::filesystem;

TEST(Golden, EveryCaseGivesItsExpectedOutput) {
  const fs::path root = fs::path(ZEBLO_SOURCE_DIR) / "tests" / "golden";
  std::vector<fs::path> cases;
  for (const fs::directory_entry &entry : fs::directory_iterator(root))
    if (entry.is_directory())
      cases.push_back(entry.path());
  std::sort(cases.begin(), cases.end());
  ASSERT_GE(cases.size(), 7u);
  for (const fs::path &folder : cases) {
    SCOPED_TRACE(folder.filename().string());
    std::string args = readFile(folder / "args");
    args.erase(args.find_last_not_of('\n') + 1);
    ASSERT_FALSE(args.empty());
    const fs::path saved = fs::current_path();
    fs::current_path(folder);
    const ToolResult run = runZeblo(args);
    fs::current_path(saved);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, readFile(folder / "expected"));
  }
}

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct ToolRun {
  int exitCode;
  std::string out;
};

ToolRun runZeblo(const std::string &arguments) {
  std::string command = std::string(ZEBLO_BIN_DIR) + "/zeblo " + arguments + " 2>/dev/null";
  FILE *pipe = popen(command.c_str(), "r");
  ToolRun run{-1, {}};
  std::array<char, 256> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    run.out.append(buffer.data(), n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

} // namespace

TEST(Cli, VersionAndUsage) {
  ToolRun version = runZeblo("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out,
            std::string("zeblo ") + ZEBLO_VERSION +
                "\nCopyright (C) 2026 ZEBLO developers\n"
                "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                "This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n");
  EXPECT_EQ(runZeblo("").exitCode, 2);
  EXPECT_EQ(runZeblo("frobnicate").exitCode, 2);
}

/*
 * Checks the tool's general command line: its version text, its exit code on wrong usage and the
 * usage line of each listed command. A local helper starts the tool through the shell and collects
 * standard output and the exit code, which the tests then compare with fixed text.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct ToolRun {
  int exitCode;
  std::string out;
};

// Standard error is dropped, so tests here can judge a failure by its exit code alone. The
// arguments reach the shell unquoted.
ToolRun runZeblo(const std::string &arguments) {
  std::string command = std::string(ZEBLO_BIN_DIR) + "/zeblo " + arguments + " 2>/dev/null";
  FILE *pipe = popen(command.c_str(), "r");
  ToolRun run{-1, {}};
  std::array<char, 256> buffer;
  // Reads until the tool closes its output; closing the pipe earlier could cut the tool off in the
  // middle of writing.
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    run.out.append(buffer.data(), n);
  int status = pclose(pipe);
  // A tool ended by a signal has no exit code and gives -1, which no expected code here equals.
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

// The usage line of each command's help names every option the command takes.
TEST(Cli, UsageLinesNameEveryOption) {
  struct Case {
    const char *command;
    std::vector<const char *> options;
  };
  // Each option is searched for as literal text, placeholder and brackets included, so a reworded
  // usage line needs the same change here. An empty list still checks the exit code and the start
  // of the line.
  const Case cases[] = {
      {"list", {"--format text|csv|json|pdf", "-o FILE"}},
      {"check", {}},
      {"export", {"--format text|csv", "-o FILE"}},
      {"import", {"-o GAME"}},
      {"import-csv", {"--columns MAP", "--dates iso|us|dmy", "--dry-run", "-o NEW"}},
      {"report hotcold", {"--set S", "--end E", "--draws N", "--format text|csv|json|pdf", "-o FILE"}},
      {"report combos", {"--min-hits H", "--end E", "--draws N", "--format text|csv|json|pdf", "-o FILE"}},
      {"tickets import", {"-o TICKETS"}},
      {"tickets export", {"-o FILE"}},
      {"tickets check",
       {"--min-hits H", "--start S", "--end E", "--mode plain|", "--format text|csv|json|pdf", "-o FILE"}},
      {"wheel",
       {"--numbers LIST", "--size K", "--guarantee T", "[--if M]", "[--seconds S]", "[--seed N]",
        "--format text|csv|json", "-o FILE"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.command);
    ToolRun help = runZeblo(std::string(c.command) + " --help");
    ASSERT_EQ(help.exitCode, 0);
    // The usage part ends at the first blank line, so an option named only in the text below it
    // does not count.
    std::string usage = help.out.substr(0, help.out.find("\n\n"));
    EXPECT_EQ(usage.rfind(std::string("usage: zeblo ") + c.command + " ", 0), 0u) << usage;
    for (const char *option : c.options)
      EXPECT_NE(usage.find(option), std::string::npos) << option << " in\n" << usage;
  }
}

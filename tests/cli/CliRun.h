// Runs the built `zeblo` tool for the tests and gives back its exit code and both outputs.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace clitest {

struct ToolResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string readFile(const std::filesystem::path &path) {
  std::string bytes;
  if (FILE *file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, file))
      bytes.append(buffer, n);
    std::fclose(file);
  }
  return bytes;
}

inline void writeFile(const std::filesystem::path &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder for one test, removed at its end.
class TempFolder {
public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zeblo-cli-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder &) = delete;
  TempFolder &operator=(const TempFolder &) = delete;
  std::filesystem::path operator/(const std::string &name) const { return path_ / name; }
  const std::filesystem::path &path() const { return path_; }

private:
  std::filesystem::path path_;
};

// arguments are passed to the shell as they stand; quote paths with quoted().
inline ToolResult runZeblo(const std::string &arguments) {
  char errName[] = "/tmp/zeblo-cli-err-XXXXXX";
  int errFd = mkstemp(errName);
  close(errFd);
  std::string command = std::string(ZEBLO_BIN_DIR) + "/zeblo " + arguments + " 2>" + errName;
  ToolResult run;
  FILE *pipe = popen(command.c_str(), "r");
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
    run.out.append(buffer, n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = readFile(errName);
  std::filesystem::remove(errName);
  return run;
}

inline std::string quoted(const std::filesystem::path &path) { return "'" + path.string() + "'"; }

} // namespace clitest
